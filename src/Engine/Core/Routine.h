#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Wait.h"

#include <coroutine>

namespace Engine {

class RoutineState;

/// Work spread over frames, written as a coroutine that does `co_await` on a Wait. Calling such a function runs
/// nothing: hand the result to Component::StartRoutine, or await it. Copies are handles to the same routine.
///
/// A member routine keeps `this` valid for as long as it runs. Take arguments by value, and never make a capturing
/// lambda a routine: what they refer to is gone by the second step.
class Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(std::nullptr_t) {}

    /// Started, and neither finished nor stopped.
    bool IsRunning() const;
    /// Finished, stopped or empty.
    bool IsDone() const;

    /// Ends the routine and destroys its locals. From inside the routine, the current step first runs to its next wait.
    void Stop() const;

    /// For hosts that step routines by hand: runs to the next wait, and answers false once the routine has finished.
    /// Until and While are honoured; any other wait lasts one step.
    bool Step() const;

    /// Runs the first step and schedules the rest, with no host to end it. Errors are logged against `context`.
    void Start(LogContext context = {}) const;

    bool operator==(const Routine&) const = default;

private:
    friend class Wait;

    explicit Routine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    std::shared_ptr<RoutineState> state_;
};

class Routine::promise_type {
public:
    promise_type() = default;

    template <class Self, class... Args> explicit promise_type(Self& self, Args&...) {
        if constexpr (std::is_base_of_v<Object, Self>) {
            pin_ = Pin(&self);
        } else if constexpr (requires { self.weak_from_this(); }) {
            sharedOwner_ = self.weak_from_this().lock();
        }
    }

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error_ = std::current_exception(); }

    struct Awaiter : std::suspend_always {
        promise_type& promise;
        /// What an awaited routine threw comes out of the co_await.
        void await_resume() const {
            if (promise.error_) std::rethrow_exception(std::exchange(promise.error_, nullptr));
        }
    };

    Awaiter await_transform(Wait wait) {
        wait_ = std::move(wait);
        return {{}, *this};
    }

private:
    friend class RoutineState;

    Pin pin_;
    std::shared_ptr<const void> sharedOwner_;
    Wait wait_;
    std::exception_ptr error_;
};

/// The steps of the frame that resume routines.
namespace Routines {
void ResumeDue();
void ResumeEndOfFrame();
void StopAll();
} // namespace Routines

} // namespace Engine

template <class First, class... Rest> struct std::coroutine_traits<Engine::Routine, First, Rest...> {
    static_assert(((!is_reference_v<Rest> && !is_same_v<Rest, string_view>)&&...) && !is_same_v<First, string_view>,
                  "A routine outlives its call, so it takes its arguments by value.");
    using promise_type = Engine::Routine::promise_type;
};
