#pragma once

#include "AdvEngine/VXEngine/Mobile/ZoomableScreenBase.h"

namespace VX {

class MovableScreen;

/// The pinch zoom of a view placed in a scene; the zoom is the scale of its own object.
class ZoomableScreen : public ZoomableScreenBase<ZoomableScreen, MovableScreen> {
public:
    using ZoomScreenHandler = Callback<Ref<ZoomableScreen>, float, float, Vec2>;
    using ZoomScreenInitializedHandler = Callback<Ref<ZoomableScreen>>;
};

extern template class ZoomableScreenBase<ZoomableScreen, MovableScreen>;

} // namespace VX
