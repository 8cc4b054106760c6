#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class DropZone;
class GestureObjectBase;

/// Higher priority first, missing objects last.
class PriorityComparer {
public:
    static int Compare(Ref<GestureObjectBase> first, Ref<GestureObjectBase> second);
    bool operator()(Ref<GestureObjectBase> first, Ref<GestureObjectBase> second) const {
        return Compare(first, second) < 0;
    }
};

/// Lower sort key first.
class SelectPriorityComparer {
public:
    static int Compare(Ref<GestureObjectBase> first, Ref<GestureObjectBase> second);
    bool operator()(Ref<GestureObjectBase> first, Ref<GestureObjectBase> second) const {
        return Compare(first, second) < 0;
    }
};

/// Lower sort key first, among drop zones.
class ZoneSelectPriorityComparer {
public:
    static int Compare(Ref<DropZone> first, Ref<DropZone> second);
    bool operator()(Ref<DropZone> first, Ref<DropZone> second) const { return Compare(first, second) < 0; }
};

} // namespace VX
