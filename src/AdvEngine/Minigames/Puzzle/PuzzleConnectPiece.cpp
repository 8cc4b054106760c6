/*
 * Joins jigsaw pieces by their authored relation: at creation a piece records its place in each
 * neighbour's local space, and a drop compares its present place with that record, snaps it and
 * merges the groups. During a drag the rest of the group hangs under the held piece; it returns to
 * its own parents before the drop is tested. Membership is saved as a group id and rebuilt on the
 * first frame.
 */
#include "AdvEngine/Minigames/Puzzle/PuzzleConnectPiece.h"

#include "AdvEngine/Minigames/Puzzle/PuzzleConnectController.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleConnectGroup.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleConnectRules.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleRules.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Motion/Tween.h"

#include <fmt/format.h>

ENGINE_TYPE(Minigames::PuzzleConnectPiece, Minigames::MovingObject, AdjacentPieces, StartPosition, PositionPrecision,
            controller, root, zoom);

namespace Minigames {
namespace {

/// Sets an ancestor's scale to 1 for as long as it lives, and gives it back.
class UnitScale {
public:
    explicit UnitScale(Ref<SceneObject> object) : object_(object) {
        if (!object_) return;
        scale_ = object_->LocalScale();
        object_->SetLocalScale(Vec3(1));
    }
    ~UnitScale() {
        if (object_) object_->SetLocalScale(scale_);
    }
    // A copy would give the scale back a second time, at its own end.
    UnitScale(const UnitScale&) = delete;
    UnitScale& operator=(const UnitScale&) = delete;

private:
    Ref<SceneObject> object_;
    Vec3 scale_{1, 1, 1};
};

} // namespace

void PuzzleConnectPiece::OnCreate() {
    MovingObject::OnCreate();
    {
        // The scales are given back at the end of the block, zoom first and root last, so the true
        // scale returns even if both name the same object.
        const UnitScale rootScale(root);
        const UnitScale zoomScale(zoom);
        CheckController();
        // Has to be taken before the first frame, when MoveToMarker takes the piece away from its
        // place in the picture.
        MyStartPos_ = Owner().LocalPosition();
        StartSorting_ = GetMaxSortingOrder();
        MeasureNeighbours();
    }
    // Remembered before any drag, since a drag of the group may hang this piece under another one.
    MyParent = Owner().Parent();
    // Before the controller's own handlers, so that a drop has joined its pieces when the controller hears of it.
    OnObjectBeforeTake.Add(this, &PuzzleConnectPiece::OnItemBeforeTake);
    OnObjectBeforeMove.Add(this, &PuzzleConnectPiece::OnItemBeforeMove);
}

void PuzzleConnectPiece::MeasureNeighbours() {
    if (AdjacentPieces.empty()) {
        Log::Error("PuzzleConnectPiece " + Owner().Name() + " has no adjacent pieces to join", &Owner());
    }
    const Vec3 position = Owner().Position();
    for (const Ref<PuzzleConnectPiece>& neighbour : AdjacentPieces) {
        if (!neighbour) {
            Log::Error("PuzzleConnectPiece " + Owner().Name() + " has an adjacent piece that is not set", &Owner());
            // Keeps the relations in step with the list; an unset neighbour is never joined.
            ConnectedPositions.push_back(position);
            continue;
        }
        // Stored in the neighbour's space, the relation holds wherever the neighbour goes. A piece
        // 100 units to the right of an unrotated, unscaled neighbour records (100, 0, 0); once
        // that neighbour lies at (300, 50, 0), the place to snap to is (400, 50, 0).
        ConnectedPositions.push_back(neighbour->Owner().InverseTransformPoint(position));
    }
}

void PuzzleConnectPiece::CheckController() {
    if (!controller) controller = Owner().GetComponentInParents<PuzzleConnectController>(Inactive::Include);
    if (!controller) {
        Log::Error("PuzzlePiece " + Owner().Name() +
                       " need to have PuzzleConnectController component in one of his parents",
                   &Owner());
        return;
    }
    // The result replaces the field, so CanConnectWith can use it directly. Without a controller
    // the authored value stays.
    PositionPrecision = PuzzleRules::SnapDistance(PositionPrecision, controller->PositionPrecision);
}

// Must give the same text as the controller's Location(), or the controller would not find the
// groups made here when it resets, restacks or clears them.
std::string PuzzleConnectPiece::Location() {
    return SceneName() + "_" + (controller ? controller->Owner().Name() : std::string());
}

void PuzzleConnectPiece::OnFirstFrame() {
    LoadGroup();
    // A grouped piece stays with its group; the marker, a bare point, is hidden either way.
    if (GroupOfPieces_ && StartPosition) StartPosition->SetActive(false);
    if (!GroupOfPieces_) MoveToMarker();
    MovingObject::OnFirstFrame();
    if (const Ref<DragableObject> drag = GetDragObj()) drag->OnDragEnd.Add(this, &PuzzleConnectPiece::OnDragEnd);
}

void PuzzleConnectPiece::MoveToMarker() {
    if (!StartPosition) return;
    StartPosition->SetActive(false);
    // The local position is taken over as it is, so the piece lands on the marker only if both
    // share a parent or their parents coincide.
    Owner().SetLocalPosition(StartPosition->LocalPosition());
}

// The group.

void PuzzleConnectPiece::SetGroupOfPieces(std::shared_ptr<PuzzleConnectGroup> group) {
    GroupOfPieces_ = std::move(group);
    SaveGroup();
}

void PuzzleConnectPiece::SaveGroup() {
    Profile::SaveLocalVar(Key("_GroupID"), GroupOfPieces_ ? GroupOfPieces_->ID : -1, Location());
}

void PuzzleConnectPiece::LoadGroup() {
    const std::string location = Location();
    if (!Profile::IsLocalVarExist(Key("_GroupID"), location)) return;
    const int32_t id = Profile::LoadLocalVar<int32_t>(Key("_GroupID"), location);
    if (id == -1) return;
    if (!PuzzleConnectRules::IsKnownGroupID(id, PuzzleConnectGroup::LastID(location))) {
        Log::Error(fmt::format("PuzzleConnectPiece {}: saved group {} was never handed out; the piece is loose",
                               Owner().Name(), id),
                   &Owner());
        // This also saves -1, so the bad id is not met again at the next load.
        SetGroupOfPieces(nullptr);
        return;
    }
    // The first piece to load a given id makes the group, and the later ones find it: of three
    // pieces saved under id 2, one creates group 2 and two join it.
    std::shared_ptr<PuzzleConnectGroup> group = PuzzleConnectGroup::GetGroupByID(location, id);
    if (!group) group = PuzzleConnectGroup::New(location, id);
    group->Add(this);
}

void PuzzleConnectPiece::SetPieceAsParent() {
    if (!GroupOfPieces_) return;
    for (const Ref<PuzzleConnectPiece>& piece : GroupOfPieces_->ConnectedPieces) {
        if (piece && piece != this) piece->Owner().SetParent(&Owner(), Keep::WorldPose);
    }
}

void PuzzleConnectPiece::UnsetPieceAsParent() {
    if (!GroupOfPieces_) return;
    for (const Ref<PuzzleConnectPiece>& piece : GroupOfPieces_->ConnectedPieces) {
        // Only pieces hanging directly under this one are moved, so the call has no effect on a
        // piece that was not the held one, or when it is repeated.
        if (!piece || piece == this || piece->Owner().Parent() != &Owner()) continue;
        const Ref<SceneObject> parent = piece->MyParent ? piece->MyParent
                                        : controller    ? Ref<SceneObject>(&controller->Owner())
                                                        : nullptr;
        piece->Owner().SetParent(parent, Keep::WorldPose);
    }
}

// Drags and drops.

void PuzzleConnectPiece::OnItemBeforeTake(Ref<MovingObject> /*piece*/) { SetPieceAsParent(); }

bool PuzzleConnectPiece::OnItemBeforeMove(Ref<MovingObject> /*piece*/) {
    if (!GroupOfPieces_) {
        CheckConnections();
        return false;
    }
    // Comes before the tests because any member may find a neighbour, and ConnectWith then makes
    // that member the parent for its snap.
    UnsetPieceAsParent();
    // The group may grow while its pieces are tried.
    for (const Ref<PuzzleConnectPiece>& piece : std::vector(GroupOfPieces_->ConnectedPieces)) {
        if (piece) piece->CheckConnections();
    }
    return false;
}

void PuzzleConnectPiece::OnDragEnd(Ref<DragableObject> /*drag*/) { UnsetPieceAsParent(); }

void PuzzleConnectPiece::CheckConnections() {
    for (size_t i = 0; i < AdjacentPieces.size() && i < ConnectedPositions.size(); ++i) {
        const Ref<PuzzleConnectPiece> neighbour = AdjacentPieces[i];
        // Tested afresh for each neighbour, as an earlier join may have brought this one in: if
        // joining B takes in B's group with C, C is skipped when its turn comes.
        if (!neighbour || IsConnectedWith(*neighbour)) continue;
        if (CanConnectWith(*neighbour, ConnectedPositions[i])) ConnectWith(neighbour, ConnectedPositions[i]);
    }
}

bool PuzzleConnectPiece::IsConnectedWith(const PuzzleConnectPiece& other) const {
    // Two loose pieces both have a null group, which would compare equal; the first test keeps
    // them from counting as connected.
    return GroupOfPieces_ && GroupOfPieces_ == other.GroupOfPieces_;
}

bool PuzzleConnectPiece::CanConnectWith(const PuzzleConnectPiece& other, Vec3 recorded) const {
    // Measured in the neighbour's space like the record, so the tolerance is in its local units:
    // under a scale of 2, a gap of 60 world units counts as 30.
    const Vec3 position = other.Owner().InverseTransformPoint(Owner().Position());
    return PuzzleConnectRules::IsInRelation(position, recorded, PositionPrecision);
}

// The two pieces must not share a group yet, which CheckConnections ensures; otherwise the merge
// would take their live group off the list.
void PuzzleConnectPiece::ConnectWith(Ref<PuzzleConnectPiece> other, Vec3 recorded) {
    if (!other) return;
    // Both groups are held here because Add replaces the pieces' own pointers, and the old group
    // is still needed for its removal.
    const std::shared_ptr<PuzzleConnectGroup> own = GroupOfPieces_;
    const std::shared_ptr<PuzzleConnectGroup> others = other->GroupOfPieces_;
    // Parented just for the snap, so that the whole group moves by the same step and its pieces
    // keep their places to each other.
    SetPieceAsParent();
    Owner().SetPosition(other->Owner().TransformPoint(recorded));
    UnsetPieceAsParent();
    if (own && !others) {
        own->Add(other);
    } else if (own) {
        // Add takes all of this piece's group along: 3 pieces joining a group of 2 make it 5, and
        // the emptied role of the old group ends with its removal from the list.
        others->Add(this);
        PuzzleConnectGroup::RemoveGroup(own);
    } else if (!others) {
        const std::shared_ptr<PuzzleConnectGroup> group = PuzzleConnectGroup::New(Location());
        group->Add(this);
        group->Add(other);
    } else {
        others->Add(this);
    }
    // Raised after the merge, because the controller answers by measuring the largest group.
    OnPieceConnected.Raise(this);
}

void PuzzleConnectPiece::MoveToStartPosition(float seconds) {
    // The target is local to the authored parent, so the piece must be back under it by now;
    // ConnectWith sees to that before it raises the event that can lead to the win.
    Tweens::Move(&Owner(), MyStartPos_, seconds, Space::Local);
}

// Saved position.

void PuzzleConnectPiece::SavePos() {
    if (!GroupOfPieces_) {
        MovingObject::SavePos();
        return;
    }
    for (const Ref<PuzzleConnectPiece>& piece : GroupOfPieces_->ConnectedPieces) {
        // The qualified call saves just this one piece; the override would go through the group
        // again without end.
        if (piece) piece->MovingObject::SavePos();
    }
}

void PuzzleConnectPiece::Reset() {
    MovingObject::Reset();
    if (!StartPosition) return;
    MoveToMarker();
    // Saves the marker's place over the one from the base reset. A piece still in a group would
    // save all its members here, but the controller's reset clears the groups before it calls the
    // base.
    SavePos();
}

} // namespace Minigames
