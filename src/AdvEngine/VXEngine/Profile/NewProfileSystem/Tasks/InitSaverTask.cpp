/*
 * Runs the saver's Init as a job and answers with whatever message it has stored by the time the
 * job's second function runs.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Tasks/InitSaverTask.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/IProfileSavers.h"

namespace VX::Tasks {

std::shared_ptr<InitSaverTask> InitSaverTask::Create(std::shared_ptr<IProfileSavers> saver) {
    auto task = std::make_shared<InitSaverTask>();
    task->_saver = std::move(saver);
    return task;
}

void InitSaverTask::Exec(Engine::Callback<ResponseType> done) {
    Log::Info("[Task] Init Saver");
    // Empty unless the saver answers before its Init returns.
    auto message = std::make_shared<std::string>();
    // The saver and the message are captured as shared pointers, so both outlive a task that is
    // released early.
    Jobs::Run(
        [saver = _saver, message] {
            saver->Init(Callback<std::string>([message](std::string answer) { *message = std::move(answer); }));
        },
        [done, message] { done(std::make_shared<ExecTaskLib::Responses::TaskResponseUn<std::string>>(*message)); });
}

} // namespace VX::Tasks
