/*
 * Drives one card of a pairs game through its stages: unlock, open, close and complete. A stage
 * with an effect prefab lifts the card into an instance of that effect, blocks clicks where needed
 * and returns a wait whose callback puts the card back and finishes the stage; without the prefab
 * the stage finishes at once. Both ways end in the same events, through which the outside follows
 * the card. Completion is kept in the profile, so a completed card is replaced on the first frame.
 */
#include "AdvEngine/Minigames/Pairs/mgPair.h"

#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Motion/Animator.h"

ENGINE_TYPE(Minigames::mgPair, Engine::Component, effectStartPrefab, effectOpenPrefab, effectOpenedPrefab,
            effectClosePrefab, effectHidePrefab, ItemBackPrefab, ItemLockedPrefab, ItemCompletePrefab, back_object,
            locked_object, complete_object, DisableRendereWhenLocked, type);

namespace Minigames {

// Hashed once and shared by all cards; SetTrigger hands these numbers to the card's own effect.
const int mgPair::triggerSellect = Animator::StringToHash("onSelect");
const int mgPair::triggerStart = Animator::StringToHash("onStart");
const int mgPair::triggerUnSellect = Animator::StringToHash("onUnSelect");
const int mgPair::triggerHide = Animator::StringToHash("onHide");

void mgPair::OnCreate() {
    MakeFromTemplate(back_object, ItemBackPrefab);
    MakeFromTemplate(locked_object, ItemLockedPrefab);
    MakeFromTemplate(complete_object, ItemCompletePrefab);
}

void mgPair::MakeFromTemplate(Ref<SceneObject>& object, Ref<SceneObject> prefab) {
    // An object that is already set wins over the prefab, and a second call makes nothing new. The
    // instance starts switched off until a stage shows it.
    if (object || !prefab) return;
    object = Instantiate(prefab, &Owner());
    object->SetActive(false);
}

void mgPair::OnFirstFrame() {
    TakeUnder(locked_object);
    TakeUnder(back_object);
    TakeUnder(complete_object);
    self_effect = Owner().GetComponent<vxEffect>();
    Clickable();
    // Remembered before any effect lifts the card; ReturnItemFromAnimator compares with it to tell
    // whether the card is away and where it belongs.
    cache_parent = Owner().Parent();
    // A card completed earlier goes straight to its replacement, with no effect and no completion
    // events.
    if (IsCompleted()) ReplaceByCompleteObject();
}

void mgPair::TakeUnder(Ref<SceneObject> object) {
    if (!object || object->Parent() == Ref<SceneObject>(&Owner())) return;
    const float depth = object->LocalPosition().z;
    object->SetParent(&Owner(), Keep::LocalPose);
    // Centres the object on the card but keeps its local depth: one at (3, 2, -1) ends at (0, 0,
    // -1). An object already under the card returned above and keeps its position.
    object->SetLocalPosition(Vec3(0, 0, depth));
}

void mgPair::OnEnable() {
    // Clickable looks the component up on first use, so this works whether or not OnFirstFrame has
    // run.
    if (const Ref<ClickableObject> clickable = Clickable()) {
        clickable->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
    }
}

void mgPair::OnDisable() {
    // Uses the cached reference, the one OnEnable registered with, and looks nothing up.
    if (self_clickable_object) {
        std::erase(self_clickable_object->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
    }
}

Ref<ClickableObject> mgPair::Clickable() {
    if (!self_clickable_object) self_clickable_object = Owner().GetComponent<ClickableObject>();
    return self_clickable_object;
}

Ref<SpriteRenderer> mgPair::Picture() const { return Owner().GetComponent<SpriteRenderer>(); }

const std::string& mgPair::SceneName() {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

// The key is the object's name within its scene: a card named Fish reads Fish_Completed. Cards of
// the same name in one scene therefore share their completion, and renaming a card loses it.
bool mgPair::IsCompleted() { return Profile::LoadLocalVar<bool>(Owner().Name() + "_Completed", SceneName()); }

void mgPair::SaveCompleted() { Profile::SaveLocalVar(Owner().Name() + "_Completed", true, SceneName()); }

bool mgPair::ClickedHandler(Ref<ClickableObject> /*obj*/) {
    OnItemClick.Raise(this);
    // Asked after the event, so a listener that leaves during the call no longer counts.
    return OnItemClick.HasListeners();
}

bool mgPair::IsSameItem(Ref<mgPair> other) const { return other && other->type == type; }

void mgPair::ListenClick(bool listen) {
    if (const Ref<ClickableObject> clickable = Clickable()) clickable->SetEnabled(listen);
}

void mgPair::SetPictureVisible(bool visible) {
    if (const Ref<SpriteRenderer> picture = Picture()) picture->SetEnabled(visible);
}

void mgPair::SetItemVisible(bool visible) {
    SetPictureVisible(visible);
    // The back is the opposite of the picture: one of them shows at a time.
    if (back_object) back_object->SetActive(!visible);
}

void mgPair::SetLocked(bool locked) {
    if (locked_object) locked_object->SetActive(locked);
    if (DisableRendereWhenLocked) SetPictureVisible(!locked);
}

void mgPair::SetTrigger(int id) {
    if (self_effect) self_effect->SetTrigger(id);
}

// --- The effects a card is lifted into ---

void mgPair::PlayAround(Ref<vxEffect> prefab) {
    current_animation =
        vxEffect::InstantiateEffect(prefab, &Owner(), /*bSetPosition=*/true, /*bWorldPositionStays=*/true);
}

void mgPair::PlaceItemToAnimator() {
    if (!current_animation) return;
    SceneObject& effect = current_animation->Owner();
    // Position and index are read while the card is still among its siblings; after the moves
    // below they would describe another place.
    const Vec3 at = Owner().Position();
    const int index = Owner().SiblingIndex();
    effect.SetParent(cache_parent, Keep::WorldPose);
    // The effect holds the card's place among its siblings, so that the card goes back where it stood.
    effect.SetSiblingIndex(index);
    effect.SetPosition(at);
    // The card hangs on the effect's place object when there is one, so that it moves with that
    // part, and otherwise on the effect itself.
    const Ref<SceneObject> holder = current_animation->place ? current_animation->place : Ref<SceneObject>(&effect);
    Owner().SetParent(holder, Keep::WorldPose);
}

void mgPair::ReturnItemFromAnimator() {
    if (Owner().Parent() != cache_parent) {
        // The index is read from the effect before the card rejoins the siblings. If the card
        // stood at 2, the effect holds 2 and the card takes 2 again; if no effect holds the place,
        // the index stays -1 and the order is not set.
        const bool held = current_animation && current_animation->Owner().Parent() == cache_parent;
        const int index = held ? current_animation->Owner().SiblingIndex() : -1;
        Owner().SetParent(cache_parent, Keep::WorldPose);
        if (index >= 0) Owner().SetSiblingIndex(index);
    }
    // Applied even when the card was not lifted, so a card does not keep a scale other than 1 past
    // this call.
    Owner().SetLocalScale(Vec3(1));
}

void mgPair::EndCurrentAnimation() {
    // The card must leave first, since it hangs under the effect that is destroyed next.
    ReturnItemFromAnimator();
    if (current_animation) Destroy(&current_animation->Owner());
    current_animation = nullptr;
}

void mgPair::ClearCurrentAnimation() {
    if (!current_animation) return;
    ReturnItemFromAnimator();
    // At once, so that the wait on it ends here and never finishes the stage it belonged to.
    DestroyNow(&current_animation->Owner());
    current_animation = nullptr;
    // The stage's own ending would have turned clicks on again, but it no longer runs.
    ListenClick(true);
}

void mgPair::DestroyOpenedAnimation() {
    if (current_opened_animation) Destroy(&current_opened_animation->Owner());
    current_opened_animation = nullptr;
}

// --- Stages ---

Wait mgPair::ShowItem(bool bAnimation) {
    SetItemVisible(true);
    if (!bAnimation) {
        // Without animation the card is open at once, and OnItemOpen is raised before this call
        // returns.
        OnOpen();
        return {};
    }
    SetTrigger(triggerSellect);
    if (effectOpenedPrefab) {
        // Lives past the opening: it stays until the card is closed or completed, which is why it
        // has a reference apart from current_animation.
        current_opened_animation = vxEffect::InstantiateEffect(effectOpenedPrefab, &Owner(), /*bSetPosition=*/true,
                                                               /*bWorldPositionStays=*/true);
        ListenClick(false);
    }
    if (effectOpenPrefab) {
        PlayAround(effectOpenPrefab);
        PlaceItemToAnimator();
        ListenClick(false);
        return current_animation->WaitForAnimation(Callback<>(this, &mgPair::OpenEnded));
    }
    // With no opening effect the card is made sure to be at home and clickable, even if the opened
    // effect above has just blocked clicks.
    ReturnItemFromAnimator();
    ListenClick(true);
    OnOpen();
    return {};
}

void mgPair::OpenEnded() {
    EndCurrentAnimation();
    ListenClick(true);
    OnOpen();
}

Wait mgPair::CloseItem(bool bAnimation) {
    // An animated close comes through here twice, at its start and again from its end by
    // CloseItem(false), so OnItemClose listeners must bear a second call for the same card.
    OnClose();
    DestroyOpenedAnimation();
    if (!bAnimation) {
        SetItemVisible(false);
        OnItemClosed();
        return {};
    }
    SetTrigger(triggerUnSellect);
    if (effectClosePrefab) {
        PlayAround(effectClosePrefab);
        PlaceItemToAnimator();
        ListenClick(false);
        return current_animation->WaitForAnimation(Callback<>(this, &mgPair::CloseEnded));
    }
    ReturnItemFromAnimator();
    ListenClick(true);
    return CloseItem(false);
}

void mgPair::CloseEnded() {
    EndCurrentAnimation();
    ListenClick(true);
    // The closing itself, picture off and back on, is left to the plain path, so both ways end
    // alike.
    CloseItem(false);
}

Wait mgPair::StartUnlockAnimation() {
    SetTrigger(triggerStart);
    if (!effectStartPrefab) {
        // Nothing to play: the card is ready at once, or a dealt card would stay locked for good.
        Unlock();
        return {};
    }
    PlayAround(effectStartPrefab);
    // Shown before the lift, so that the card still looks locked while the effect plays.
    if (locked_object) locked_object->SetActive(true);
    PlaceItemToAnimator();
    return current_animation->WaitForAnimation(Callback<>(this, &mgPair::UnlockEnded));
}

void mgPair::UnlockEnded() {
    EndCurrentAnimation();
    Unlock();
}

void mgPair::Unlock() {
    // Must come before the close: with DisableRendereWhenLocked it turns the picture on, and
    // CloseItem then hides it and shows the back.
    SetLocked(false);
    CloseItem(false);
    ListenClick(true);
    // Raised last, so that listeners find the card closed and clickable.
    OnItemReady.Raise(this);
}

Wait mgPair::ComleteItem() {
    OnBeforeCompleted();
    SetTrigger(triggerHide);
    DestroyOpenedAnimation();
    // Saved before the hide effect, so a scene left while it plays still finds the card completed
    // on return.
    SaveCompleted();
    if (!effectHidePrefab) {
        ReplaceByCompleteObject();
        OnCompleted();
        return {};
    }
    if (back_object) back_object->SetActive(false);
    PlayAround(effectHidePrefab);
    PlaceItemToAnimator();
    return current_animation->WaitForAnimation(Callback<>(this, &mgPair::CompleteEnded));
}

void mgPair::CompleteEnded() {
    EndCurrentAnimation();
    if (back_object) back_object->SetActive(false);
    // The replacement stands and the card is off before OnItemComplete is raised, in the same
    // order as without an effect.
    ReplaceByCompleteObject();
    OnCompleted();
}

void mgPair::ReplaceByCompleteObject() {
    // The replacement hangs under the card until now; it has to move out to the card's parent, or
    // it would vanish when the card is switched off below.
    if (complete_object) {
        // Right after the card, so that a reload, which replaces the cards in their order, finds the same board.
        complete_object->SetParent(Owner().Parent(), Keep::WorldPose);
        complete_object->SetSiblingIndex(Owner().SiblingIndex() + 1);
        complete_object->SetActive(true);
    }
    // Out of sight with the card; hidden all the same, so that the card reads alike after a reload.
    if (back_object) back_object->SetActive(false);
    Owner().SetActive(false);
}

void mgPair::OnBeforeCompleted() { OnBeforeItemComplete.Raise(this); }

void mgPair::OnCompleted() { OnItemComplete.Raise(this); }

void mgPair::OnOpen() { OnItemOpen.Raise(this); }

void mgPair::OnClose() { OnItemClose.Raise(this); }

} // namespace Minigames
