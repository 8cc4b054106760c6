#pragma once

#include "ExecTaskLib/ITaskResponse.h"

#include <utility>

namespace ExecTaskLib::Responses {

/// A response of a code given by the task.
class TaskResponseSimple : public ITaskResponse {
public:
    explicit TaskResponseSimple(int32_t returnCode) : returnCode_(returnCode) {}
    int32_t ReturnCode() const override { return returnCode_; }

private:
    int32_t returnCode_;
};

/// A plain success.
class TaskResponseBase : public ITaskResponse {
public:
    int32_t ReturnCode() const override { return 0; }
};

/// A success that carries a result.
template <class T> class TaskResponseUn : public ITaskResponse {
public:
    explicit TaskResponseUn(T result) : Result(std::move(result)) {}
    int32_t ReturnCode() const override { return 0; }

    const T Result;
};

} // namespace ExecTaskLib::Responses
