#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace QV1 {

/// One symbol a display position can show: its picture is this object, standing for `digit`.
class qvDigit : public Component {
public:
    int32_t digit = 0;
};

/// One position of a code lock's display: a symbol object per value it can show.
class qvDisplayDigit : public Component {
public:
    std::vector<Ref<qvDigit>> digits;

    /// Shows exactly the symbols that stand for `value`; a value no symbol stands for (such as -1) blanks it.
    void UpdateDigit(int32_t value);
};

} // namespace QV1
