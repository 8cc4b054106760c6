#pragma once

#include "ExecTaskLib/IExecTask.h"

#include <memory>

namespace ExecTaskLib {

class TaskRunManager {
public:
    /// Runs the preparation, then the work, and hands the response to the callback. Returns at once; a null task
    /// calls back with the empty response inside the call. Failures are not caught here: they reach the engine,
    /// which logs them and ends the run of the task.
    template <class T>
    static void RunTask(std::shared_ptr<ExecTasks::IExecTask<T>> task, Engine::Callback<T> callback) {
        if (!task) return callback(T());
        task->PreExec([task, callback] { task->Exec([callback](T response) { callback(std::move(response)); }); });
    }
};

} // namespace ExecTaskLib
