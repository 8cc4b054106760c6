/*
 * Static helpers for flying an item copy from one object to another that may be drawn by a
 * different camera. A typical flight gets a start point, launches an effect carrying the copy,
 * waits for the animation, and then settles the copy under its place. The helpers keep no state;
 * the pending list passed to WaitForArrival is what links a flight to its completion.
 */
#include "AdvEngine/AdventureEngine/ReceiveItem/advItemFlight.h"

#include "AdvEngine/AdventureEngine/Inventory/DestroyListCoroutine.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/UI/Image.h"

namespace Adv {

Vec3 advItemFlight::StartPoint(const SceneObject& object, const Camera& from, const Camera& to) {
    Vec3 start = Camera::Carry(object.Position(), from, to);
    // Carrying between cameras can leave any depth, so it is flattened for the flight.
    start.z = 0;
    return start;
}

std::optional<Vec3> advItemFlight::StartPoint(Ref<SceneObject> object, Ref<SceneObject> viewer) {
    if (!object || !viewer) return std::nullopt;
    const Ref<Camera> from = CameraUtilities::FindObjectCamera(object);
    const Ref<Camera> to = CameraUtilities::FindObjectCamera(viewer);
    if (!from || !to) return std::nullopt;
    return StartPoint(*object, *from, *to);
}

Ref<vxEffect> advItemFlight::Launch(Ref<vxEffect> effectTemplate, Ref<SceneObject> rider, Vec3 start,
                                    Ref<SceneObject> parent, int layer) {
    // Made under its parent, so that its authored flight to the parent's origin starts from here.
    const Ref<SceneObject> effectObject =
        Instantiate(&effectTemplate->Owner(), Placement{.parent = parent, .position = start});
    effectObject->SetLayerInChildren(layer);
    effectObject->SetLocalScale(effectTemplate->Owner().LocalScale());
    effectObject->SetActive(true);
    const Ref<vxEffect> effect = effectObject->GetComponent<vxEffect>();
    effect->InitializeVariables();
    // Reparenting with the world pose kept rewrites the local scale. Under an effect of world
    // scale 0.5, an unparented rider of scale 1 would get local scale 2; putting 1 back lets it
    // scale with the effect.
    const Vec3 riderScale = rider->LocalScale();
    rider->SetParent(effectObject, Keep::WorldPose);
    rider->SetPosition(start);
    rider->SetLocalScale(riderScale);
    return effect;
}

void advItemFlight::PutInPlace(Ref<SceneObject> copy, Ref<SceneObject> place) {
    if (!copy) return;
    // Parented first, because the local values set next are relative to the new parent.
    copy->SetParent(place, Keep::LocalPose);
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalEulerAngles({0, 0, 0});
    copy->SetLocalScale({1, 1, 1});
}

void advItemFlight::Settle(Ref<SceneObject> copy, Ref<SceneObject> place, bool reset) {
    if (!copy) return;
    if (reset) {
        PutInPlace(copy, place);
    } else {
        copy->SetParent(place, Keep::WorldPose);
    }
}

void advItemFlight::WaitForArrival(Component& owner, DestroyListCoroutine& pending, Ref<vxEffect> effect,
                                   Callback<> arrival) {
    effect->WaitForAnimation(Callback<>(&owner, [&pending, arrival] {
        // The list decides who calls: arrival runs here only if it was still pending, so a drained
        // list leaves nothing to do when the animation ends. The list is captured by reference and
        // must live as long as the owner.
        if (pending.RemoveFromListCoroutine(arrival)) arrival();
    }));
    pending.AddObject(arrival);
}

void advItemFlight::StopParticles(Ref<vxEffect> effect) {
    if (!effect) return;
    for (const Ref<ParticleSystem>& particles : effect->Owner().GetComponentsInChildren<ParticleSystem>()) {
        particles->Stop();
    }
}

Ref<SceneObject> advItemFlight::MakeCopy(Ref<SceneObject> original, Ref<SceneObject> place) {
    if (!original) return nullptr;
    const Ref<SceneObject> copy = Instantiate(original, Placement{.position = Vec3(0)});
    // Without a place the copy is returned as instantiated; activation, layer and image are left
    // alone.
    if (!place) return copy;
    copy->SetActive(true);
    PutInPlace(copy, place);
    copy->SetLayerInChildren(place->Layer());
    if (const Ref<UI::Image> image = copy->GetComponent<UI::Image>()) image->SetEnabled(true);
    return copy;
}

void advItemFlight::UnloadPanel(const SceneObject& panelObject) {
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) {
        // Unloads by the root object's name, so that root must be named like its scene.
        scenes->UnloadByName(panelObject.Root()->Name(), /*force=*/true);
    }
}

} // namespace Adv
