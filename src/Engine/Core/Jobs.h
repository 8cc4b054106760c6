#pragma once

#include "Engine/Core/Callback.h"

#include <functional>
#include <memory>

namespace Engine {

/// A handle to work on a worker thread.
class Job {
public:
    struct State;

    Job() = default;
    explicit Job(std::shared_ptr<State> state) : state_(std::move(state)) {}

    /// Also true for an empty handle.
    bool IsFinished() const;
    /// Blocks until the work has run; does it here if no worker has taken it yet.
    void Finish() const;

private:
    std::shared_ptr<State> state_;
};

/// Work that is not done inside the call that asks for it. Call these on the main thread.
namespace Jobs {

/// Runs `work` on a worker thread, where it must touch no engine object, Ref or RunStatic. Then `done` is called in the
/// completions step of a later frame: the very next on the fixed clock, so that runs repeat. At quit the work is still
/// carried out, but `done` is not called.
Job Run(std::function<void()> work, Callback<> done = {});

/// Calls back in the next completions step, in the order of the requests.
void Later(Callback<> callback);

// Driven by the run.
void DeliverCompletions();
void FinishAll();

} // namespace Jobs
} // namespace Engine
