#include "AdvEngine/VXEngine/Input/DisableTouchZone.h"

#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"

#include <algorithm>

ENGINE_TYPE(VX::DisableTouchZone, Engine::Component, Strong);

namespace VX {

void DisableTouchZone::OnCreate() {
    if (!Owner().GetComponent<Collider2D>())
        Log::Error("DisableTouchZone: Collider not found, object = " + Owner().Name(), this);
}

void DisableTouchZone::OnEnable() {
    if (const Ref<GestureManager> manager = GestureManager::Instance()) manager->AddDisabledZone(this);
}

void DisableTouchZone::OnDisable() {
    if (const Ref<GestureManager> manager = GestureManager::IfExists()) manager->RemoveDisabledZone(this);
}

Ref<Camera> DisableTouchZone::MyCamera() {
    if (!myCamera_) myCamera_ = CameraUtilities::FindObjectRenderCamera(&Owner());
    return myCamera_;
}

bool DisableTouchZone::Contains(Vec2 position) {
    const Ref<Camera> camera = MyCamera();
    if (!camera) return false;
    const std::vector<RayHit2D> hits = Physics2D::RaycastAll(camera->ScreenPointToRay(position));
    return std::ranges::any_of(hits,
                               [&](const RayHit2D& hit) { return hit.collider && &hit.collider->Owner() == &Owner(); });
}

} // namespace VX
