#pragma once

#include "ExecTaskLib/TaskRunManager.h"

namespace ExecTaskLib::ExecTasks::Extensions {

class ExecTaskExtension {
public:
    /// Starts the task and answers it, so that the caller can poll it.
    template <class Task, class T = std::remove_cvref_t<decltype(std::declval<Task&>().Response())>>
    static std::shared_ptr<Task> Run(std::shared_ptr<Task> task, Engine::Callback<T> callback) {
        TaskRunManager::RunTask<T>(task, std::move(callback));
        return task;
    }
};

} // namespace ExecTaskLib::ExecTasks::Extensions
