#pragma once

#include "Engine/Core/Jobs.h"
#include "ExecTaskLib/IExecTask.h"

namespace ExecTaskLib::ExecTasks {

/// A task whose completion and response only the task itself sets.
template <class T> class ExecTaskBase : public IExecTask<T> {
public:
    bool IsComplete() const override { return isComplete_; }
    const T& Response() const override { return response_; }
    /// Gives up control once: goes on in the next frame's completions.
    void PreExec(Engine::Callback<> done) override { Engine::Jobs::Later(std::move(done)); }

protected:
    void SetComplete(bool complete) { isComplete_ = complete; }
    void SetResponse(T response) { response_ = std::move(response); }

private:
    bool isComplete_ = false;
    T response_{};
};

} // namespace ExecTaskLib::ExecTasks
