#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class vxEffect;
}

namespace Minigames {

class GridItem;

/// Beside a grid item: after every move on any board the item drops toward row 0 into the free cells straight below
/// it, one fall a frame, so that a stack follows the block pulled from under it.
class GridGravity : public Engine::Component {
public:
    /// Played at the item when a fall starts, and when its glide ends.
    Ref<VX::vxEffect> FallBeginEffect;
    Ref<VX::vxEffect> FallEndEffect;

    // State.
    /// A gravity pass is running.
    bool bNeedUpdate = false;
    /// The grid item on the same object, found at the first frame.
    Ref<GridItem> Item;
    /// A fall is under way, or the component is still starting.
    bool bFalling = true;

    /// Tests the cells below once a frame and falls into them, until two frames in a row find nothing to fall into.
    Routine UpdateGravity();
    /// Moves the item down to cell (x, y) on its board, with a glide and the fall effects.
    void ExecuteFall(int x, int y);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Routine Begin();
    void HandleItemMoved(Ref<GridItem> item);
    void FallEnded();
    void PlayEffect(Ref<VX::vxEffect> effect);
};

} // namespace Minigames
