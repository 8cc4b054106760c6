#pragma once

#include "Engine/Core/Callback.h"

#include <string>

namespace AnalyticsSenderSystem {

/// Reports facts about the installation to the makers' analytics server: a sign-in with the device's id, then the
/// platform, language and analytics user id, and the advertising identifier, each once per installation, every
/// push-message token, and push messages made and tapped. Main thread only.
class AnalyticsSenderManager {
public:
    using ReplyCallback = Engine::Callback<std::string, std::string>;

    /// The answer while the sender is not initialised or not signed in.
    static constexpr const char* ERROR_NOT_INIT_OR_AUTH = "ERROR_NOT_INIT_OR_AUTH";
    static constexpr const char* ERROR_SET_PN_CREATE = "ERROR_SET_PN_CREATE";
    static constexpr const char* ERROR_SET_PN_CLICK = "ERROR_SET_PN_CLICK";

    /// Makes a persistent "NetworkRequestManager" object that posts the requests.
    static void Init();
    /// Signs in with the device's id; false at once before Init. A second sign-in before the first answers replaces
    /// the callback.
    static void Auth(Engine::Callback<bool> done);
    /// Each answers (action name, reply). The two once-only reports say nothing once the server has accepted them.
    static void SetBase(const std::string& platform, const std::string& lang, const std::string& analitycId,
                        ReplyCallback done);
    static void SetAdvId(const std::string& advId, ReplyCallback done);
    static void SetPnToken(const std::string& token, ReplyCallback done);
    static void OnPushCreate(const std::string& stateId, ReplyCallback done);
    static void OnPushClick(ReplyCallback done);

    static bool IsInit();
    static bool IsAuth();
    /// False once the server has accepted the once-only action on this device.
    static bool IsNeedSend(const std::string& actionName);
};

} // namespace AnalyticsSenderSystem
