#pragma once

#include "AdvEngine/VXEngine/Profile/Old/VariableBase.h"

namespace VX {

/// A typed variable of the older record formats; its type code follows from T.
template <class T> class Variable : public VariableBase {
public:
    Variable(std::string name, T value) : VariableBase(std::move(name), ProfileValue(std::move(value))) {}

    T Value() const { return VarValue.As<T>(); }
};

} // namespace VX
