/*
 * Gives scene objects their common part in gestures: registration, hit testing and the reaction to
 * hover. Enabling an object adds it to the gesture manager if CanManage is set, and its first
 * frame builds the hit tester that the HitTest calls go through. When the manager moves the hover,
 * ZoneOver asks the object's own handlers, then the shared ones, and falls back to the cursor or
 * gamepad icon and the highlight if none handled it. Setters that affect selection mark the
 * manager's list dirty.
 */
#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

#include "AdvEngine/VXEngine/Input/Cursor.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadClickSystem.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIconSystem.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/HitTester.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Collider3D.h"

ENGINE_TYPE(VX::GestureObjectBase, Engine::Component, priority_, ignorePriority_, allowTouchDisabledZones_, overCursor_,
            hitTestObject_, workOnPause_, dontCheskHit_, objectCamera_, OverHighlight, HighlightColor, hintPoint_,
            CanManage);

namespace VX {

namespace {

RunStatic<std::vector<Ref<IZoneOverHandler>>> zoneOverBroadcast;

void MarkManagerDirty() {
    if (const Ref<GestureManager> manager = GestureManager::IfExists()) manager->MarkGestureObjectsDirty();
}

/// Every handler is asked; a failure ends the walk quietly.
bool AskZoneOverHandlers(const std::vector<Ref<IZoneOverHandler>>& handlers, Ref<GestureObjectBase> object, bool over) {
    bool handled = false;
    try {
        // Iterates over a copy, so a handler may remove itself or others from the list during the
        // call.
        for (const Ref<IZoneOverHandler>& handler : std::vector(handlers)) {
            // The call stands before the "or", so a handler is asked even after an earlier one has
            // answered true. Swapping the two sides would skip it.
            if (IZoneOverHandler* live = handler.Get()) handled = live->ZoneOver(object, over) || handled;
        }
    } catch (const std::exception&) {
    }
    return handled;
}

} // namespace

GestureObjectBase::GestureObjectBase() = default;
GestureObjectBase::~GestureObjectBase() = default;

// One list shared by all gesture objects; its handlers hear of hovers that the object's own
// handlers left unhandled.
std::vector<Ref<IZoneOverHandler>>& GestureObjectBase::OnZoneOverBroadcast() { return *zoneOverBroadcast; }

void GestureObjectBase::SetPriority(int32_t priority) {
    priority_ = priority;
    MarkManagerDirty();
}

void GestureObjectBase::SetIgnorePriority(bool ignore) {
    ignorePriority_ = ignore;
    MarkManagerDirty();
}

void GestureObjectBase::SetHintPoint(Ref<SceneObject> point) {
    hintPoint_ = point;
    MarkManagerDirty();
}

bool GestureObjectBase::HitTest(Vec2 position, float radius) {
    float distance = 0;
    bool inside = false;
    return HitTest(position, radius, distance, inside);
}

bool GestureObjectBase::HitTest(Vec2 position, float radius, float& distance, bool& inside) {
    // Both results are set before the early returns, so callers that sort by them get 0 and false
    // when no tester has run.
    distance = 0;
    inside = false;
    // With this flag the object counts as hit at any position, and no hit tester is built for it.
    if (dontCheskHit_) return true;
    // Before the first frame or a call to InitializeHitTester there is no tester, and the object
    // cannot be hit.
    if (!hitTester_) return false;
    return hitTester_->HitTest(position, radius, distance, inside);
}

bool GestureObjectBase::HitTest(Ref<SceneObject> other) {
    if (dontCheskHit_) return true;
    if (!hitTester_ || !other) return false;
    return hitTester_->HitTest(other);
}

void GestureObjectBase::ZoneOver(bool over) {
    // The state is stored before any handler is asked, so it is right even when one of them takes
    // over and the default reaction is skipped.
    isOver_ = over;
    if (AskZoneOverHandlers(OnZoneOverHandlers, this, over)) return;
    if (AskZoneOverHandlers(OnZoneOverBroadcast(), this, over)) return;
    ProcessZoneOver(over);
    if (OverHighlight) Highlight(over);
}

void GestureObjectBase::ProcessZoneOver(bool over) {
    if (over) {
        ShowOverCursor(overCursor_);
        return;
    }
    // At quit the cursor may already be gone, and must not be made again.
    if (!App::IsShuttingDown()) {
        if (const Ref<PlayerCursor> cursor = PlayerCursor::Instance()) cursor->ResetCursor();
    }
    DestroyGamepadIcon();
}

void GestureObjectBase::ShowOverCursor(Ref<Cursor> cursor) {
    if (!cursor || App::IsShuttingDown()) return;
    const Ref<GamepadManager> gamepad = GamepadManager::Instance();
    if (!gamepad || !gamepad->IsGamepadEnabled()) {
        if (const Ref<PlayerCursor> pointer = PlayerCursor::Instance()) pointer->SetCursor(cursor);
        return;
    }
    // With a gamepad the hover shows an icon at the zone instead of changing the pointer. The icon
    // is remembered so that DestroyGamepadIcon can remove it when the hover ends.
    if (cursor->GamepadIcon()) gamepadIcon_ = GamepadZoneIcon::Create(cursor->GamepadIcon(), &Owner(), Vec3(0));
}

void GestureObjectBase::DestroyGamepadIcon() {
    if (const Ref<GamepadZoneIcon> icon = std::exchange(gamepadIcon_, nullptr)) Destroy(&icon->Owner());
}

void GestureObjectBase::Highlight(bool over) {
    // Leaving sets plain white rather than an earlier colour, so a sprite tinted by other means
    // loses its tint. Inactive children are coloured too, and so do not show a stale highlight
    // when they are switched on.
    const Rgba color = over ? HighlightColor : Rgba::White();
    for (const Ref<SpriteRenderer>& sprite : Owner().GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        sprite->SetColor(color);
    }
}

void GestureObjectBase::BuildHitTester() {
    // The area tested can belong to another object; without hitTestObject_ it is the object's own.
    const Ref<SceneObject> tested = hitTestObject_ ? hitTestObject_ : Ref<SceneObject>(&Owner());
    hitTester_ = std::make_unique<HitTester>(tested, this, objectCamera_);
}

void GestureObjectBase::InitializeHitTester() {
    // For callers that need hit tests before the first frame. It keeps an existing tester, whereas
    // OnFirstFrame builds a new one regardless.
    if (dontCheskHit_ || hitTester_) return;
    BuildHitTester();
}

Ref<Collider3D> GestureObjectBase::GetCollider3D() const { return hitTester_ ? hitTester_->MyCollider3D() : nullptr; }

Ref<Collider2D> GestureObjectBase::GetCollider2D() const { return hitTester_ ? hitTester_->MyCollider2D() : nullptr; }

void GestureObjectBase::OnEnable() {
    GamepadIconSystem::AddGesture(this);
    // Objects that are not managed are still known to the gamepad icons, but the gesture manager
    // does not get them from here.
    if (!CanManage) return;
    if (const Ref<GestureManager> manager = GestureManager::Instance()) manager->AddGestureObject(this);
}

void GestureObjectBase::OnFirstFrame() {
    if (!dontCheskHit_) BuildHitTester();
}

// Removal does not depend on CanManage, so an object whose flag was turned off while it was
// enabled does not stay in the manager's list.
void GestureObjectBase::OnDisable() {
    GamepadIconSystem::RemoveGesture(this);
    GamepadClickSystem::RemoveGesture(this);
    // Whatever CanManage says.
    if (const Ref<GestureManager> manager = GestureManager::IfExists()) manager->RemoveGestureObject(this);
    // No hover end may come once the object has left the manager, so the highlight is taken off
    // here.
    if (OverHighlight) Highlight(false);
}

} // namespace VX
