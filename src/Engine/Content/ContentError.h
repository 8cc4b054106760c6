#pragma once

#include <stdexcept>

namespace Engine {

/// Something is wrong with an authored file. The loader adds the file and the place, and logs it once.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
