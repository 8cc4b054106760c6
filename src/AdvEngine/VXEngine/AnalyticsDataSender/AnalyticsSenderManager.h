#pragma once

#include "Engine/Core/Callback.h"

#include <string>

namespace VX {

/// Reports facts about the installation to the makers' analytics server: a sign-in with the device id, then the
/// platform, language and analytics id, and the advertising identifier, each once per installation.
class AnalyticsSenderManager {
public:
    /// The answer given while the sender is not initialised or not signed in.
    static constexpr const char* ERROR_NOT_INIT_OR_AUTH = "ERROR_NOT_INIT_OR_AUTH";

    /// Makes the persistent "NetworkRequestManager" object that sends the requests.
    static void Init();
    /// Signs in with the device's id; false at once before Init.
    static void Auth(Engine::Callback<bool> done);
    /// Each answers (action name, reply).
    static void SetBase(const std::string& platform, const std::string& lang, const std::string& analitycId,
                        Engine::Callback<std::string, std::string> done);
    static void SetAdvId(const std::string& advId, Engine::Callback<std::string, std::string> done);
    static void SetPnToken(const std::string& token, Engine::Callback<std::string, std::string> done);

    static bool IsInit();
    static bool IsAuth();
    /// False once the server has accepted the once-only action.
    static bool IsNeedSend(const std::string& actionName);
};

} // namespace VX
