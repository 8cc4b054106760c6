/*
 * Three-way comparisons for sorting gesture objects and drop zones, where a negative result puts
 * the first argument in front. Priorities run downwards and sort keys upwards.
 */
#include "AdvEngine/VXEngine/Input/GestureComparers.h"

#include "AdvEngine/VXEngine/Input/DropZone.h"

namespace VX {

namespace {

int CompareKeys(float first, float second) {
    if (first > second) return 1;
    if (first < second) return -1;
    return 0;
}

} // namespace

int PriorityComparer::Compare(Ref<GestureObjectBase> first, Ref<GestureObjectBase> second) {
    if (!first) return second ? 1 : 0;
    if (!second) return -1;
    // Widened: priorities at both ends of the range must not wrap.
    const int64_t difference = int64_t{second->Priority()} - int64_t{first->Priority()};
    return difference > 0 ? 1 : (difference < 0 ? -1 : 0);
}

int SelectPriorityComparer::Compare(Ref<GestureObjectBase> first, Ref<GestureObjectBase> second) {
    // Both objects must exist, with keys from the same selection; SelectObjects stores them just
    // before it sorts.
    return CompareKeys(first->SortParam(), second->SortParam());
}

int ZoneSelectPriorityComparer::Compare(Ref<DropZone> first, Ref<DropZone> second) {
    return CompareKeys(first->SortParam(), second->SortParam());
}

} // namespace VX
