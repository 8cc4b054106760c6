#pragma once

#include "Engine/Engine.h"
#include "Engine/Services/Net/Http.h"

#include <deque>

namespace Tolvane::AssetDelivery {

/// A web request that may wait for a free slot: it is sent only when fewer than 500 run.
class WebRequestQueueOperation : public std::enable_shared_from_this<WebRequestQueueOperation> {
public:
    using Send = std::function<std::shared_ptr<Engine::HttpRequest>()>;

    WebRequestQueueOperation(Send send, Engine::Callback<std::shared_ptr<Engine::HttpRequest>> sent)
        : OnComplete(std::move(sent)), m_WebRequest(std::move(send)) {}

    bool IsDone() const { return Result != nullptr; }
    /// The running request, once sent.
    std::shared_ptr<Engine::HttpRequest> Result;
    Engine::Callback<std::shared_ptr<Engine::HttpRequest>> OnComplete;

private:
    friend class WebRequestQueue;
    Send m_WebRequest;
};

class WebRequestQueue {
public:
    WebRequestQueue() = delete;

    static constexpr size_t s_MaxRequest = 500;

    /// `sent` gets the running request, at once or once a slot is free.
    static std::shared_ptr<WebRequestQueueOperation>
    QueueRequest(WebRequestQueueOperation::Send send, Engine::Callback<std::shared_ptr<Engine::HttpRequest>> sent);
    static size_t ActiveCount();
    static size_t QueuedCount();

private:
    static void SendNow(const std::shared_ptr<WebRequestQueueOperation>& operation);
    static void OnWebAsyncOpComplete(std::shared_ptr<Engine::HttpRequest> request);
};

} // namespace Tolvane::AssetDelivery
