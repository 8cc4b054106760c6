/*
 * Turns a tap or a gamepad click into offers to handlers. Both ways meet in Click, which walks the
 * two shared lists and then the object's own two, gathering one answer. EmptyClick first checks
 * for itself whether the object may take a click, as no touch has led to it. Hit testing, hover
 * cursor and hint position adapt the base gesture object to the inverted zone and the clickable's
 * own settings.
 */
#include "AdvEngine/VXEngine/Input/ClickableObject.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/Cursor.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Collider3D.h"

ENGINE_TYPE(VX::ClickableObject, VX::GestureObjectBase, inverseHitZone_, cursor_, bAutomaticClick,
            bAutomaticClickOnTouchScreen, AllowClickByDragableItem, HintOffset, EmptyClick);

namespace VX {

namespace {

struct ClickBroadcasts {
    std::vector<Ref<IClickableObjectClickHandler>> plain;
    std::vector<Ref<IClickableObjectClickAdvanced>> advanced;
};

RunStatic<ClickBroadcasts> broadcasts;

/// Offers the click to each handler of the list, or-ing their answers. A handler that fails, or that changes the list
/// being walked, ends the walk quietly: false is answered then, so that the caller stops too.
template <class Handler, class Offer>
bool OfferAll(const std::vector<Ref<Handler>>& handlers, bool& consumed, Offer offer) {
    // The size at the start is the reference for spotting a changed list; an answer given before
    // the change still counts.
    const size_t count = handlers.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, not referenced: a handler that grows the list may move its elements while its
        // own call is still running.
        const Ref<Handler> handler = handlers[i];
        if (!handler) continue;
        try {
            // The offer stands left of the || so that it runs even when the click is already
            // consumed.
            consumed = offer(*handler) || consumed;
        } catch (...) {
            return false;
        }
        if (handlers.size() != count) return false;
    }
    return true;
}

} // namespace

std::vector<Ref<IClickableObjectClickHandler>>& ClickableObject::OnClickedBroadcast() { return broadcasts->plain; }

std::vector<Ref<IClickableObjectClickAdvanced>>& ClickableObject::OnClickAdvancedBroadcast() {
    return broadcasts->advanced;
}

bool ClickableObject::Click(Vec3 position) {
    // The automatic flags only preset the answer; the handlers are still offered the click.
    bool consumed = bAutomaticClick;
    const Ref<vxInputManager> input = vxInputManager::Instance();
    if (input && input->IsTouchActive()) consumed = consumed || bAutomaticClickOnTouchScreen;
    const Ref<ClickableObject> self(this);
    // The && chain skips the remaining lists and the icon once a walk breaks off, but consumed
    // keeps what was gathered. If the first handler answers true and the second throws, Click
    // still returns true.
    const bool walked =
        OfferAll(OnClickedBroadcast(), consumed, [&](auto& handler) { return handler.ClickedHandler(self); }) &&
        OfferAll(OnClickAdvancedBroadcast(), consumed,
                 [&](auto& handler) { return handler.ClickHandlerAdvanced(self, position); }) &&
        OfferAll(OnClickedHandlers, consumed, [&](auto& handler) { return handler.ClickedHandler(self); }) &&
        OfferAll(OnClickHandlerAdvanced, consumed,
                 [&](auto& handler) { return handler.ClickHandlerAdvanced(self, position); });
    if (walked) NotifyZoneIcon();
    return consumed;
}

void ClickableObject::GetClickAction() { EmptyClick(); }

void ClickableObject::EmptyClick() {
    const Ref<GameManager> game = GameManager::Instance();
    if (game && game->IsGameplayLocked()) return;
    if (!InteractionLocker::IsObjectAllowed(&Owner())) return;
    // An object that allows disabled zones skips the zone check altogether.
    if (!AllowTouchDisabledZones() && !IsInAllowedZone()) return;
    if (!WorkOnPause() && vxApplication::IsPaused()) return;
    if (!IsButtonActive()) return;
    // There is no touch to report, so advanced handlers get the zero vector as position.
    Click(Vec3(0));
}

bool ClickableObject::IsButtonActive() const {
    const Ref<Adv::advActionMB> zone = Owner().GetComponent<Adv::advActionMB>();
    // An object without an action component, or whose component holds no action, counts as active.
    if (!zone || !zone->Action()) return true;
    return zone->Action()->CanExecute() && zone->IsActiveAndEnabled();
}

// The clickable's own cursor takes the place of the base's over-cursor.
void ClickableObject::ProcessZoneOver(bool over) {
    if (!over) {
        // Only entering is replaced; leaving goes to the base, which ends the hover.
        GestureObjectBase::ProcessZoneOver(false);
        return;
    }
    ShowOverCursor(cursor_);
}

// Inverted, the object is hit by every touch outside its colliders and missed inside them.
bool ClickableObject::HitTest(Vec2 position, float radius, float& distance, bool& inside) {
    // The base test runs even when inverted, since its result is what gets negated; inside keeps
    // the value the base gave it.
    const bool hit = GestureObjectBase::HitTest(position, radius, distance, inside);
    if (!inverseHitZone_) return hit;
    distance = 0;
    return !hit;
}

bool ClickableObject::IsInAllowedZone() const {
    const Ref<GestureManager> manager = GestureManager::IfExists();
    // Without a gesture manager there are no zones to obey, so the object counts as allowed.
    return !manager || manager->IsTouchInAllowZone(Ref<SceneObject>(&Owner()));
}

void ClickableObject::NotifyZoneIcon() {
    if (const Ref<GamepadZoneIcon> icon = GamepadIcon()) icon->OnButtonClick();
}

// Tries the most specific source first: the authored hint point, a 2D collider, a 3D collider,
// then the object's position. HintOffset is not added to an authored hint point, nor for a target
// without a gesture object.
Vec3 ClickableObject::GetHintPosition(Ref<SceneObject> target) {
    if (!target) return Vec3(0);
    const Ref<GestureObjectBase> gesture = target->GetComponent<GestureObjectBase>();
    if (!gesture) return target->Position();
    if (const Ref<SceneObject> hintPoint = gesture->HintPoint()) return hintPoint->Position();
    const Ref<ClickableObject> clickable = gesture.As<ClickableObject>();
    const Vec3 offset = clickable ? clickable->HintOffset : Vec3(0);
    Ref<Collider2D> flat = gesture->GetCollider2D();
    if (!flat) flat = target->GetComponent<Collider2D>();
    if (flat) {
        const Bounds bounds = flat->WorldBounds();
        if (clickable && clickable->InverseHitZone()) {
            // The inside of an inverted zone is a miss, so the hint aims 10 units beyond the upper
            // corner: a maximum of (100, 50) gives (110, 60) before the offset.
            return Vec3(bounds.max.x + 10, bounds.max.y + 10, bounds.max.z) + offset;
        }
        return bounds.Center() + offset;
    }
    Ref<Collider3D> solid = gesture->GetCollider3D();
    if (!solid) solid = target->GetComponent<Collider3D>();
    if (solid) return solid->WorldBounds().Center() + offset;
    return target->Position() + offset;
}

} // namespace VX
