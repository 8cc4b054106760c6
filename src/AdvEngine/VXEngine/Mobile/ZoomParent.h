#pragma once

#include "AdvEngine/VXEngine/Mobile/ZoomParentBase.h"

namespace VX {

class MovableScreen;
class ZoomableScreen;

/// Groups the pan and the zoom of a view placed in a scene.
class ZoomParent : public ZoomParentBase<ZoomableScreen, MovableScreen> {};

extern template class ZoomParentBase<ZoomableScreen, MovableScreen>;

} // namespace VX
