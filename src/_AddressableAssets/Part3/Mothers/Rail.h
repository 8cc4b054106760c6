#pragma once

#include "AdvEngine/Game.h"

namespace Minigames {
class GridItem;
}
namespace VX {
class DragableObject;
class DropZone;
} // namespace VX
namespace Adv {
class advAction;
class advActionMB;
} // namespace Adv

namespace QV1 {

class RailGroup;

/// A rail block of the toy railroad: on the board it is a grid item like any other; off it, it lies on its pile. A
/// block dropped off the board, or refused by it, slides back to the pile, and its state action sends it there at once.
class Rail : public Component {
public:
    Ref<RailGroup> group;
    /// Running this zone's action puts the block back on its pile.
    Ref<advActionMB> StateAction;
    /// Taken from the object's composite grid item when left empty.
    Ref<Minigames::GridItem> gridItem;
    /// Taken from the object when left empty.
    Ref<VX::DragableObject> dragItem;

    /// To the pile: at once at the start, otherwise in a short slide.
    void PlaceToGroup(bool atStart);
    void OnPlacedToGroup();
    /// Subscribed to the actions manager from the first enabling to destruction.
    void OnActionExecute(Ref<advAction> action);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool OnItemOutsideGrid(Ref<Minigames::GridItem> item, Ref<VX::DropZone> zone);
    void OnItemWrongMove(Ref<Minigames::GridItem> item);
    void OnDragStart(Ref<VX::DragableObject> obj);
    /// A block no zone took returns to where it was lifted; off the board that is its pile, which counts it again.
    void OnDragEnd(Ref<VX::DragableObject> obj);
    /// Waits for the board to have placed its blocks, then sends an off-board block to its pile.
    Routine PlaceOffGridBlock();

    /// The action event outlives disabling, so that a block on a hidden board still goes back to its pile.
    bool subscribedToActions = false;
};

} // namespace QV1
