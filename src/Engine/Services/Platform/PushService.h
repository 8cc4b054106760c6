#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"

#include <memory>
#include <string>

namespace Engine {

using PushMessage = OrderedMap<std::string, std::string>;

/// Messages pushed to the device for the topics it subscribes to. Answers and messages come on the main thread.
class PushService {
public:
    virtual ~PushService() = default;

    /// Whether the service can work here; nothing else does anything before it has answered true.
    virtual void CheckAvailable(Callback<bool> done) = 0;
    virtual void Subscribe(std::string topic, Callback<bool> done) = 0;
    virtual void Unsubscribe(std::string topic, Callback<bool> done) = 0;
    /// Asks the player's leave to show notifications, where the system asks for it; true when given.
    virtual void RequestPermission(Callback<bool> done) = 0;

    /// The device's registration token, once it is known.
    Event<std::string> OnToken;
    /// The data of a message for a subscribed topic.
    Event<PushMessage> OnMessage;
};

namespace Services {

/// By default one that delivers the JSON files dropped into the data folder's push inbox, "Push/Inbox": an object
/// with "topic" and "data" (an object of texts). A delivered file is removed.
PushService& Push();
void SetPush(std::unique_ptr<PushService> service);

} // namespace Services
} // namespace Engine
