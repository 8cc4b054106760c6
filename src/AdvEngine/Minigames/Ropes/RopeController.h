#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"

#include <vector>

namespace Engine {
class BoxCollider2D;
}

namespace Minigames {

class Rope;
class RopeItem;

/// The untangle board: nodes joined by ropes, dragged until no rope crosses another. It keeps the dragged node inside
/// MoveRect, tests the crossings while nodes move (when a move event carries the node farther than
/// CheckIntersectionStep) and at every drop, and decides the win only at a drop and at activation. Nothing is saved.
/// The hooks do nothing here: a board that shows its crossings or plays sounds overrides them.
class RopeController : public MinigameController {
public:
    /// The ropes of the puzzle are those these nodes list.
    std::vector<Ref<RopeItem>> Items;
    float CheckIntersectionStep = 0.1f;
    /// Its bounds confine the nodes; none leaves them free.
    Ref<Engine::BoxCollider2D> MoveRect;
    Vec3 PrevPosition{0};

    void SetMinigameActive(bool bActive) override;
    void CheckWinState() override;
    Wait OnWin() override;
    void OnResetProgress() override;

    /// Tests every listed rope against every other and sets their flags; whether any crossed.
    bool CheckIntersection();
    /// Whether this rope crosses any other listed rope, flagging both of each crossing pair.
    bool CheckIntersection(Ref<Rope> rope);
    /// Two ropes cross when their segments do and they share no node.
    static bool IsIntersection(Ref<Rope> r1, Ref<Rope> r2);
    static bool IsIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
    /// Pushes the node back inside MoveRect.
    void CheckMoveBounds(Ref<RopeItem> item);

protected:
    virtual void OnItemMoveStart(Ref<RopeItem> /*item*/) {}
    virtual void OnItemMoveBeforeCheckIntersection(Ref<RopeItem> /*item*/) {}
    virtual void OnItemMoveAfterCheckIntersecion(Ref<RopeItem> /*item*/) {}
    virtual void OnNonIntersection(Ref<Rope> /*rope*/) {}
    virtual void OnIntersection(Ref<Rope> /*rope*/) {}
    virtual void OnIntersectionChecked() {}

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void HandleMoveStart(Ref<RopeItem> item);
    void HandleMove(Ref<RopeItem> item);
    void HandleMoveEnd(Ref<RopeItem> item);
    /// The crossing test between the two hooks of a move.
    void TestWhileMoving(Ref<RopeItem> item);
    void Unsubscribe(const Ref<RopeItem>& item);
    /// Whether the rope has both of its nodes; one without is left out of every test.
    static bool HasEnds(const Ref<Rope>& rope);
    /// Reports unset nodes, ropes without ends and ropes tied twice to one node, by name.
    void ReportBadBoard();
};

} // namespace Minigames
