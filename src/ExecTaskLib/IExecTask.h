#pragma once

#include "Engine/Core/Callback.h"

namespace ExecTaskLib::ExecTasks {

/// A unit of work run in two phases, a preparation and the work itself, each of which answers through a callback in
/// a later frame. T is the response, a shared pointer whose empty value means no response.
template <class T> class IExecTask {
public:
    virtual ~IExecTask() = default;

    virtual bool IsComplete() const = 0;
    virtual const T& Response() const = 0;
    virtual void PreExec(Engine::Callback<> done) = 0;
    virtual void Exec(Engine::Callback<T> done) = 0;
};

} // namespace ExecTaskLib::ExecTasks
