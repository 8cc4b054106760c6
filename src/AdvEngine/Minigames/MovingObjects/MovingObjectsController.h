#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"

#include <vector>

namespace Engine {
class BoxCollider2D;
class Collider2D;
} // namespace Engine

namespace Minigames {

class MovingObject;

/// The controller of pieces that are dragged freely: it brings a dropped piece in front of the others, keeps a
/// dragged piece inside its rectangle, switches the pieces with the minigame and puts them back on a reset. It has
/// no win test of its own; families that derive from it add one.
class MovingObjectsController : public MinigameController {
public:
    std::vector<Ref<MovingObject>> MovingObjects;
    /// Dragged pieces stay inside it; none lets them go anywhere.
    Ref<Engine::BoxCollider2D> MoveRect;
    /// While it lists anything, pieces without a 2D collider are reported on a drop.
    std::vector<Ref<Engine::Collider2D>> MoveRestriction;

    const std::vector<Ref<MovingObject>>& GetMovingObjects() const { return MovingObjects; }

    void SetMinigameActive(bool bActive) override;
    void OnResetProgress() override;
    virtual void MoveObjectToFront(Ref<MovingObject> obj0);
    virtual void MoveObjectToBack(Ref<MovingObject> obj0);
    /// Every accepted drop of one of the pieces; the piece comes to the front.
    virtual void OnObjectMoved(Ref<MovingObject> obj);
    /// Switches every piece on or off.
    virtual void SetMinigameEnable(bool p);

protected:
    void OnFirstFrame() override;
    /// Subscribes to the pieces' drops and drags; for controllers that skip their own start steps.
    void SubscribePieces();

private:
    void HandleObjectMoved(Ref<MovingObject> obj);
    void KeepInsideRect(Ref<MovingObject> obj);
    bool CheckRestriction(Ref<MovingObject> obj);
    /// The pieces' bands as plain numbers, and each move applied and saved.
    void Reorder(Ref<MovingObject> obj0, bool toFront);
};

} // namespace Minigames
