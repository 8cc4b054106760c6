/*
 * Limits how many web requests run at once. QueueRequest sends an operation immediately while a
 * slot is free and otherwise appends it to a first-in, first-out queue; a completed request gives
 * up its slot and the oldest waiting operation is sent. Requests are created only in SendNow, so a
 * waiting operation has no request yet.
 */
#include "Tolvane.AssetDelivery/ResourceHandlers/WebRequestQueue.h"

namespace Tolvane::AssetDelivery {
namespace {

// The queue owns waiting operations and the active list owns running requests, so neither depends
// on the caller keeping a pointer.
struct QueueState {
    std::deque<std::shared_ptr<WebRequestQueueOperation>> s_QueuedOperations;
    std::vector<std::shared_ptr<Engine::HttpRequest>> s_ActiveRequests;
};

Engine::RunStatic<QueueState> queue;

} // namespace

std::shared_ptr<WebRequestQueueOperation>
WebRequestQueue::QueueRequest(WebRequestQueueOperation::Send send,
                              Engine::Callback<std::shared_ptr<Engine::HttpRequest>> sent) {
    auto operation = std::make_shared<WebRequestQueueOperation>(std::move(send), std::move(sent));
    if (queue->s_ActiveRequests.size() < s_MaxRequest) {
        SendNow(operation);
    } else {
        queue->s_QueuedOperations.push_back(operation);
    }
    return operation;
}

size_t WebRequestQueue::ActiveCount() { return queue->s_ActiveRequests.size(); }
size_t WebRequestQueue::QueuedCount() { return queue->s_QueuedOperations.size(); }

void WebRequestQueue::SendNow(const std::shared_ptr<WebRequestQueueOperation>& operation) {
    const std::shared_ptr<Engine::HttpRequest> request = operation->m_WebRequest();
    // A request whose own callback held it strongly would keep itself alive, hence the weak
    // pointer.
    const std::weak_ptr<Engine::HttpRequest> weak = request;
    request->OnCompleted.Add([weak] {
        if (const auto finished = weak.lock()) OnWebAsyncOpComplete(finished);
    });
    queue->s_ActiveRequests.push_back(request);
    // Set before the callback runs, so that IsDone is already true inside it.
    operation->Result = request;
    // Dropped once called: its owner holds the operation.
    std::exchange(operation->OnComplete, {})(request);
}

void WebRequestQueue::OnWebAsyncOpComplete(std::shared_ptr<Engine::HttpRequest> request) {
    // The slot is freed first: with 500 active the count drops to 499, and the next operation
    // brings it back to 500.
    std::erase(queue->s_ActiveRequests, request);
    if (queue->s_QueuedOperations.empty()) return;
    const std::shared_ptr<WebRequestQueueOperation> next = queue->s_QueuedOperations.front();
    // Removed before sending, because the operation's callback may queue further requests and
    // change the deque.
    queue->s_QueuedOperations.pop_front();
    SendNow(next);
}

} // namespace Tolvane::AssetDelivery
