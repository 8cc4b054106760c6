/*
 * Pairs a saver with a converter and runs the conversion only when the saver asks for it.
 */
#pragma once

#include "AdvEngine/Game.h"
#include "ExecTaskLib/ExecTaskBase.h"
#include "ExecTaskLib/TaskResponses.h"

#include <memory>

namespace VX {
class IProfileSavers;
class IConvertedProfile;
} // namespace VX

namespace VX::Tasks {

/// The start-up step that converts the older profile files, as a task.
class RunProfileConverterTask
    : public ExecTaskLib::ExecTasks::ExecTaskBase<std::shared_ptr<ExecTaskLib::Responses::TaskResponseBase>> {
public:
    using ResponseType = std::shared_ptr<ExecTaskLib::Responses::TaskResponseBase>;

    static std::shared_ptr<RunProfileConverterTask> Create(std::shared_ptr<IProfileSavers> saver,
                                                           std::shared_ptr<IConvertedProfile> converter);
    // Calls done before returning when no conversion is needed, so the caller must be ready for an
    // immediate answer. Both pointers are used unchecked and must be set through Create.
    void Exec(Engine::Callback<ResponseType> done) override;

private:
    std::shared_ptr<IProfileSavers> _saver;
    std::shared_ptr<IConvertedProfile> _converter;
};

} // namespace VX::Tasks
