/*
 * Runs coroutines as routines that are resumed step by step over the frames. Start puts a routine
 * in the shared schedule and runs its first step at once; after that ResumeDue resumes it when its
 * wait is over, while end-of-frame waits go through a queue of their own that ResumeEndOfFrame
 * walks. Scheduled and hand-made steps both go through Advance, which resumes the innermost
 * routine of a chain until something has to wait. Errors from scheduled steps are logged, those
 * from hand-made steps reach the caller.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Time.h"

namespace Engine {

/// One routine's coroutine, and the chain of routines that it is running inside itself.
class RoutineState final : public Waitable, public std::enable_shared_from_this<RoutineState> {
public:
    using Coroutine = std::coroutine_handle<Routine::promise_type>;

    explicit RoutineState(Coroutine coroutine) : coroutine_(coroutine) {}
    ~RoutineState() override { Release(); }

    bool IsDone() const override { return done_; }
    bool IsStarted() const { return started_; }

    void Start(LogContext context);
    void Stop();
    bool StepByHand();
    void ResumeIfDue();
    void ResumeAtEndOfFrame();

private:
    /// Runs until the routine ends or meets a wait that is not over yet. Passes on what the routine throws.
    void Advance(bool byHand);
    bool GoesStraightOn(bool byHand);
    void RunScheduledStep(std::vector<std::shared_ptr<RoutineState>>& endOfFrameQueue);
    bool IsDue() const;
    RoutineState& Innermost() { return nested_.empty() ? *this : *nested_.back(); }
    void Release();

    // What every frame looks at comes first.
    Wait wait_;
    int64_t waitFrame_ = 0;
    double waitStart_ = 0;
    bool started_ = false;
    bool done_ = false;
    // True while Advance works on this state. Stop then only marks it done, as a running coroutine
    // must not be destroyed.
    bool stepping_ = false;

    Coroutine coroutine_;
    // Outermost first. Only the routine at the head of a chain fills this.
    std::vector<std::shared_ptr<RoutineState>> nested_;
    Ref<Object> context_;
};

namespace {

using RoutineList = std::vector<std::shared_ptr<RoutineState>>;

struct Schedule {
    /// In the order they were started.
    RoutineList running;
    /// In the order they began to wait.
    RoutineList endOfFrame;
    // Filled while endOfFrame is walked, so a routine that waits for the end of the frame in a
    // loop runs once a frame and doesn't keep that walk going forever.
    RoutineList endOfNextFrame;
};

RunStatic<Schedule> schedule;

class Condition final : public Waitable {
public:
    Condition(std::function<bool()> test, bool awaited) : test_(std::move(test)), awaited_(awaited) {}
    bool IsDone() const override { return test_() == awaited_; }

private:
    std::function<bool()> test_;
    bool awaited_;
};

} // namespace

void RoutineState::Start(LogContext context) {
    // Also turns away a routine that already runs inside another or was stepped by hand.
    if (std::exchange(started_, true) || done_) return;
    context_ = context.object;
    schedule->running.push_back(shared_from_this());
    RunScheduledStep(schedule->endOfFrame);
}

void RoutineState::Stop() {
    done_ = true;
    if (!stepping_) Release();
}

bool RoutineState::StepByHand() {
    started_ = true;
    if (done_ || stepping_) return !done_;
    // Only an unmet condition holds a hand-made step back; frames and seconds are not waited for.
    if (wait_.kind_ != Wait::Kind::Condition || wait_.work_->IsDone()) Advance(/*byHand=*/true);
    return !done_;
}

void RoutineState::ResumeIfDue() {
    if (done_) return;
    bool due = false;
    // The test may throw, which ends the routine, or may itself stop the routine, hence the second
    // look at done_.
    if (!Guard(context_, [&] { due = IsDue(); })) Stop();
    if (due && !done_) RunScheduledStep(schedule->endOfFrame);
}

void RoutineState::ResumeAtEndOfFrame() {
    if (!done_) RunScheduledStep(schedule->endOfNextFrame);
}

void RoutineState::RunScheduledStep(RoutineList& endOfFrameQueue) {
    Guard(context_, [this] { Advance(/*byHand=*/false); });
    if (!done_ && wait_.kind_ == Wait::Kind::EndOfFrame) endOfFrameQueue.push_back(shared_from_this());
}

bool RoutineState::IsDue() const {
    switch (wait_.kind_) {
    case Wait::Kind::EndOfFrame: return false;
    case Wait::Kind::Frame: return Time::FrameCount() > waitFrame_;
    // Even zero seconds cost a frame: a wait begun in frame 10 is due in frame 11 at the earliest.
    case Wait::Kind::Seconds:
        return Time::HasElapsed(Time::Now() - waitStart_, wait_.seconds_) && Time::FrameCount() > waitFrame_;
    case Wait::Kind::RealSeconds:
        return Time::HasElapsed(Time::UnscaledNow() - waitStart_, wait_.seconds_) && Time::FrameCount() > waitFrame_;
    default: return std::shared_ptr(wait_.work_)->IsDone(); // Held, as the test may stop this very routine.
    }
}

void RoutineState::Advance(bool byHand) {
    std::exception_ptr error;
    stepping_ = true;
    while (!done_) {
        RoutineState& current = Innermost();
        // A nested routine may have been stopped while it waited for an inner one. Its coroutine
        // is gone by then, so it is just taken off the chain.
        if (!current.done_) {
            current.stepping_ = true;
            current.coroutine_.resume();
            current.stepping_ = &current == this;
        }

        if (current.done_ || current.coroutine_.done()) {
            // Read before Stop, which may destroy the coroutine and its promise.
            error = current.coroutine_ ? current.coroutine_.promise().error_ : nullptr;
            current.Stop();
            if (&current == this) break;
            nested_.pop_back();
        } else {
            wait_ = std::move(current.coroutine_.promise().wait_);
            try {
                if (done_ || !GoesStraightOn(byHand)) break;
            } catch (...) {
                error = std::current_exception();
            }
        }
        // An error from a finished inner routine or a failed test goes to the routine that was
        // waiting for it, which the loop resumes next.
        if (error && Innermost().coroutine_) Innermost().coroutine_.promise().error_ = std::exchange(error, nullptr);
    }
    stepping_ = false;

    waitFrame_ = Time::FrameCount();
    waitStart_ = wait_.kind_ == Wait::Kind::RealSeconds ? Time::UnscaledNow() : Time::Now();
    // Carries out a Stop that came during the step.
    if (done_) Release();
    if (error) std::rethrow_exception(error);
}

bool RoutineState::GoesStraightOn(bool byHand) {
    if (wait_.kind_ == Wait::Kind::Routine) {
        auto inner = std::static_pointer_cast<RoutineState>(wait_.work_);
        // A routine not yet started joins this chain and needs no schedule entry; one already
        // started is only waited for.
        if (!std::exchange(inner->started_, true)) {
            nested_.push_back(std::move(inner));
            return true;
        }
    }
    if (byHand && wait_.kind_ != Wait::Kind::Condition) return false;
    // A wait that is already over costs no frame: the loop carries on in the same step.
    return wait_.work_ && wait_.work_->IsDone();
}

void RoutineState::Release() {
    // Innermost first, as a stack would unwind.
    for (RoutineList nested = std::exchange(nested_, {}); !nested.empty(); nested.pop_back()) nested.back()->Stop();
    wait_ = {};
    // Cleared before the destruction, as destructors of the routine's locals may call Stop again.
    if (coroutine_) std::exchange(coroutine_, nullptr).destroy();
}

// An empty handle has nothing to wait for, so it counts as a wait of one frame.
Wait::Wait(const Routine& routine) : kind_(routine.state_ ? Kind::Routine : Kind::Frame), work_(routine.state_) {}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::make_shared<Condition>(std::move(condition), true)};
}

Wait While(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::make_shared<Condition>(std::move(condition), false)};
}

Routine Routine::promise_type::get_return_object() {
    return Routine(std::make_shared<RoutineState>(RoutineState::Coroutine::from_promise(*this)));
}

bool Routine::IsRunning() const { return !IsDone() && state_->IsStarted(); }

bool Routine::IsDone() const { return !state_ || state_->IsDone(); }

// These three hold the state themselves: the routine may overwrite the handle that they were called on.

void Routine::Stop() const {
    if (const auto state = state_) state->Stop();
}

bool Routine::Step() const {
    const auto state = state_;
    return state && state->StepByHand();
}

void Routine::Start(LogContext context) const {
    if (const auto state = state_) state->Start(context);
}

// Routines start other routines, so the lists are walked by index.

void Routines::ResumeDue() {
    RoutineList& running = schedule->running;
    // The count is fixed up front: routines started during the walk have had their first step in
    // Start.
    for (size_t i = 0, count = running.size(); i < count; ++i) running[i]->ResumeIfDue();
    std::erase_if(running, [](const auto& routine) { return routine->IsDone(); });
}

void Routines::ResumeEndOfFrame() {
    RoutineList& waiting = schedule->endOfFrame;
    // The size is read anew each time, so end-of-frame waits of routines started during this walk
    // are served in it too.
    for (size_t i = 0; i < waiting.size(); ++i) waiting[i]->ResumeAtEndOfFrame();
    waiting.clear();
    waiting.swap(schedule->endOfNextFrame);
}

void Routines::StopAll() {
    RoutineList& running = schedule->running;
    // Routines started while others are being stopped land at the end of the list and are stopped
    // as well.
    for (size_t i = 0; i < running.size(); ++i) running[i]->Stop();
    *schedule = Schedule();
}

} // namespace Engine
