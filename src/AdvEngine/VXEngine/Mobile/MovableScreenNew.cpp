/*
 * Adds to the shared pan what the full-screen view needs: no spring back, a remembered start
 * position and its render camera.
 */
#include "AdvEngine/VXEngine/Mobile/MovableScreenNew.h"

#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "Engine/Graphics/Camera.h"

ENGINE_TYPE(VX::MovableScreenNew, Engine::Component, IsScreenMoveLocked, InitializeOnEnable, MyBoxCollider, MyDragable);

namespace VX {

void MovableScreenNew::OnCreate() {
    // Has to come first: it looks up `MyDragable`, which the next line uses.
    MovableScreenBase::OnCreate();
    if (MyDragable) MyDragable->ReturnBack = false;
    initPos = Owner().Position();
    mCamera = CameraUtilities::FindObjectRenderCamera(&Owner());
}

} // namespace VX
