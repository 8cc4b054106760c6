#pragma once

#include <cstdint>

namespace ExecTaskLib::Responses {

/// What a task answers; 0 is success.
class ITaskResponse {
public:
    virtual ~ITaskResponse() = default;
    virtual int32_t ReturnCode() const = 0;
};

} // namespace ExecTaskLib::Responses
