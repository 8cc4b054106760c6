#pragma once

#include "AdvEngine/Game.h"

#include <memory>
#include <string>

namespace RequestsSystem {

class INetworkRequest;

/// Posts the analytics server's requests, each once, side by side, and hands each its reply without line breaks, or
/// "ERROR_999" on any failure. Posts still running when it is destroyed never answer.
class NetworkRequestManager : public Engine::Component {
public:
    static constexpr const char* ERROR_999 = "ERROR_999";
    /// A reply longer than this is no reply of the analytics server.
    static constexpr size_t MostReplyBytes = 64 * 1024;

    /// Keeps its object across scene loads.
    void Init();
    /// Signs the request at once, then posts it.
    void RunRequest(std::shared_ptr<INetworkRequest> request);

    static std::string RemoveNewlines(std::string text);

private:
    Engine::Routine RunRequestIe(std::shared_ptr<INetworkRequest> request);
};

} // namespace RequestsSystem
