#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// What both kinds of zoom parent share: it groups the pan and the zoom of one view, turns both on and off with
/// itself, and enabling it puts the view back where it was made.
template <class Zoomable, class Movable> class ZoomParentBase : public Component {
public:
    Ref<Zoomable> MyZoomableScreen;
    Ref<Movable> MyMovableScreen;
    /// Local position and scale at creation.
    Vec3 InitPosition;
    Vec3 InitScale{1, 1, 1};

private:
    void OnCreate() override;
    /// Back where it was made, unzoomed, with both screens on.
    void OnEnable() override;
    void OnDisable() override;
    void FindScreens();
};

} // namespace VX
