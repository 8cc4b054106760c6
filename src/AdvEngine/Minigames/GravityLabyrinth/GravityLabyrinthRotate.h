#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class RotateObject;
}

namespace Minigames {

/// The labyrinth's board, turned a step at a time by the RotateObject on its object, which holds the gameplay lock
/// while it turns. It tells when a turn begins and ends.
class GravityLabyrinthRotate : public Component {
public:
    /// The turning component on the same object, taken at creation.
    Ref<RotateObject> MyRotate;

    Event<Ref<GravityLabyrinthRotate>> OnRotateBegin;
    Event<Ref<GravityLabyrinthRotate>> OnRotateEnd;

    /// Turns the board by `step` degrees; a board still turning goes on with its own turn.
    void Rotate(float step);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RotateObject> Rotable();
    void HandleRotateEnd(Ref<RotateObject> rotate);
};

} // namespace Minigames
