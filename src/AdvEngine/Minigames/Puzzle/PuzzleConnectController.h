#pragma once

#include "AdvEngine/Minigames/MovingObjects/MovingObjectsController.h"

#include <string>

namespace Minigames {

class PuzzleConnectPiece;

/// The connect jigsaw: pieces with no board, joined to their neighbours into groups. It is solved when one group
/// holds every piece, and at the win the whole picture glides to where it was authored, unless a win effect is set.
class PuzzleConnectController : public MovingObjectsController {
public:
    /// The tolerance, in local units, for pieces without their own.
    int32_t PositionPrecision = 30;
    /// How far a piece or group steps in the sorting orders when another comes to the front.
    int32_t DSort = 30;

    void CheckWinState() override;
    Wait OnWin() override;
    /// The jigsaw's groups fall apart, and each piece goes back onto its start marker.
    void OnResetProgress() override;
    /// Brings the piece, or its whole group, in front of every other piece and group.
    void MoveObjectToFront(Ref<MovingObject> obj0) override;

    /// The handler subscribed to every piece: a join may have made the picture whole.
    void OnPuzzlePieceConnected(Ref<PuzzleConnectPiece> piece);
    /// The location of the jigsaw's groups: the scene's name, "_" and this object's name.
    std::string Location();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Routine CheckWinStateNextFrame();
    Routine MoveToStartPosition();
    void ReportDegenerateBoard();

    std::string location_;
};

} // namespace Minigames
