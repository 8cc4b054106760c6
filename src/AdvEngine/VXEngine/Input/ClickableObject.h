#pragma once

#include "AdvEngine/VXEngine/Input/Gamepad/IClickHandler.h"
#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

#include <vector>

namespace VX {

class ClickableObject;
class Cursor;

/// Takes the taps of clickables; true when it consumed the tap.
class IClickableObjectClickHandler {
public:
    virtual ~IClickableObjectClickHandler() = default;
    virtual bool ClickedHandler(Ref<ClickableObject> obj) = 0;
};

/// Takes the taps of clickables with the tap's screen position; true when it consumed the tap.
class IClickableObjectClickAdvanced {
public:
    virtual ~IClickableObjectClickAdvanced() = default;
    virtual bool ClickHandlerAdvanced(Ref<ClickableObject> obj, Vec3 position) = 0;
};

/// The gesture object that reacts to a tap. It decides nothing itself: it offers each click to every handler of the
/// static and per-object lists, and answers whether any of them consumed it.
class ClickableObject : public GestureObjectBase, public IClickHandler {
public:
    /// Offered every click of every clickable, before the per-object handlers.
    static std::vector<Ref<IClickableObjectClickHandler>>& OnClickedBroadcast();
    static std::vector<Ref<IClickableObjectClickAdvanced>>& OnClickAdvancedBroadcast();
    /// This object's handlers; registrants remove themselves when disabled or destroyed.
    std::vector<Ref<IClickableObjectClickHandler>> OnClickedHandlers;
    std::vector<Ref<IClickableObjectClickAdvanced>> OnClickHandlerAdvanced;

    /// Every click counts as consumed.
    bool bAutomaticClick = false;
    /// Every click counts as consumed while touch is the input method.
    bool bAutomaticClickOnTouchScreen = false;
    /// Taps still reach the object while a finger carries something.
    bool AllowClickByDragableItem = false;
    /// World offset added to the collider- or position-based hint point.
    Vec3 HintOffset{0, 0, 0};

    /// Hit by every touch outside its colliders, missed inside them.
    bool InverseHitZone() const { return inverseHitZone_; }
    void SetInverseHitZone(bool inverse) { inverseHitZone_ = inverse; }
    /// Shown while the pointer is over the object.
    Ref<Cursor> GetCursor() const { return cursor_; }
    void SetCursor(Ref<Cursor> cursor) { cursor_ = cursor; }

    /// Offers the click at a screen position to every handler, all of them; true when any consumed it.
    virtual bool Click(Vec3 position);
    /// A click without a touch, as the gamepad's direct click makes it, when the game lets this object take one.
    void EmptyClick();
    /// The gamepad's direct click.
    void GetClickAction() override;
    /// No adventure action on the object, or one that may run now on an active zone.
    bool IsButtonActive() const;

    /// Where hints and automatic play aim at `target`.
    static Vec3 GetHintPosition(Ref<SceneObject> target);

    /// Inverted by InverseHitZone: every touch outside the colliders hits, at distance 0.
    bool HitTest(Vec2 position, float radius, float& distance, bool& inside) override;
    using GestureObjectBase::HitTest;

protected:
    void ProcessZoneOver(bool over) override;

private:
    /// The object lies where touches are allowed.
    bool IsInAllowedZone() const;
    /// The zone icon, if any, shows its press.
    void NotifyZoneIcon();

    bool inverseHitZone_ = false;
    Ref<Cursor> cursor_;
};

} // namespace VX
