#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {
class DragableObject;
}

namespace Minigames {
class PuzzleSlider;
}

namespace QV1 {

/// A bar of the springs lock: dragged along its slot, it pushes its coupled bars the same distance the other way,
/// and they snap to their stops once it is let go.
class SpringItem : public Component {
public:
    /// The coupled bars.
    std::vector<Ref<Minigames::PuzzleSlider>> NearSliders;
    /// The bar's own slider and drag; those of its object when unset.
    Ref<Minigames::PuzzleSlider> MySlider;
    Ref<VX::DragableObject> MyDragable;
    /// The bar's world y at the last step.
    float prevPositionY = 0;
    /// The move comes from the player's hand, not from a snap or a reset.
    bool DragStarted = false;

    /// Every bar this moves, itself included, so that the springs drawn to it follow.
    static inline StaticEvent<Ref<Minigames::PuzzleSlider>> OnMoveSlider;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void HandleDragStart(Ref<VX::DragableObject> dragable);
    void HandleMoveBegin(Ref<Minigames::PuzzleSlider> slider);
    void HandleMove(Ref<Minigames::PuzzleSlider> slider);
    void HandleMoveEnd(Ref<Minigames::PuzzleSlider> slider);
    void Push(const Ref<Minigames::PuzzleSlider>& neighbour, float distance);
    void Unsubscribe();
};

} // namespace QV1
