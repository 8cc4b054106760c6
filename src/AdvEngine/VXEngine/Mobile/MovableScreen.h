#pragma once

#include "AdvEngine/VXEngine/Mobile/MovableScreenBase.h"

namespace VX {

class ZoomableScreen;

/// A pannable view placed in a scene (a zoom window's picture). It follows the zoom steps of a zoomable screen on its
/// object and reports only the drag steps.
class MovableScreen : public MovableScreenBase<MovableScreen, ZoomableScreen> {
public:
    using MoveScreenHandler = Callback<Ref<MovableScreen>>;

    /// After each drag step, bounds already enforced.
    Event<Ref<MovableScreen>> OnMoveScreen;

private:
    void MovedByPlayer() override { OnMoveScreen.Raise(this); }
};

extern template class MovableScreenBase<MovableScreen, ZoomableScreen>;

} // namespace VX
