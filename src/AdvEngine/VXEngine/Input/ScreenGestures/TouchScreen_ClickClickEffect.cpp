/*
 * Turns the start and end of a tap-take into position tweens, highlight copies and a name label.
 * The live component registers itself in a run-wide static, through which callers reach it. The
 * start and end methods come in two overloads, one for the draggable and one for its inventory
 * place, and each side keeps its own highlight. A start replaces the highlight left by the start
 * before it.
 */
#include "AdvEngine/VXEngine/Input/ScreenGestures/TouchScreen_ClickClickEffect.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemPlace.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "Engine/Motion/Tween.h"

ENGINE_TYPE(VX::TouchScreen_ClickClickEffect, Engine::Component, HighlightItem, HighlightItemPrefab,
            InventoryItemMoveUp, HighlightInventoryPlace, HighlightPlacePrefab, ShowItemName);

namespace VX {

namespace {

RunStatic<Ref<TouchScreen_ClickClickEffect>> effect;

constexpr float kLift = 50;
constexpr float kLiftSeconds = 0.5f;
constexpr float kNameSeconds = 2.5f;

// Takes the field itself by reference, so that no handle to the destroyed object stays behind. An
// empty field is fine.
void DestroyHighlight(Ref<SceneObject>& highlight) {
    if (highlight) Destroy(highlight);
    highlight = nullptr;
}

} // namespace

Ref<TouchScreen_ClickClickEffect> TouchScreen_ClickClickEffect::Get() { return *effect; }

void TouchScreen_ClickClickEffect::OnCreate() { *effect = this; }

void TouchScreen_ClickClickEffect::OnDestroy() {
    // Cleared only if it still points here: when a newer component has registered meanwhile,
    // destroying the older one must not unregister it.
    if (*effect == Ref<TouchScreen_ClickClickEffect>(this)) *effect = nullptr;
}

Ref<SceneObject> TouchScreen_ClickClickEffect::MakeHighlight(Ref<SceneObject> prefab, SceneObject& parent) {
    const Ref<SceneObject> highlight = Instantiate(prefab, &parent);
    if (!highlight) return nullptr;
    highlight->SetLocalScale(prefab->LocalScale());
    highlight->SetLocalPosition(prefab->LocalPosition());
    // The templates may wait switched off inside the feedback's own object.
    highlight->SetActive(true);
    return highlight;
}

void TouchScreen_ClickClickEffect::EffectAtDragStart(Ref<DragableObject> dragable) {
    Log::Info(">>>>> ##0 [TouchScreen_ClickClickEffect.EffectAtDragStart(" +
              (dragable ? dragable->Owner().Name() : std::string("null")) + ")]");
    if (!dragable) return;
    // An inventory item ends here even when raising is switched off, so it never gets the scene
    // object's highlight.
    if (dragable->Owner().GetComponent<Adv::advInventoryItemVisual>()) {
        if (!InventoryItemMoveUp) return;
        Log::Info(">>>>> ##0 [TouchScreen_ClickClickEffect.EffectAtDragStart( ... )]");
        const Vec3 at = dragable->Owner().LocalPosition();
        // The lift is the target height itself, not an addition to the current one: an item at y 0
        // or at y 30 ends at 50, and taking it twice does not raise it further.
        Tweens::Move(&dragable->Owner(), Vec3(at.x, kLift, at.z), kLiftSeconds, Space::Local);
        return;
    }
    if (!HighlightItem || !HighlightItemPrefab) return;
    DestroyHighlight(itemHighlight_);
    itemHighlight_ = MakeHighlight(HighlightItemPrefab, dragable->Owner());
}

void TouchScreen_ClickClickEffect::EffectAtDragEnd(Ref<DragableObject> /*dragable*/) {
    if (HighlightItem) DestroyHighlight(itemHighlight_);
}

void TouchScreen_ClickClickEffect::EffectAtDragStart(Ref<Adv::advInventoryItemPlace> place) {
    if (!place) return;
    if (InventoryItemMoveUp && place->DisplayName) {
        const Vec3 at = place->DisplayName->LocalPosition();
        // Measured from the label's stored rest height, not from where it is now. With a rest
        // height of 20 the target is 70, even if the label is already halfway up.
        Tweens::Move(place->DisplayName, Vec3(at.x, place->StartYPosDisplayName + kLift, at.z), kLiftSeconds,
                     Space::Local);
    }
    if (HighlightInventoryPlace && HighlightPlacePrefab) {
        DestroyHighlight(placeHighlight_);
        placeHighlight_ = MakeHighlight(HighlightPlacePrefab, place->Owner());
    }
    if (ShowItemName) {
        place->ShowItemName();
    } else {
        place->ShowItemName(kNameSeconds);
    }
}

void TouchScreen_ClickClickEffect::EffectAtDragEnd(Ref<Adv::advInventoryItemPlace> place) {
    if (!place) return;
    if (InventoryItemMoveUp && place->DisplayName) {
        // The tween has to end before the height is reset. On a release within the half second of
        // the lift, a tween still running would pull the label up again.
        Tweens::Complete(place->DisplayName);
        const Vec3 at = place->DisplayName->LocalPosition();
        place->DisplayName->SetLocalPosition(Vec3(at.x, place->StartYPosDisplayName, at.z));
    }
    if (HighlightInventoryPlace && placeHighlight_) DestroyHighlight(placeHighlight_);
    place->HideItemName();
}

} // namespace VX
