#pragma once

#include "AdvEngine/Minigames/MovingObjects/MovingObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Minigames {

class PuzzleConnectController;
class PuzzleConnectGroup;
class PuzzleConnectPiece;

using PuzzlePieceConnectHandler = Callback<Ref<PuzzleConnectPiece>>;

/// A piece of a connect jigsaw: authored where it lies in the whole picture, next to the neighbours it can join. It
/// starts at its start marker; dropped in the right relation to a neighbour it snaps to it, and the two become a group
/// that is dragged as one. Its group's id is saved in the location of its scene and jigsaw.
class PuzzleConnectPiece : public MovingObject {
public:
    /// The neighbours this piece can join; list each pair on both sides.
    std::vector<Ref<PuzzleConnectPiece>> AdjacentPieces;
    /// Where the piece lies at the beginning.
    Ref<SceneObject> StartPosition;
    /// Zero or less: the controller's.
    int32_t PositionPrecision = -1;
    /// Authored, or found among the parents.
    Ref<PuzzleConnectController> controller;
    /// Ancestors whose scale is 1 while the neighbours' relations are measured.
    Ref<SceneObject> root;
    Ref<SceneObject> zoom;

    /// The piece has joined a neighbour.
    Event<Ref<PuzzleConnectPiece>> OnPieceConnected;

    const std::shared_ptr<PuzzleConnectGroup>& GroupOfPieces() const { return GroupOfPieces_; }
    /// Sets the group and saves its id.
    void SetGroupOfPieces(std::shared_ptr<PuzzleConnectGroup> group);
    int32_t StartSorting() const { return StartSorting_; }
    Vec3 MyStartPos() const { return MyStartPos_; }
    /// Where the group ids are saved: the scene's name, "_" and the jigsaw's name.
    std::string Location();

    /// Finds the controller among the parents, once; it gives the tolerance.
    void CheckController();
    void LoadGroup();
    void SaveGroup();
    /// The group's other pieces follow this one.
    void SetPieceAsParent();
    /// The group's other pieces go back to their own parents.
    void UnsetPieceAsParent();
    void OnItemBeforeTake(Ref<MovingObject> piece);
    /// Joins what the drop brought into relation; the answer is always false.
    bool OnItemBeforeMove(Ref<MovingObject> piece);
    /// Joins each neighbour that is not in the group yet and lies in relation, in list order.
    void CheckConnections();
    bool IsConnectedWith(const PuzzleConnectPiece& other) const;
    bool CanConnectWith(const PuzzleConnectPiece& other, Vec3 recorded) const;
    /// Snaps this piece, with its group, beside `other`, which stays, and merges the two into one group.
    void ConnectWith(Ref<PuzzleConnectPiece> other, Vec3 recorded);
    /// Glides to the place in the whole picture.
    void MoveToStartPosition(float seconds);

    /// A grouped piece saves the whole group's positions, so that the group comes back where it was left.
    void SavePos() override;
    /// Back to the reset position, then onto the start marker when there is one; saved.
    void Reset() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void MeasureNeighbours();
    void MoveToMarker();
    /// A drag that ended without a drop still gives the group's pieces back.
    void OnDragEnd(Ref<VX::DragableObject> drag);

    std::vector<Vec3> ConnectedPositions;
    int32_t StartSorting_ = 0;
    Vec3 MyStartPos_{0, 0, 0};
    Ref<SceneObject> MyParent;
    std::shared_ptr<PuzzleConnectGroup> GroupOfPieces_;
};

} // namespace Minigames
