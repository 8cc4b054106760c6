#pragma once

#include "AdvEngine/VXEngine/Input/DragableObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Renderer;
}
namespace VX {
class ClickableObject;
class DropZone;
class RotateObject;
class vxEffect;
} // namespace VX

namespace Minigames {

class MovingObject;

using ObjectTakeHandler = Callback<Ref<MovingObject>>;
using ObjectMovedHandler = Callback<Ref<MovingObject>>;
using ObjectMoveHandler = Callback<Ref<MovingObject>>;
using ObjectBeforeMovedHandler = BasicCallback<bool, Ref<MovingObject>>;

/// A minigame piece that the player drags freely and drops on a drop zone. It turns its drag component's events
/// into piece events, keeps its band of sorting orders (which is also its touch priority, so the piece drawn on top
/// wins the touch), and saves its position and sorting in its scene's location under its object's name.
class MovingObject : public Engine::Component, public VX::IDropHandler {
public:
    /// The piece sorts all renderers of its object and its children as one band; forced on without a renderer of its
    /// own.
    bool SortingWithChilds = false;

    /// The drag is about to start.
    Event<Ref<MovingObject>> OnObjectBeforeTake;
    static inline StaticEvent<Ref<MovingObject>> OnObjectBeforeTakeBroadcast;
    /// The drag has started.
    Event<Ref<MovingObject>> OnObjectTake;
    static inline StaticEvent<Ref<MovingObject>> OnObjectTakeBroadcast;
    /// Put down by other code than a drop (sounds listen to it); a drop itself raises OnObjectMoved.
    Event<Ref<MovingObject>> OnObjectPut;
    static inline StaticEvent<Ref<MovingObject>> OnObjectPutBroadcast;
    /// A drop was accepted.
    Event<Ref<MovingObject>> OnObjectMoved;
    static inline StaticEvent<Ref<MovingObject>> OnObjectMovedBroadcast;
    /// After each drag step, once the piece has moved.
    Event<Ref<MovingObject>> OnObjectMove;
    /// First step of every drop, once per zone under the piece; the answers are not used.
    BoolEvent<Ref<MovingObject>> OnObjectBeforeMove;

    /// Shown at the piece after each accepted drop.
    Ref<VX::vxEffect> ObjectMovedEffect;
    /// Keep the drag component's own offset; otherwise the piece is held where the finger is.
    bool DragOffsetEnabled = false;
    /// "_X"/"_Y" are written and read.
    bool SaveEnabled = true;
    /// The local position as authored, before anything saved is loaded.
    Vec3 InitLocalPosition{0, 0, 0};

    /// The location of the piece's variables: its scene's name.
    const std::string& SceneName();
    Ref<VX::ClickableObject> GetClickObj();
    Ref<VX::DragableObject> GetDragObj();
    Ref<VX::RotateObject> GetRotateObj();

    /// How many sorting orders the piece takes, and the highest of them (0 when it has no renderer).
    int32_t GetSortingOrdersCount();
    int32_t GetMaxSortingOrder();
    /// Moves the band so that its top is `max`, keeping the gaps inside it.
    void SetSortingOrder(int32_t max);
    /// Switches dragging alone on or off.
    void SetMovingEnabled(bool bEnabled);
    /// Stores the current position as the one a reset returns to.
    void SaveActivateLocalPosition();
    /// The own renderer's colour; white without one.
    Rgba GetObjectColor();
    void SetObjectColor(Rgba objColor);

    /// Sealed: OnDragDrop, then the position is saved when the drop counted.
    bool DropHandler(Ref<VX::DragableObject> obj, Ref<VX::DropZone> zone) final;
    virtual bool OnDragDrop(Ref<VX::DragableObject> obj, Ref<VX::DropZone> zone);
    /// Switches the piece and its dragging on or off together.
    virtual void SetActive(bool p);
    virtual void SavePos();
    virtual void LoadPos();
    /// Moves to the stored reset position; false when none is stored.
    virtual bool LoadActivatePosition();
    /// Back to the stored reset position, or to the authored one; then saved.
    virtual void ResetPos();
    virtual void SaveSort();
    virtual void LoadSort();
    virtual void Reset();
    /// The piece keeps its sorting order when others are brought to the front or sent to the back.
    virtual bool HasFixedSorting() const { return false; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// The piece's own variable: its object's name and the suffix.
    std::string Key(std::string_view suffix) const;
    /// Gives the click, drag, drop-zone and rotate components the priority.
    void SetTouchPriority(int32_t priority);
    /// Finds the components that were not authored, once.
    void GetComponents();
    bool SortsAlone() const;
    /// Plays an effect at the piece, as its child, and removes it when it has ended.
    void PlayEffectOnce(Ref<VX::vxEffect> effect);

    std::vector<Ref<Engine::Renderer>> mRends;
    Ref<Engine::Renderer> mCur_rend;
    Ref<VX::ClickableObject> mClick_obj;
    Ref<VX::DragableObject> mDrag_obj;
    Ref<VX::DropZone> mDrop_zone;
    Ref<VX::RotateObject> mRotate_obj;
    bool mComponentsGeted = false;

private:
    void OnDragMove(Ref<VX::DragableObject> drag);
    void OnDragBeforeStart(Ref<VX::DragableObject> drag);
    void OnDragStart(Ref<VX::DragableObject> drag);

    std::string _SceneName;
};

} // namespace Minigames
