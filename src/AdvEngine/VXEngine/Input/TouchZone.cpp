/*
 * Ties a zone's time on the gesture manager's list to its enabled state, leaves the choice of list
 * to derived types, and answers hit tests with a ray from the camera that draws the zone.
 */
#include "AdvEngine/VXEngine/Input/TouchZone.h"

#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"

#include <string>

ENGINE_TYPE(VX::TouchZone, Engine::Component);

namespace VX {

void TouchZone::OnCreate() {
    // A missing collider is only logged; the zone still joins the list when enabled.
    if (!Owner().GetComponent<Collider2D>())
        Log::Error(std::string(ZoneKind()) + ": Collider not found, object = " + Owner().Name(), this);
}

void TouchZone::OnEnable() {
    if (const Ref<GestureManager> manager = GestureManager::Instance()) JoinList(*manager);
}

void TouchZone::OnDisable() {
    if (const Ref<GestureManager> manager = GestureManager::IfExists()) LeaveList(*manager);
}

Ref<Camera> TouchZone::MyCamera() {
    if (!myCamera_) myCamera_ = CameraUtilities::FindObjectRenderCamera(&Owner());
    return myCamera_;
}

bool TouchZone::Contains(Vec2 position) {
    const Ref<Camera> camera = MyCamera();
    // Without a camera the zone counts as not hit.
    if (!camera) return false;
    return Physics2D::RayMeets(camera->ScreenPointToRay(position), Owner());
}

} // namespace VX
