/*
 * Plays the flight of a newly collected fact card: from the last click to the centre, then back to
 * its place in the diary, where its text is printed. OnItemsShown finds the card and starts the
 * chain, and callbacks from the animations and the final tween carry it from MoveToCenter through
 * DiaryFadein and MoveToFinish to OnMoveFinish. Meanwhile zoom, scene and the card's buttons are
 * locked, which locked_ records. A normal end, an abort and destruction all pass through
 * ReleaseLocks.
 */
#include "_AddressableAssets/Common/Diary/CollectFactEffect.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Collections/CollectionItemPlace.h"
#include "AdvEngine/VXEngine/Collections/CollectionVisual.h"
#include "AdvEngine/VXEngine/Effects/SharedInteractionComponent.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Interface/UIObjectZoom.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Services/Data/Text.h"
#include "Engine/UI/Button.h"
#include "_AddressableAssets/Common/Diary/TextPrintingEffect.h"

ENGINE_TYPE(RH1::CollectFactEffect, Engine::Component, MoveToCenterEffectPrefab, DiaryFadeinEffectPrefab,
            PencilEffectPrefab, FactPlace, diary, DisabledButtons);

namespace RH1 {
namespace {

bool IsReplay() {
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->IsSingleLevelMode();
}

// The card is searched among the children of the place's first child, by the name "background" in
// any letter case.
Ref<SceneObject> FindCard(const CollectionItemPlace& place) {
    const Ref<SceneObject> first = place.Owner().Child(0);
    if (!first) return nullptr;
    for (const Ref<SceneObject>& child : first->Children()) {
        if (Text::ToLower(child->Name()) == "background") return child;
    }
    return nullptr;
}

/// A copy of the effect on the target, started; none without a template.
Ref<vxEffect> PlayOn(const Ref<vxEffect>& effect, const Ref<SceneObject>& target) {
    if (!effect || !target) return nullptr;
    const Ref<vxEffect> copy = effect->ApplyForObject(target);
    if (!copy) return nullptr;
    // The effect ignores the time scale, so it also plays while game time is slowed or stopped.
    copy->SetIgnoreTimeScale(true);
    copy->StartEffect();
    return copy;
}

void Discard(const Ref<vxEffect>& effect) {
    if (effect) effect->DestroyAll();
}

} // namespace

void CollectFactEffect::OnCreate() {
    if (!MyVisual) MyVisual = Owner().GetComponent<CollectionVisual>();
    if (MyVisual) MyVisual->OnItemsShown.Add(this, &CollectFactEffect::OnItemsShown);
}

void CollectFactEffect::OnDestroy() {
    if (MyVisual) MyVisual->OnItemsShown.Remove(this, &CollectFactEffect::OnItemsShown);
    ReleaseLocks();
}

void CollectFactEffect::Initialize() {
    collection = MyVisual ? MyVisual->collection : nullptr;
    item = collection ? collection->GetNewItemInCollection(/*bOnlyJustCollected=*/false) : nullptr;
    // Leaving early keeps itemObject unset, which OnItemsShown takes as nothing to play.
    if (!item || !item->NotificationEnabled() || !FactPlace) return;
    itemObject = FindCard(*FactPlace);
    if (!itemObject) return;
    // Parent and local position are read before anything moves the card; MoveToFinish and Abort
    // need them as the way back.
    itemParent = itemObject->Parent();
    prevPos = itemObject->LocalPosition();
    TextEffect = FactPlace->Owner().GetComponentInChildren<TextPrintingEffect>(Inactive::Include);
}

void CollectFactEffect::OnItemsShown(std::vector<Ref<CollectionItem>> items) {
    // Unsubscribes on the first call, so the effect gets one chance, even if the checks below turn
    // it down.
    if (MyVisual) MyVisual->OnItemsShown.Remove(this, &CollectFactEffect::OnItemsShown);
    Initialize();
    if (!item || !collection || !collection->IsNotificationEnabled() || !itemObject || !itemParent) return;
    // Plays only if the new item is the first of those just shown.
    if (items.empty() || items.front() != item) return;
    StartEffect();
}

void CollectFactEffect::StartEffect() {
    if (IsReplay() || locked_) return;
    // The locks are taken only here, where the flight really begins, so that a replay leaves nothing locked.
    locked_ = true;
    UIObjectZoom::SetZoomLocked(true);
    DisableInteractions();
    if (TextEffect) {
        TextEffect->PrepareToPlay();
        TextEffect->SetPrintingSound(PencilEffectPrefab);
    }
    SetinitialPosition();
    SharedInteractionComponent::LockScene(Owner(), this);
    MoveToCenter();
}

void CollectFactEffect::SetinitialPosition() {
    const Ref<GestureManager> gestures = GestureManager::IfExists();
    const Ref<Camera> camera = CameraUtilities::FindObjectRenderCamera(itemObject);
    // Without gestures or a camera the card simply starts from where it lies.
    if (!itemObject || !gestures || !camera) return;
    const Vec3 world = camera->ScreenToWorld(gestures->LastClickPosition);
    itemObject->SetPosition({world.x, world.y, 0});
}

void CollectFactEffect::MoveToCenter() {
    if (!itemObject || !diary || !MoveToCenterEffectPrefab) {
        Abort();
        return;
    }
    // Has to be read before the change of parent, which would lose the card's place among its
    // siblings.
    SiblingIndex = itemObject->SiblingIndex();
    // Beside the diary instead of below it, the card stays visible when the diary is switched off
    // next.
    itemObject->SetParent(diary->Parent(), Keep::WorldPose);
    diary->SetActive(false);
    running_ = PlayOn(MoveToCenterEffectPrefab, itemObject);
    running_->WaitForAnimation(Callback<>(this, &CollectFactEffect::CenterReached));
}

void CollectFactEffect::CenterReached() { DiaryFadein(running_); }

void CollectFactEffect::DiaryFadein(Ref<vxEffect> finished) {
    Discard(finished);
    // Cleared once discarded, so that ReleaseLocks does not destroy the same effect again.
    running_ = nullptr;
    if (!diary) {
        Abort();
        return;
    }
    diary->SetActive(true);
    // The fade is optional: without a template the card goes straight to its return.
    if (!DiaryFadeinEffectPrefab) {
        MoveToFinish(nullptr);
        return;
    }
    running_ = PlayOn(DiaryFadeinEffectPrefab, diary);
    running_->WaitForAnimation(Callback<>(this, &CollectFactEffect::FadeinDone));
}

void CollectFactEffect::FadeinDone() { MoveToFinish(running_); }

void CollectFactEffect::MoveToFinish(Ref<vxEffect> finished) {
    Discard(finished);
    running_ = nullptr;
    if (!itemObject || !itemParent) {
        Abort();
        return;
    }
    // Keeping the world pose avoids a visible jump. The new parent must be set before the tween,
    // because prevPos is measured in that parent's local space.
    itemObject->SetParent(itemParent, Keep::WorldPose);
    Tweens::Move(itemObject, prevPos, MoveToFinishSeconds, Space::Local)
        .SetUnscaled()
        .OnComplete(Callback<>(this, &CollectFactEffect::OnMoveFinish));
}

void CollectFactEffect::OnMoveFinish() {
    if (itemObject) itemObject->SetSiblingIndex(SiblingIndex);
    if (TextEffect) TextEffect->Play(false);
    ReleaseLocks();
}

void CollectFactEffect::DisableInteractions() {
    if (!itemObject) return;
    for (const Ref<UI::Button>& button : itemObject->GetComponentsInChildren<UI::Button>(Inactive::Include)) {
        // Buttons that were already disabled are not recorded, so EnableInteractions does not
        // switch them on by mistake.
        if (!button->IsInteractable()) continue;
        button->SetInteractable(false);
        DisabledButtons.push_back(button);
    }
}

void CollectFactEffect::EnableInteractions() {
    for (const Ref<UI::Button>& button : DisabledButtons) {
        if (button) button->SetInteractable(true);
    }
    DisabledButtons.clear();
}

void CollectFactEffect::Abort() {
    // SiblingIndex is only recorded when MoveToCenter takes the card out, so it is used only if
    // the parent really differs.
    if (itemObject && itemParent && itemObject->Parent() != itemParent) {
        itemObject->SetParent(itemParent, Keep::LocalPose);
        itemObject->SetSiblingIndex(SiblingIndex);
    }
    // Also needed when the card never left its parent, since SetinitialPosition may have moved it
    // to the click.
    if (itemObject) itemObject->SetLocalPosition(prevPos);
    // MoveToCenter hides the diary, so an abort after that point has to bring it back.
    if (diary) diary->SetActive(true);
    if (TextEffect) TextEffect->Play(/*skip=*/true);
    ReleaseLocks();
}

void CollectFactEffect::ReleaseLocks() {
    // Tests and clears the flag in one step, so the locks are given back once. OnDestroy after a
    // finished flight, or without any flight, therefore releases nothing.
    if (!std::exchange(locked_, false)) return;
    Discard(running_);
    running_ = nullptr;
    // Stops a return flight that is still under way when the component is destroyed.
    if (itemObject) Tweens::Kill(itemObject);
    SharedInteractionComponent::UnlockScene(Owner(), this);
    EnableInteractions();
    UIObjectZoom::SetZoomLocked(false);
}

} // namespace RH1
