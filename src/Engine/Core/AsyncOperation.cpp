/*
 * Settles a request once; later endings and progress are ignored.
 */
#include "Engine/Core/AsyncOperation.h"

#include "Engine/Core/Math.h"

namespace Engine {

void AsyncOperation::SetProgress(float progress) {
    if (!done_) progress_ = Clamp01(progress);
}

void AsyncOperation::Succeed() {
    if (done_) return;
    progress_ = 1;
    Complete();
}

void AsyncOperation::Fail(std::string error) {
    if (done_) return;
    failed_ = true;
    error_ = std::move(error);
    Complete();
}

void AsyncOperation::Complete() {
    done_ = true;
    // The handlers are taken out first, so one added during the raise joins an event that this
    // raise never reaches.
    std::exchange(OnCompleted, {}).Raise();
}

} // namespace Engine
