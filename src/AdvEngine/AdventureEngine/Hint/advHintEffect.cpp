/*
 * Shows a hint as a pointer that flies to its goal and a burst where it lands. OnHint brings the
 * item into view and starts StartEffect, which waits and then calls Stage1 for the flight; the
 * Stage2 routine waits out that flight, sets off the burst and may start a second leg. For a zone
 * that leads back, an arrow effect follows the burst. EffectsIsRunning holds pointers and bursts
 * so that OnDisable can destroy them, and bMoveBack carries the kind of hint from OnHint to the
 * later steps.
 */
#include "AdvEngine/AdventureEngine/Hint/advHintEffect.h"

#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/Cursor.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Physics/Collider2D.h"

#include <algorithm>

ENGINE_TYPE(Adv::advHintEffect, Engine::Component, EffectPrefabStage1, EffectPrefabStage2, InSeries,
            EffectPrefabMoveBack, Delay, StartPoint);

namespace Adv {

namespace {

constexpr float kItemStandSeconds = 5;

/// The point that `to` shows where `from` shows `world`, on the plane z = 0.
Vec3 Carry(Vec3 world, Ref<Camera> from, Ref<Camera> to) {
    Vec3 carried = to->ScreenToWorld(from->WorldToScreen(world));
    carried.z = 0;
    return carried;
}

// A way back is recognised by its cursor, which must be named "Back".
bool IsBackZone(Ref<SceneObject> target) {
    if (!target) return false;
    const Ref<ClickableObject> clickable = target->GetComponent<ClickableObject>();
    return clickable && clickable->GetCursor() && clickable->GetCursor()->CursorName() == "Back";
}

} // namespace

void advHintEffect::OnEnable() {
    advHintController::OnHint.Add(this, &advHintEffect::OnHint);
    advHOControllerBase::OnHintBroadcast.Add(this, &advHintEffect::OnHint);
}

void advHintEffect::OnDisable() {
    advHintController::OnHint.Remove(this, &advHintEffect::OnHint);
    advHOControllerBase::OnHintBroadcast.Remove(this, &advHintEffect::OnHint);
    for (const Ref<vxEffect>& effect : EffectsIsRunning) {
        if (effect) Destroy(&effect->Owner());
    }
    EffectsIsRunning.clear();
}

void advHintEffect::OnHint(Ref<SceneObject> target, Ref<SceneObject> item, bool bMove) {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    if (cheats && cheats->GetCheatOn(RecordVideosCheat)) return;

    float itemWait = 0;
    const Ref<advInventoryItemVisual> view = item ? item->GetComponent<advInventoryItemVisual>() : nullptr;
    if (view) {
        if (const Ref<advInventoryVisual_Base> strip = advInventoryVisual_Base::GetAdvInventoryVisual()) {
            itemWait = strip->ShowItem(view->InventoryItem, kItemStandSeconds, /*bImmediate=*/false,
                                       /*bOpenDockingPane=*/true);
        }
    }
    bMoveBack = IsBackZone(target);
    if (bMoveBack) bMove = true;
    // Waits for the longer of the two: if the strip needs 0.8 seconds to show the item and Delay
    // is 0.3, the pointer starts after 0.8.
    StartRoutine(StartEffect(target, item, bMove, std::max(itemWait, Delay)));
}

Routine advHintEffect::StartEffect(Ref<SceneObject> target, Ref<SceneObject> item, bool bMove, float wait) {
    co_await Seconds(wait);
    Ref<SceneObject> backZone;
    const Ref<SceneObject> backButton = *OnMoveBackTarget;
    // When a back button is registered, the pointer flies to the button instead. The real zone is
    // kept in backZone, so that the arrow can still appear there.
    if (backButton && target && bMove && bMoveBack) {
        backZone = target;
        target = backButton;
    }
    // In series, one pointer visits the item first and then the target, and without a target
    // nothing is shown. Otherwise the target and the item each get a pointer of their own at the
    // same time.
    if (InSeries) {
        if (!target) co_return;
        Stage1(target, item, std::nullopt, backZone);
        co_return;
    }
    if (target) Stage1(target, nullptr, std::nullopt, backZone);
    if (item) Stage1(item, nullptr, std::nullopt, backZone);
}

void advHintEffect::Stage1(Ref<SceneObject> destination, Ref<SceneObject> item, std::optional<Vec3> start,
                           Ref<SceneObject> backZone) {
    if (!EffectPrefabStage1) {
        Log::Error("advHintEffect::OnHint: EffectPrefabStage1 == null");
        return;
    }
    const Ref<SceneObject> firstStop = item ? item : destination;
    // A temporary instance under the first stop. It supplies the scale, and its camera the start
    // position, so both must be read before it is destroyed below.
    const Ref<vxEffect> placed = vxEffect::InstantiateEffect(EffectPrefabStage1, firstStop, false, true);
    if (!placed) {
        Log::Error("advHintEffect::OnHint: Cant instantiate EffectPrefabStage1 from prefab");
        return;
    }
    // A second leg passes its start, so that the pointer continues from where the first one ended.
    const Vec3 from = start ? *start : GetStartPosition(placed);
    // The pointer flies beside the first stop, not inside it, so that it keeps its own scale and rotation.
    const Ref<SceneObject> copy =
        Instantiate(&placed->Owner(), {.parent = firstStop->Parent(), .position = from, .eulerAngles = Vec3{0, 0, 0}});
    copy->SetLocalScale(placed->Owner().LocalScale());
    DestroyNow(&placed->Owner());
    const Ref<vxEffect> pointer = copy->GetComponent<vxEffect>();

    Tweens::Move(copy, GetEndPosition(firstStop, pointer), Stage1Duration).SetSnap();
    EffectsIsRunning.push_back(pointer);
    const Ref<SceneObject> next = item ? destination : nullptr;
    // The routine waits as long as the flight lasts, so the burst comes on arrival. Without an
    // item there is no second leg, and next is null.
    StartRoutine(Stage2(firstStop, pointer, next, Stage1Duration, backZone));
}

Routine advHintEffect::Stage2(Ref<SceneObject> firstStop, Ref<vxEffect> pointer, Ref<SceneObject> next, float wait,
                              Ref<SceneObject> backZone) {
    co_await Seconds(wait);
    // OnDisable may have destroyed the pointer during the wait; the rest of the sequence is then
    // dropped.
    if (!pointer) co_return;
    if (firstStop) Stage2(firstStop, backZone);
    // Reads the pointer's position, so it must come before Stage1End destroys the pointer.
    if (next) Stage1(next, nullptr, pointer->Owner().Position(), nullptr);
    Stage1End(pointer);
}

void advHintEffect::Stage2(Ref<SceneObject> target, Ref<SceneObject> backZone) {
    if (!EffectPrefabStage2) {
        Log::Error("advHintEffect::OnHint: EffectPrefabStage2 == null");
    } else if (const Ref<vxEffect> burst = vxEffect::InstantiateEffect(EffectPrefabStage2, target, false, true)) {
        burst->Owner().SetPosition(GetEndPosition(target, burst));
        EffectsIsRunning.push_back(burst);
        // A child of an inactive object would not be shown, so the burst moves up to the parent
        // and keeps its place in the world.
        if (!target->IsActiveSelf() && target->Parent()) burst->Owner().SetParent(target->Parent(), Keep::WorldPose);
        StartRoutine(Stage2End(burst, BurstSeconds));
    } else {
        Log::Error("advHintEffect::OnHint: Cant instantiate EffectPrefabStage2 from prefab");
    }
    // Does not depend on the burst: the arrow follows even when the burst could not be created.
    if (bMoveBack) StartRoutine(BackArrowEffect(target, BurstSeconds, backZone));
}

Routine advHintEffect::Stage2End(Ref<vxEffect> burst, float wait) {
    co_await Seconds(wait);
    if (!burst) co_return;
    Forget(burst);
    Destroy(&burst->Owner());
}

void advHintEffect::Stage1End(Ref<vxEffect> effect) {
    // Removed from the list before the null test, so that an effect already destroyed leaves no
    // entry behind.
    Forget(effect);
    if (effect) Destroy(&effect->Owner());
}

void advHintEffect::Forget(Ref<vxEffect> effect) {
    const auto found = std::find(EffectsIsRunning.begin(), EffectsIsRunning.end(), effect);
    if (found != EffectsIsRunning.end()) EffectsIsRunning.erase(found);
}

Routine advHintEffect::BackArrowEffect(Ref<SceneObject> target, float wait, Ref<SceneObject> backZone) {
    co_await Seconds(wait);
    const Ref<SceneObject> zone = backZone ? backZone : target;
    if (!EffectPrefabMoveBack || !zone) co_return;
    const Ref<vxEffect> arrow = vxEffect::InstantiateEffect(EffectPrefabMoveBack, zone, false, true);
    if (!arrow) co_return;

    const Ref<Collider2D> collider = zone->GetComponent<Collider2D>();
    bool placed = false;
    if (backZone && *mBackEffectDelegate && collider) {
        Vec3 position = collider->WorldBounds().Center();
        // The delegate receives the collider centre and may change it. If it returns false, its
        // position is discarded and the arrow is placed at the centre by the code below.
        placed = (*mBackEffectDelegate)(backZone, position);
        if (placed) arrow->Owner().SetPosition(position);
    }
    // Without a collider the arrow stays where it was created.
    if (!placed && collider) {
        const Vec3 centre = collider->WorldBounds().Center();
        const Ref<Camera> zoneCamera = CameraUtilities::FindObjectRenderCamera(zone);
        const Ref<Camera> arrowCamera = CameraUtilities::FindObjectRenderCamera(&arrow->Owner());
        arrow->Owner().SetPosition(zoneCamera && arrowCamera ? Carry(centre, zoneCamera, arrowCamera)
                                                             : Vec3{centre.x, centre.y, 0});
    }
    // An inactive arrow is not waited for and is destroyed at once.
    if (arrow->IsActiveAndEnabled()) co_await arrow->WaitForAnimation();
    if (arrow) Destroy(&arrow->Owner());
}

// Starts from StartPoint, or from this component's own object when none is set, converted to the
// effect's camera. If either camera is missing, the flight begins at the world origin.
Vec3 advHintEffect::GetStartPosition(Ref<vxEffect> effect) {
    const Ref<SceneObject> start = StartPoint ? StartPoint : Ref<SceneObject>(&Owner());
    const Ref<Camera> from = CameraUtilities::FindObjectRenderCamera(start);
    const Ref<Camera> to = CameraUtilities::FindObjectRenderCamera(&effect->Owner());
    if (!from || !to) return Vec3{0, 0, 0};
    return Carry(start->Position(), from, to);
}

Vec3 advHintEffect::GetEndPosition(Ref<SceneObject> target, Ref<vxEffect> effect) {
    const Vec3 hint = ClickableObject::GetHintPosition(target);
    const Ref<Camera> from = CameraUtilities::FindObjectRenderCamera(target);
    const Ref<Camera> to = CameraUtilities::FindObjectRenderCamera(&effect->Owner());
    // Without both cameras the hint position is used unconverted, with its own z.
    if (!from || !to) return hint;
    return Carry(hint, from, to);
}

} // namespace Adv
