#include "AdvEngine/VXEngine/Input/AllowTouchZone.h"

#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"

#include <algorithm>

ENGINE_TYPE(VX::AllowTouchZone, Engine::Component);

namespace VX {

void AllowTouchZone::OnCreate() {
    if (!Owner().GetComponent<Collider2D>())
        Log::Error("AllowTouchZone: Collider not found, object = " + Owner().Name(), this);
}

void AllowTouchZone::OnEnable() {
    if (const Ref<GestureManager> manager = GestureManager::Instance()) manager->AddAllowTouchZone(this);
}

void AllowTouchZone::OnDisable() {
    if (const Ref<GestureManager> manager = GestureManager::IfExists()) manager->RemoveAllowTouchZone(this);
}

Ref<Camera> AllowTouchZone::MyCamera() {
    if (!myCamera_) myCamera_ = CameraUtilities::FindObjectRenderCamera(&Owner());
    return myCamera_;
}

bool AllowTouchZone::Contains(Vec2 position) {
    const Ref<Camera> camera = MyCamera();
    if (!camera) return false;
    const std::vector<RayHit2D> hits = Physics2D::RaycastAll(camera->ScreenPointToRay(position));
    return std::ranges::any_of(hits,
                               [&](const RayHit2D& hit) { return hit.collider && &hit.collider->Owner() == &Owner(); });
}

} // namespace VX
