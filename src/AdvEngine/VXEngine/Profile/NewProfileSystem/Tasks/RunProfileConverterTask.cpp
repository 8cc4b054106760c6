#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Tasks/RunProfileConverterTask.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/IProfileSavers.h"
#include "AdvEngine/VXEngine/Profile/Old/IConvertedProfile.h"

namespace VX::Tasks {

std::shared_ptr<RunProfileConverterTask> RunProfileConverterTask::Create(std::shared_ptr<IProfileSavers> saver,
                                                                         std::shared_ptr<IConvertedProfile> converter) {
    auto task = std::make_shared<RunProfileConverterTask>();
    task->_saver = std::move(saver);
    task->_converter = std::move(converter);
    return task;
}

void RunProfileConverterTask::Exec(Engine::Callback<ResponseType> done) {
    auto response = std::make_shared<ExecTaskLib::Responses::TaskResponseBase>();
    if (!_saver->NeedConvert()) return done(response);
    // The conversion reads the device id and the run's folders, which only the main thread may, so it runs in a
    // later frame's completions rather than on a worker.
    Jobs::Later([saver = _saver, converter = _converter, done, response] {
        converter->Converted(*saver, {});
        done(response);
    });
}

} // namespace VX::Tasks
