#pragma once

#include "AdvEngine/Game.h"
#include "ExecTaskLib/ExecTaskBase.h"
#include "ExecTaskLib/TaskResponses.h"

#include <memory>
#include <string>

namespace VX {
class IProfileSavers;
}

namespace VX::Tasks {

/// The start-up step that readies the profile file saver, as a task: answers the saver's message.
class InitSaverTask : public ExecTaskLib::ExecTasks::ExecTaskBase<
                          std::shared_ptr<ExecTaskLib::Responses::TaskResponseUn<std::string>>> {
public:
    using ResponseType = std::shared_ptr<ExecTaskLib::Responses::TaskResponseUn<std::string>>;

    static std::shared_ptr<InitSaverTask> Create(std::shared_ptr<IProfileSavers> saver);
    void Exec(Engine::Callback<ResponseType> done) override;

private:
    std::shared_ptr<IProfileSavers> _saver;
};

} // namespace VX::Tasks
