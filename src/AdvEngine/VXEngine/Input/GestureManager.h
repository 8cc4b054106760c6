#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <map>
#include <vector>

namespace VX {

class AllowTouchZone;
class ClickableTimeObject;
class DisableTouchZone;
class DragableObject;
class DropZone;
class GestureBaseModule;
class GestureObjectBase;
class GestureParams;
class LongTouchObject;
class RotateObject;
class TouchGestureSource;
class ZoomableObject;

/// Turns the touch hub's events into actions on gesture objects. It selects the objects under a touch (zones, pause,
/// hit test with the touch radius, kind), orders them by distance - priority x 10000, a further 100000000 ahead when
/// the touch lies inside, and hands each gesture to the first object that takes it. It also owns which finger drags
/// or turns what, drops on drop zones, long touches, the pinch zoom, the wheel and the hover.
class GestureManager : public SingletonMB<GestureManager> {
public:
    /// Shows or hides a carried object's picture.
    static void SetDrawn(Ref<SceneObject> object, bool drawn);
    /// Which kind of object a selection keeps; a kind includes the classes derived from it.
    enum class ObjectSelectType : int32_t { none = 0, zoomable = 1, dragable = 2, longtouch = 3, longclick = 4 };

    using DropHandler = Callback<Ref<DropZone>, Ref<DragableObject>>;

    /// The drop point that tests zones against the dragged object itself.
    static constexpr Vec3 NoDropPoint{-1000, -1000, -1000};
    /// Raised when an inventory item is dropped where no zone takes it.
    static inline StaticEvent<Ref<DropZone>, Ref<DragableObject>> OnWrongUse;

    /// The manager when it exists; unlike Instance, never makes one.
    static Ref<GestureManager> IfExists();

    Ref<TouchGestureSource> touchBase;
    Ref<GestureParams> Params;
    /// Where the last accepted tap was, in screen pixels (z 0).
    Vec3 LastClickPosition{0, 0, 0};
    /// Drags may start; off while a pinch zoom runs.
    bool bDragEnabled = true;

    // Registration.
    void AddGestureObject(Ref<GestureObjectBase> object);
    /// A hovered object is told first that the pointer left it; its drag ends with a drop attempt.
    void RemoveGestureObject(Ref<GestureObjectBase> object);
    /// The registered objects, highest priority first once the frame has re-sorted them.
    const std::vector<Ref<GestureObjectBase>>& GestureObjects() const { return gestureObjects_; }
    /// Re-sort the objects at the end of the frame.
    void MarkGestureObjectsDirty() { gestureObjectsListIsDirty_ = true; }
    void AddAllowTouchZone(Ref<AllowTouchZone> zone);
    void RemoveAllowTouchZone(Ref<AllowTouchZone> zone);
    void AddDisabledZone(Ref<DisableTouchZone> zone);
    void RemoveDisabledZone(Ref<DisableTouchZone> zone);
    void AddDropZone(Ref<DropZone> zone);
    void RemoveDropZone(Ref<DropZone> zone);
    void MarkDropZonesDirty() { dropZonesListIsDirty_ = true; }
    void AddMouseWheelScrollObject(Ref<GestureObjectBase> object);
    void RemoveMouseWheelScrollObject(Ref<GestureObjectBase> object);
    void AddLongTouchObject(Ref<LongTouchObject> object, int finger);
    void RemoveCurrentLongTouchObject(int finger);

    // Selection.
    /// The objects under the screen point that may take a gesture of that kind, best first.
    std::vector<Ref<GestureObjectBase>> SelectObjects(Vec2 position, ObjectSelectType type);
    /// The same into `selected`, keeping its capacity, for the hover test made every frame.
    void SelectObjects(Vec2 position, ObjectSelectType type, std::vector<Ref<GestureObjectBase>>& selected);
    /// The sort key: distance - priority x 10000 (a 64-bit product), less 100000000 when inside.
    static float SortKey(float distance, int32_t priority, bool inside);
    float GetTouchRadius() const;
    float GetDragOffsetInScreen() const;
    static GestureBaseModule& GetPlatformModule();

    // Zones.
    /// Whether the point lies in a disabling zone; `strong` is that of the first such zone.
    bool IsTouchInDisabledZones(Vec2 position, bool& strong);
    bool IsTouchInAllowZone(Vec2 position);
    /// True with no allowing zone at all, else whether one sits on `object`.
    bool IsTouchInAllowZone(Ref<SceneObject> object) const;

    // Click lock.
    bool LockedClick() const { return lockedClick_; }
    /// The last call decides, whatever other lockers hold.
    void SetLock(bool locked, Ref<Object> locker);
    /// With delay, the lock changes in the next frame, so taps of this frame still see the old state.
    void LockClicks(bool locked, Ref<Object> locker, bool withDelay);

    void CaptureTouch(int finger);
    void UncaptureTouch(int finger);
    bool IsTouchCaptured(int /*finger*/) const { return false; }

    // Drags, turns and drops.
    bool DragStart(Ref<DragableObject> object, int finger, Vec2 position, Vec2 startPosition, bool clickClick,
                   bool manual);
    /// Ends the finger's drag: offers the drop to the zones when `dropOnZone`, at `dropPosition` if given.
    void DragEnd(Ref<DragableObject> object, int finger, bool dropOnZone, std::optional<Vec2> dropPosition = {});
    /// The same for whichever finger holds the object; nothing when none does.
    void DragEnd(Ref<DragableObject> object, bool dropOnZone);
    bool RotateStart(Ref<RotateObject> object, int finger, Vec2 position, bool clickClick);
    void RotateEnd(Ref<RotateObject> object, int finger);
    /// Offers the drop to the zones under the point, or under the object at NoDropPoint; true when one took it.
    bool TryDropOnZone(Ref<DragableObject> object, Vec3 dropPoint);
    /// Ends every captured drag without a drop and forgets all captures.
    void UncaptureAllObjects();
    void AddCapturedObject(Ref<GestureObjectBase> object, int finger);
    void RemoveCapturedObject(int finger);
    int GetCapturedCount() const { return static_cast<int>(capturedObjects_.size()); }
    Ref<GestureObjectBase> GetCapturedObject(int finger) const;
    bool GetCapturedIsClickClick() const { return GetCapturedClickClick() != nullptr; }
    /// The first captured drag carried by tap-to-take.
    Ref<DragableObject> GetCapturedClickClick() const;
    bool IsObjectCaptured(Ref<GestureObjectBase> object) const;
    /// Some draggable of that object name is being dragged.
    bool IsObjectCaptured(std::string_view name) const;
    /// The hint text for an item that does not fit, and the effect at the zone when there is one.
    static void ShowWrongItemHint(Ref<SceneObject> zone);

    // Pinch and hover.
    Ref<ZoomableObject> ZoomObject() const { return zoomObject_; }
    void SetZoomObject(Ref<ZoomableObject> object) { zoomObject_ = object; }
    /// The hovered object, if any.
    Ref<GestureObjectBase> OverZone() const { return overZone_; }
    void UpdateMouseOver();
    /// Makes `object` the hovered one, telling the old one first that the pointer left it.
    void SetOverZone(Ref<GestureObjectBase> object);
    /// Clears the hover, telling the hovered object that the pointer left it.
    void ResetMouseOver();

    // The hub's events; public so that tools and tests may feed them directly.
    void OnTouchStart(Vec2 startPosition, Vec2 position, int finger);
    void OnSimpleTouch(Vec2 startPosition, Vec2 position, int finger);
    void OnTouchDown(Vec2 startPosition, Vec2 position, int finger);
    void OnTouchUp(Vec2 startPosition, Vec2 position, int finger);
    void OnTouchMoveStart(Vec2 startPosition, Vec2 position, int finger);
    void OnTouchMove(Vec2 startPosition, Vec2 position, int finger);
    void OnTouchMoveEnd(Vec2 startPosition, Vec2 position, int finger);
    void OnLongTouchStart(Vec2 startPosition, Vec2 position, int finger);
    void OnLongTouchEnd(Vec2 startPosition, Vec2 position, int finger);
    void OnTouchStart2Fingers(Vec2 startPosition, Vec2 position);
    void OnTouchCancel2Fingers(Vec2 startPosition, Vec2 position);
    void OnPinchIn(float pinchDelta, Vec2 startPosition, Vec2 position);
    void OnPinchOut(float pinchDelta, Vec2 startPosition, Vec2 position);
    void OnPinchEnd(Vec2 startPosition, Vec2 position);
    void OnMouseWheelScroll(float delta);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void LoadGestureResource();
    void SubscribeHub(bool subscribe);
    void HandleFocus(bool focused);
    void HandleCursorHide(bool hidden);
    void HandleLockGameplay(bool locked);
    static bool IsGameplayLocked();
    /// Touch is the input method and the finger is not the first.
    static bool IsExtraFinger(int finger);
    static bool IsTouchActive();
    static bool IsPointerOrGamepadActive();
    Routine DelayedLock(bool locked, Ref<Object> locker);

    bool CheckBeforeDrag(Ref<DragableObject> object, bool clickClick);
    bool IsDragContinue(Ref<DragableObject> object) const;
    Vec3 DropPoint(Ref<DragableObject> object, std::optional<Vec2> dropPosition) const;
    void WrongUse(const std::vector<Ref<DropZone>>& candidates, Ref<DragableObject> object);
    /// Tries a drag or a turn of each object under the point, the first success ending the search.
    void StartDragOrRotate(Vec2 startPosition, Vec2 position, int finger);
    void Drag_ClickClick();
    void EndLongClick(Vec2 position);
    void TryTakeForMoveOnTouchScreen(Vec2 startPosition, Vec2 position, int finger);
    void TryEndMoveOnTouchScreen();

    std::vector<Ref<Object>> clickLockers_;
    bool lockedClick_ = false;
    std::vector<Ref<GestureObjectBase>> gestureObjects_;
    /// Reused from frame to frame: the copy of the registrations a selection walks, the zones a touch is tried
    /// against and the hover's candidates. A selection made while another walks its copy makes its own.
    std::vector<Ref<GestureObjectBase>> walkedObjects_;
    std::vector<Ref<DisableTouchZone>> walkedDisableZones_;
    std::vector<Ref<GestureObjectBase>> underPointer_;
    std::vector<Ref<ClickableTimeObject>> longClickObjects_;
    bool gestureObjectsListIsDirty_ = false;
    std::vector<Ref<DisableTouchZone>> disableTouchZones_;
    std::vector<Ref<AllowTouchZone>> allowTouchZones_;
    Ref<GestureObjectBase> overZone_;
    std::map<int, Ref<GestureObjectBase>> capturedObjects_;
    Ref<DragableObject> objectIsDragEnding_;
    Ref<RotateObject> objectIsRotateEnding_;
    std::vector<Ref<DropZone>> dropZones_;
    bool dropZonesListIsDirty_ = false;
    std::map<int, Ref<LongTouchObject>> longTouchObjects_;
    Ref<ZoomableObject> zoomObject_;
    std::vector<Ref<GestureObjectBase>> mouseWheelScrollObjects_;
    std::vector<Ref<ClickableTimeObject>> selectedLongClickObjects_;
    std::vector<int> capturedTouches_;
    bool hubSubscribed_ = false;
};

} // namespace VX
