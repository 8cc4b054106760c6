#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Wait.h"

#include <string>

namespace Engine {

/// A request that ends in a later step of the main thread, never inside the call that made it. Await it, poll it or
/// subscribe to it. Requests with a result derive from it.
class AsyncOperation : public Waitable {
public:
    /// Raised once, on success or failure; its handlers are then dropped.
    Event<> OnCompleted;

    bool IsDone() const final { return done_; }
    bool Succeeded() const { return done_ && !failed_; }
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    /// From 0 to 1.
    float Progress() const { return progress_; }

    // For whoever carries the request out, on the main thread. Only the first ending counts.
    void SetProgress(float progress);
    void Succeed();
    void Fail(std::string error);

private:
    void Complete();

    bool done_ = false;
    bool failed_ = false;
    float progress_ = 0;
    std::string error_;
};

} // namespace Engine
