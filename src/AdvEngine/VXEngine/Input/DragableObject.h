#pragma once

#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

#include <vector>

namespace Engine {
class Camera;
class Rigidbody2D;
} // namespace Engine

namespace VX {

class DragableObject;
class DropZone;
class RootObject;
class vxEffect;

/// Takes or refuses a draggable dropped on a zone: true when it took it.
class IDropHandler {
public:
    virtual bool DropHandler(Ref<DragableObject> dragable, Ref<DropZone> zone) = 0;

protected:
    ~IDropHandler() = default;
};

/// A gesture object that the player moves with a finger, the mouse or the gamepad cursor: dragged by a touch move
/// that starts on it, or taken by a tap and put down by the next. While carried it follows the pointer with an offset
/// and is drawn above the rest; released, the gesture manager offers it to the drop zones under it, and it returns,
/// snaps to its grid or stays. What a drop means is for the handlers of its lists to say.
class DragableObject : public GestureObjectBase {
public:
    enum class directionStyle : int32_t { None = 0, HorizontalMove = 1, VerticalMove = 2 };
    /// Which way a touch drag may start.
    enum class RestrictionStyle : int32_t { None = 0, Horizontal = 1, Vertical = 2 };

    using DragStartHandler = Callback<Ref<DragableObject>>;
    using DragStartHandler2 = Callback<Ref<DragableObject>>;
    using DragStartHandler3 = Callback<Ref<DragableObject>, Vec2>;
    using DragEndHandler = Callback<Ref<DragableObject>>;
    using DragEndHandler2 = Callback<Ref<DragableObject>>;
    using DragMoveHandler = Callback<Ref<DragableObject>>;
    using DragMoveHandler2 = Callback<Ref<DragableObject>>;
    using AlignHandler = Callback<Ref<DragableObject>>;

    static inline StaticEvent<Ref<DragableObject>> OnDragStartBroadcast;
    /// All checks passed; the drag is about to start.
    Event<Ref<DragableObject>> OnDragBeforeStart;
    Event<Ref<DragableObject>> OnDragStart;
    /// With where the touch began.
    Event<Ref<DragableObject>, Vec2> OnDragStartAdvanced;
    static inline StaticEvent<Ref<DragableObject>> OnDragEndBroadcast;
    /// Released, before the return or the snap.
    Event<Ref<DragableObject>> OnDragEnd;
    static inline StaticEvent<Ref<DragableObject>> OnDragEndedBroadcast;
    /// The drag is over: the return and the snap have started.
    Event<Ref<DragableObject>> OnDragEnded;
    static inline StaticEvent<Ref<DragableObject>> OnDragMoveBroadcast;
    Event<Ref<DragableObject>> OnDragMove;
    /// Asked first, for every draggable.
    static std::vector<Ref<IDropHandler>>& OnDropBroadcast();
    std::vector<Ref<IDropHandler>> OnDrop;
    /// The grid snap finished.
    Event<Ref<DragableObject>> OnAlignEnd;
    static inline StaticEvent<Ref<DragableObject>> OnAlignEndBroadcast;

    /// Every draggable that exists.
    static std::vector<Ref<DragableObject>> mDragableList();
    static std::vector<Ref<DragableObject>> GetDragableList() { return mDragableList(); }

    // Authored.
    bool ReturnBack = true;
    /// Return with a tween instead of a jump.
    bool ReturnSmoothly = false;
    /// Played on the object in place of a plain return; it moves the object itself.
    Ref<vxEffect> ReturnBackEffect;
    /// Put the object's position on the pointer at drag start.
    bool CursorCentering = false;
    /// The point of the object that pointer drops test zones with.
    Ref<SceneObject> CursorPoint;
    /// The gesture manager never starts a drag of this object.
    bool LongTouchBeforeDrag = false;
    /// Hide the active children while dragged.
    bool HideChilds = false;
    /// Ride on a cursor object of its own instead of being moved directly.
    bool AttachToCursor = false;
    /// Pixels round the drop point that reach zones; 0 or less means the platform's touch radius.
    float ClickRadius = -1;
    /// Fraction of each pointer step the object follows.
    float DragSensitivity = 1;
    directionStyle direction = directionStyle::None;
    RestrictionStyle Restriction = RestrictionStyle::None;
    /// Lower and upper bound of the movement axis, local units; zero means none.
    Vec2 ScrollBounds{0, 0};
    bool SnapOnGrid = false;
    /// Local units; 0 or less does not snap.
    float GridSize = 0;
    /// The pointer cursor hides while the object is carried (mouse or gamepad).
    bool HideCursorIcon = true;
    /// Tap-to-take is allowed.
    bool allowClickClick = true;
    bool DisableClickClickOnTouchscreen = false;
    /// On touch, a taken object is picked up by the next touch and dropped when that touch ends.
    bool TakeForMove = false;
    /// Added to sorting orders and sibling indexes while carried.
    int32_t SortingOffset = 1000;
    float RigidBodySpeed = 100;
    bool mAllowRigidBody = true;

    // State of the running drag.
    bool ReturnBackOnce = false;
    bool ReturnBackEffectOnce = false;
    Vec3 back_position{0, 0, 0};
    /// The parent at drag start, while the object rides on its cursor object.
    Ref<SceneObject> back_parent;
    bool DragStarted = false;
    Ref<SceneObject> cursor;
    Ref<Camera> CurrentCamera;
    /// Object position minus the pointer's world point.
    Vec3 DragOffset{0, 0, 0};
    bool IsOffsetChange = false;
    Vec3 OffsetDelta{0, 0, 0};
    /// A touch drag that continues a tap-to-take of the same object.
    bool DragAfterClick = false;
    /// The last release was a swipe.
    bool IsSwipe = false;
    float DragStartTime = 0;
    Vec3 DragStartScreenPos{0, 0, 0};
    /// Set by drop handlers when the item stays in hand after a drop.
    bool DragContinue = false;
    Ref<Rigidbody2D> mRigidBody;
    /// Pixels from the finger to the carried object.
    Vec3 DragOffsetInScreen{0, 0, 0};
    /// The last zone offered this object's drop.
    Ref<DropZone> WasDropOnZone;
    std::vector<Ref<SceneObject>> HidedObjects;

    void SetReturnBack(bool returnBack) { ReturnBack = returnBack; }
    bool GetReturnBack() const { return ReturnBack; }
    void SetReturnSmoothly(bool smoothly) { ReturnSmoothly = smoothly; }
    void SetAllowRigidBody(bool allow) { mAllowRigidBody = allow; }
    bool IsClickClick() const { return clickClick_; }
    void SetIsClickClick(bool clickClick) { clickClick_ = clickClick; }
    Ref<VX::Cursor> Cursor() const { return cursor_; }
    void SetCursor(Ref<VX::Cursor> cursor) { cursor_ = cursor; }
    /// The camera that draws the object, found on first use.
    Ref<Camera> GetCamera();
    bool IsDragEnding() const { return isDragEnding_; }
    bool IsReturning() const { return isReturning_; }

    /// Puts the object under the pointer, by the offset, axis and sensitivity.
    virtual void MoveObject(Vec3 position);
    /// False when refused; a touch drag may take over a tap-to-take of the same object, nothing else starts twice.
    virtual bool DragStart(Vec3 position, Vec3 startPosition, bool clickClick, bool manual);
    virtual void DragMove(Vec3 position);
    /// The release, after the drop offers: the swipe test, the end events, then the return.
    virtual void DragEnd();
    /// Offers the drop to this object's handlers; records the zone whatever they answer.
    virtual bool DragDrop(Ref<DropZone> zone);
    /// Judges the drag so far: IsSwipe when the object went farther than the swipe distance on the screen within the
    /// swipe time. The end of a drag judges it too, after the drops.
    void CheckSwipe();

    /// First at every end: lowers the object again and puts it back under its own parent.
    void RestoreParent();
    /// In place of DragEnd when the item stays in hand after a drop.
    void ContinueDrag();
    /// The return effect outside a drag, once an action the drop started has finished.
    void BackItemEffect();
    bool IsClickClickAllowed() const;
    /// Holds or lets go of the gameplay lock, once per change.
    void SetGameplayLocked(bool locked);

    static float AngleInDeg(Vec2 from, Vec2 to);
    void CheckBoundsX();
    void CheckBoundsY();
    static Ref<RootObject> GetRootObject(Ref<DragableObject> dragable);
    static bool IsPause(Ref<RootObject> root);
    /// Whether a touch drag from `startPosition` to `position` goes the allowed way.
    bool CheckRestriction(Vec2 startPosition, Vec2 position) const;

protected:
    void ProcessZoneOver(bool over) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;

    void GlideOffset();
    void BackPosition();
    void DragEnded();
    void DoAlignOnGrid();
    void AlignEnded();
    void ChangeSort(int32_t delta);
    void SetChildsVisible(bool visible);
    void MoveCursor(Vec3 position);
    void DestroyCursor();
    void ReleaseEffectLocks();
    void ReturnEffectFinished();
    void BackEffectFinished();
    Vec3 PointerWorld(Vec3 position);

    Ref<VX::Cursor> cursor_;
    bool clickClick_ = false;
    /// Sorting is raised once per carry, however the starts and ends interleave.
    bool sortRaised_ = false;
    /// Interface images raised to the top, with the sibling index each had.
    std::vector<std::pair<Ref<SceneObject>, int>> raisedSiblings_;
    /// The return effect's copy on this object, while it plays.
    Ref<vxEffect> returnEffect_;
    bool isLockInputThisClass_ = false;
    bool isDragEnding_ = false;
    bool isReturning_ = false;
    /// The return effect of BackItemEffect is playing.
    bool isBackEffectPlaying_ = false;
};

} // namespace VX
