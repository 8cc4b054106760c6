#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

namespace Engine {
class BoxCollider2D;
}

namespace Minigames {

class SokobanItem;

/// A cell of a sokoban board, linked to its four neighbours; a missing neighbour is a wall on that side. It holds at
/// most one item, and a tap on it is the player asking the figure to walk there.
class SokobanCell : public Component, public VX::IClickableObjectClickHandler {
public:
    /// The point an item's own align point is brought to; the cell's own object when unset.
    Ref<SceneObject> AlignPoint;
    Ref<SokobanCell> CellLeft;
    Ref<SokobanCell> CellRight;
    Ref<SokobanCell> CellTop;
    Ref<SokobanCell> CellDown;
    /// Raised when the cell is tapped.
    Event<Ref<SokobanCell>> OnClick;
    /// The cell's area for the drag's hit test, found at creation.
    Ref<Engine::BoxCollider2D> MyCollider;

    Ref<SokobanItem> CurrentItem() const { return _currentItem; }
    void SetCurrentItem(Ref<SokobanItem> item) { _currentItem = item; }
    /// The click component of the cell's object, looked up once.
    Ref<VX::ClickableObject> MyClickable();

    /// Raises OnClick; the tap is always consumed.
    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<SokobanItem> _currentItem;
    bool bClickableInit = false;
    Ref<VX::ClickableObject> Clickable;
};

} // namespace Minigames
