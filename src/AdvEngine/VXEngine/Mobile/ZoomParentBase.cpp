/*
 * Switches a view's zoom and pan together and restores its starting placement each time it is
 * enabled. OnCreate records the local position and scale, and OnEnable writes them back before
 * turning the screens on.
 */
#include "AdvEngine/VXEngine/Mobile/ZoomParentBase.h"

#include "AdvEngine/VXEngine/Mobile/MovableScreen.h"
#include "AdvEngine/VXEngine/Mobile/MovableScreenNew.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreen.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreenNew.h"

namespace VX {

template <class Zoomable, class Movable> void ZoomParentBase<Zoomable, Movable>::FindScreens() {
    // Assigned references are kept. OnEnable calls this again, so a screen missing at creation can
    // still be picked up.
    if (!MyZoomableScreen) MyZoomableScreen = Owner().template GetComponent<Zoomable>();
    if (!MyMovableScreen) MyMovableScreen = Owner().template GetComponent<Movable>();
}

template <class Zoomable, class Movable> void ZoomParentBase<Zoomable, Movable>::OnCreate() {
    FindScreens();
    InitPosition = Owner().LocalPosition();
    InitScale = Owner().LocalScale();
}

template <class Zoomable, class Movable> void ZoomParentBase<Zoomable, Movable>::OnEnable() {
    // The placement is restored before the screens are enabled, because a zoomable screen reads
    // its object's scale as the previous zoom when it is enabled.
    Owner().SetLocalPosition(InitPosition);
    Owner().SetLocalScale(InitScale);
    FindScreens();
    if (MyZoomableScreen) MyZoomableScreen->SetEnabled(true);
    if (MyMovableScreen) MyMovableScreen->SetEnabled(true);
}

template <class Zoomable, class Movable> void ZoomParentBase<Zoomable, Movable>::OnDisable() {
    if (MyZoomableScreen) MyZoomableScreen->SetEnabled(false);
    if (MyMovableScreen) MyMovableScreen->SetEnabled(false);
}

// One instantiation for each pair of screens; a new kind of parent needs its own line here.
template class ZoomParentBase<ZoomableScreen, MovableScreen>;
template class ZoomParentBase<ZoomableScreenNew, MovableScreenNew>;

} // namespace VX
