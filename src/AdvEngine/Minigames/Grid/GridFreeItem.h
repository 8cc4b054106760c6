#pragma once

#include "AdvEngine/Game.h"

namespace Minigames {

class GridItem;

/// Beside a grid item: watches the cell the item stood on at the start and, after every move on any board, tells
/// whether the item could stand there now, showing an object while it could.
class GridFreeItem : public Engine::Component {
public:
    using OnItemFreeHandler = Callback<Ref<GridFreeItem>>;

    /// Shown while the watched cell is free, hidden otherwise.
    Ref<SceneObject> ShowObject;

    // State.
    /// The grid item on the same object, found at the first frame.
    Ref<GridItem> Item;
    /// The watched cell: the item's cell one frame after the start.
    int32_t X = 0;
    int32_t Y = 0;
    /// The item could stand on the watched cell at the last test.
    bool bVisible = false;

    /// After each test that finds the cell free.
    Event<Ref<GridFreeItem>> OnItemFree;

    /// One test of the watched cell, a frame from now.
    Routine CheckItemVisibility();

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Routine Begin();
    void HandleItemMoved(Ref<GridItem> item);
};

} // namespace Minigames
