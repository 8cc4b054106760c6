#include "AdvEngine/VXEngine/Mobile/ZoomParent.h"

#include "AdvEngine/VXEngine/Mobile/MovableScreen.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreen.h"

ENGINE_TYPE(VX::ZoomParent, Engine::Component, MyZoomableScreen, MyMovableScreen);

namespace VX {

void ZoomParent::FindScreens() {
    if (!MyZoomableScreen) MyZoomableScreen = Owner().GetComponent<ZoomableScreen>();
    if (!MyMovableScreen) MyMovableScreen = Owner().GetComponent<MovableScreen>();
}

void ZoomParent::OnCreate() {
    FindScreens();
    InitPosition = Owner().LocalPosition();
    InitScale = Owner().LocalScale();
}

void ZoomParent::OnEnable() {
    Owner().SetLocalPosition(InitPosition);
    Owner().SetLocalScale(InitScale);
    FindScreens();
    if (MyZoomableScreen) MyZoomableScreen->SetEnabled(true);
    if (MyMovableScreen) MyMovableScreen->SetEnabled(true);
}

void ZoomParent::OnDisable() {
    if (MyZoomableScreen) MyZoomableScreen->SetEnabled(false);
    if (MyMovableScreen) MyMovableScreen->SetEnabled(false);
}

} // namespace VX
