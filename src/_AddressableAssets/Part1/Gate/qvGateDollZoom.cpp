/*
 * Listens for executed actions while enabled and, when the doll's pickup is the one, raises
 * OnDollFinded with the pickup's position, on screen where a camera is found.
 */
#include "_AddressableAssets/Part1/Gate/qvGateDollZoom.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Collider3D.h"

ENGINE_TYPE(QV1::qvGateDollZoom, Engine::Component, TakeDollAction);

namespace QV1 {

void qvGateDollZoom::OnEnable() { advActionsManager::OnActionExecute.Add(this, &qvGateDollZoom::OnActionExecute); }

void qvGateDollZoom::OnDisable() { advActionsManager::OnActionExecute.Remove(this, &qvGateDollZoom::OnActionExecute); }

void qvGateDollZoom::OnActionExecute(Ref<advAction> action) {
    if (!TakeDollAction) {
        Log::Error("TakeDollAction == null");
        return;
    }
    // The event reports every executed action, so all but the doll's own are dropped here.
    if (!TakeDollAction->Action() || !TakeDollAction->Action()->Equals(action)) return;
    OnDollFinded.Raise(PickupPosition(advActionsManager::GetActionMB(action)));
}

Vec3 qvGateDollZoom::PickupPosition(Ref<advActionMB> zone) {
    // Without a zone the listeners are still called, with the zero position.
    if (!zone) return {0, 0, 0};
    Vec3 world{0, 0, 0};
    // A 2D collider is preferred to a 3D one; with neither, the world origin is used.
    if (const Ref<Collider2D> collider = zone->GetComponent<Collider2D>()) {
        world = collider->WorldBounds().Center();
    } else if (const Ref<Collider3D> solid = zone->GetComponent<Collider3D>()) {
        world = solid->WorldBounds().Center();
    }
    const Ref<Camera> camera = CameraUtilities::FindObjectCamera(&zone->Owner());
    // Listeners get screen coordinates, or the world position unchanged if the zone has no camera.
    return camera ? camera->WorldToScreen(world) : world;
}

} // namespace QV1
