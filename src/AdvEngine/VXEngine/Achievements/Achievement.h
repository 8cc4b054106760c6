#pragma once

#include "AdvEngine/VXEngine/Collections/CollectionItem.h"

namespace VX {

/// An achievement: an item of the achievements collection, announced by a notification panel when it is earned.
class Achievement : public CollectionItem {};

} // namespace VX
