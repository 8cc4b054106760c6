#pragma once

#include <vector>

namespace VX {

/// A list held as the one member "PackArray" of an object, so that a reader of JSON objects can read a list.
template <class T> struct Wrapper {
    std::vector<T> PackArray;
};

} // namespace VX
