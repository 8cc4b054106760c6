#pragma once

#include "AdvEngine/Game.h"
#include "Engine/Services/Net/Http.h"

#include <string>

namespace VX {

/// Posts the analytics server's requests as forms, signed with the client's identification, and hands each reply
/// (or "ERROR_999" on any failure) to its callback. Posts still running when it is destroyed never answer.
class NetworkRequestManager : public Engine::Component {
public:
    static constexpr const char* ERROR_999 = "ERROR_999";

    /// Keeps its object across scene loads.
    void Init();
    /// `form` begins with the action's own fields; the signing fields are added here.
    void RunRequest(std::string actionName, HttpForm form, Callback<std::string, std::string> done);

    /// Whether the settings name an analytics server; without one nothing is sent.
    static bool HasServer();
    /// Replaces the server's id and sign-in key after a sign-in.
    static void SetAuthKey(int32_t id, std::string authKey);
    static std::string RemoveNewlines(std::string text);
};

} // namespace VX
