#pragma once

#include "AdvEngine/Game.h"

#include <memory>
#include <vector>

namespace Engine {
class Camera;
class Collider2D;
class Collider3D;
} // namespace Engine

namespace VX {

class Cursor;
class GamepadZoneIcon;
class GestureObjectBase;
class HitTester;

/// Takes over the hover reaction of gesture objects: true when it has dealt with the change and the object's own
/// reaction must not run.
class IZoneOverHandler {
public:
    virtual bool ZoneOver(Ref<GestureObjectBase> object, bool over) = 0;

protected:
    ~IZoneOverHandler() = default;
};

/// Base of every object that reacts to touch, mouse or the gamepad cursor: a priority, a hit test of a screen point
/// with a touch radius against its colliders, a hover reaction, and registration with the gesture manager while
/// enabled. The manager orders the objects under a touch by what these tests answer.
class GestureObjectBase : public Component {
public:
    /// Hover handlers of every gesture object, asked after the object's own.
    static std::vector<Ref<IZoneOverHandler>>& OnZoneOverBroadcast();
    /// Hover handlers of this object.
    std::vector<Ref<IZoneOverHandler>> OnZoneOverHandlers;

    /// Higher wins when several objects lie under a touch.
    int32_t Priority() const { return priority_; }
    void SetPriority(int32_t priority);
    /// With 3D colliders: hit only where nothing else of the physics scene lies in front.
    bool IgnorePriority() const { return ignorePriority_; }
    void SetIgnorePriority(bool ignore);
    /// Keeps reacting inside disabling zones and outside allowing ones; only a strong disabling zone still blocks it.
    bool AllowTouchDisabledZones() const { return allowTouchDisabledZones_; }
    void SetAllowTouchDisabledZones(bool allow) { allowTouchDisabledZones_ = allow; }
    /// Shown while the pointer hovers the object.
    Ref<Cursor> OverCursor() const { return overCursor_; }
    void SetOverCursor(Ref<Cursor> cursor) { overCursor_ = cursor; }
    /// Whose colliders are tested; none means this object.
    Ref<SceneObject> HitTestObject() const { return hitTestObject_; }
    void SetHitTestObject(Ref<SceneObject> object) { hitTestObject_ = object; }
    /// Stays selectable while the application or its scene is paused.
    bool WorkOnPause() const { return workOnPause_; }
    void SetWorkOnPause(bool work) { workOnPause_ = work; }
    Ref<GamepadZoneIcon> GamepadIcon() const { return gamepadIcon_; }
    /// Every hit test answers hit, at distance 0 and not inside, and no hit tester is built.
    bool DontCheckHit() const { return dontCheskHit_; }
    void SetDontCheckHit(bool dontCheck) { dontCheskHit_ = dontCheck; }
    /// The camera of the hit test; none means the one that draws the tested object.
    Ref<Camera> ObjectCamera() const { return objectCamera_; }
    void SetObjectCamera(Ref<Camera> camera) { objectCamera_ = camera; }
    /// The pointer hovers the object.
    bool IsOver() const { return isOver_; }
    /// The sort key of the manager's last selection: lower comes first.
    float SortParam() const { return sortParam_; }
    void SetSortParam(float sortParam) { sortParam_ = sortParam; }
    /// Where hints point.
    Ref<SceneObject> HintPoint() const { return hintPoint_; }
    void SetHintPoint(Ref<SceneObject> point);

    /// Tint the object's sprites with HighlightColor while hovered.
    bool OverHighlight = false;
    Rgba HighlightColor{1, 0, 0, 1};
    /// Register with the gesture manager while enabled; objects driven only by other code clear it.
    bool CanManage = true;

    virtual bool HitTest(Vec2 position, float radius);
    /// `distance` is in world units of the object's camera, to the centre of the collider's bounds.
    virtual bool HitTest(Vec2 position, float radius, float& distance, bool& inside);
    /// Whether `other` lies on this object (drops).
    virtual bool HitTest(Ref<SceneObject> other);

    /// Hover begins or ends: handlers first, then the object's own reaction.
    void ZoneOver(bool over);
    /// Tints every sprite below the object, inactive ones too, or makes them opaque white again.
    void Highlight(bool over);
    /// Builds the hit tester now, for tools that test an object before its first frame.
    void InitializeHitTester();
    Ref<Collider3D> GetCollider3D() const;
    Ref<Collider2D> GetCollider2D() const;

protected:
    GestureObjectBase();
    ~GestureObjectBase() override;

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    /// The default hover reaction: the over-cursor, or the gamepad's zone icon.
    virtual void ProcessZoneOver(bool over);
    /// Shows `cursor` as the pointer, or with the gamepad on, its zone icon at this object.
    void ShowOverCursor(Ref<Cursor> cursor);
    /// Drops the gamepad zone icon, if there is one.
    void DestroyGamepadIcon();

private:
    void BuildHitTester();

    int32_t priority_ = 0;
    bool ignorePriority_ = false;
    bool allowTouchDisabledZones_ = false;
    Ref<Cursor> overCursor_;
    Ref<SceneObject> hitTestObject_;
    bool workOnPause_ = false;
    std::unique_ptr<HitTester> hitTester_;
    Ref<GamepadZoneIcon> gamepadIcon_;
    bool dontCheskHit_ = false;
    Ref<Camera> objectCamera_;
    bool isOver_ = false;
    float sortParam_ = 0;
    Ref<SceneObject> hintPoint_;
};

} // namespace VX
