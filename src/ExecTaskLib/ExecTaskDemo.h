#pragma once

#include "ExecTaskLib/ExecTaskBase.h"
#include "ExecTaskLib/TaskResponses.h"

#include <memory>

namespace ExecTaskLib::ExecTasks::Demo {

/// Shows how a task is written: answers code 99 one frame after it starts.
class ExecTaskDemo : public ExecTaskBase<std::shared_ptr<Responses::TaskResponseSimple>>,
                     public std::enable_shared_from_this<ExecTaskDemo> {
public:
    static std::shared_ptr<ExecTaskDemo> Create();
    void Exec(Engine::Callback<std::shared_ptr<Responses::TaskResponseSimple>> done) override;
};

} // namespace ExecTaskLib::ExecTasks::Demo
