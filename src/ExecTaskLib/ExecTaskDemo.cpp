/*
 * Answers with a fixed code from a callback queued through Jobs::Later.
 */
#include "ExecTaskLib/ExecTaskDemo.h"

#include "Engine/Core/Log.h"

namespace ExecTaskLib::ExecTasks::Demo {

std::shared_ptr<ExecTaskDemo> ExecTaskDemo::Create() { return std::make_shared<ExecTaskDemo>(); }

void ExecTaskDemo::Exec(Engine::Callback<std::shared_ptr<Responses::TaskResponseSimple>> done) {
    Engine::Log::Info("Start Demo Task");
    // The captured `self` keeps the task alive until then. Completion and response are set before
    // `done`, so its receiver finds both.
    Engine::Jobs::Later([self = shared_from_this(), done] {
        self->SetComplete(true);
        self->SetResponse(std::make_shared<Responses::TaskResponseSimple>(99));
        done(self->Response());
    });
}

} // namespace ExecTaskLib::ExecTasks::Demo
