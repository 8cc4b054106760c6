#pragma once

#include "AdvEngine/Game.h"

#include <memory>
#include <string>

namespace ProfileBeckupSystem {

class RequestItemBase;

/// Posts the backup server's requests side by side. While the device is offline a request is dropped unanswered;
/// with no server set it fails as a post would.
class RequestManager : public Engine::Component {
public:
    /// A reply longer than this is no reply of the backup server.
    static constexpr size_t MostReplyBytes = 16 * 1024 * 1024;

    void RunRequest(std::shared_ptr<RequestItemBase> item);

    static std::string RemoveNewlines(std::string text);

private:
    Engine::Routine PostRequest(std::shared_ptr<RequestItemBase> item);
};

} // namespace ProfileBeckupSystem
