/*
 * Runs the connect jigsaw on top of the moving-objects base: every join makes it compare the
 * largest group with the number of listed pieces, and the result becomes the win state. It also
 * dissolves the groups on a reset and restacks pieces and groups when one comes to the front. The
 * groups sit in a list shared between jigsaws and are found by Location(), so that name has to
 * stay the same from creation to destruction.
 */
#include "AdvEngine/Minigames/Puzzle/PuzzleConnectController.h"

#include "AdvEngine/Minigames/Puzzle/PuzzleConnectGroup.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleConnectPiece.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleConnectRules.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include <algorithm>
#include <memory>

ENGINE_TYPE(Minigames::PuzzleConnectController, Minigames::MovingObjectsController, PositionPrecision, DSort);

namespace Minigames {
namespace {

// Serves both as the pause before the glide and as the glide's length, so the win routine takes
// about one second.
constexpr float kGlideSeconds = 0.5f;

} // namespace

// Built on the first call and then kept, so a later rename of the object does not change it. An
// object Board in a scene Attic gives "Attic_Board", the same text that
// PuzzleConnectPiece::Location() has to build for its saved ids.
std::string PuzzleConnectController::Location() {
    if (location_.empty()) location_ = ScenesLoader::GetSceneName(&Owner()) + "_" + Owner().Name();
    return location_;
}

void PuzzleConnectController::OnCreate() {
    MovingObjectsController::OnCreate();
    // Named while the scene is whole, for the destruction step.
    Location();
}

void PuzzleConnectController::OnFirstFrame() {
    ReportDegenerateBoard();
    for (const Ref<MovingObject>& entry : MovingObjects) {
        if (const Ref<PuzzleConnectPiece> piece = entry.As<PuzzleConnectPiece>()) {
            piece->OnPieceConnected.Add(this, &PuzzleConnectController::OnPuzzlePieceConnected);
        }
    }
    MovingObjectsController::OnFirstFrame();
    // The activation's test ran before the pieces loaded their groups: a picture saved whole is found here.
    StartRoutine(CheckWinStateNextFrame());
}

void PuzzleConnectController::ReportDegenerateBoard() {
    const auto connect = [](const Ref<MovingObject>& entry) {
        return static_cast<bool>(entry.As<PuzzleConnectPiece>());
    };
    // An empty list passes this test, as all_of is true for it; the count below reports that case.
    if (!std::ranges::all_of(MovingObjects, connect)) {
        Log::Error("PuzzleConnectController " + Owner().Name() +
                       " lists an unset piece or one that is no connect piece",
                   this);
    }
    if (std::ranges::count_if(MovingObjects, connect) < 2) {
        Log::Error("PuzzleConnectController " + Owner().Name() +
                       " has fewer than two pieces to join; only a skip wins it",
                   this);
    }
}

void PuzzleConnectController::OnDestroy() {
    // Another jigsaw's groups, such as another difficulty's, stay.
    PuzzleConnectGroup::ClearGroups(Location());
    MovingObjectsController::OnDestroy();
}

// The pieces load their groups in their own OnFirstFrame, which may run after the controller's
// within the same frame; the wait lets them finish.
Routine PuzzleConnectController::CheckWinStateNextFrame() {
    co_await NextFrame();
    CheckWinState();
}

void PuzzleConnectController::OnPuzzlePieceConnected(Ref<PuzzleConnectPiece> /*piece*/) { CheckWinState(); }

void PuzzleConnectController::CheckWinState() {
    if (!IsActive()) return;
    size_t largest = 0;
    for (const Ref<MovingObject>& entry : MovingObjects) {
        const Ref<PuzzleConnectPiece> piece = entry.As<PuzzleConnectPiece>();
        if (piece && piece->GroupOfPieces())
            largest = std::max(largest, piece->GroupOfPieces()->ConnectedPieces.size());
    }
    // The total counts unset and foreign entries too, though these never belong to a group: of 12
    // entries with one unset, at most 11 can be set against 12. While all pieces are loose the
    // largest group is 0.
    SetWinState(PuzzleConnectRules::IsWhole(largest, MovingObjects.size()));
}

Wait PuzzleConnectController::OnWin() {
    if (WinEffect) return MovingObjectsController::OnWin();
    // Dragging is turned off before the routine starts, so it is already off during the pause that
    // precedes the glide.
    for (const Ref<MovingObject>& piece : MovingObjects) {
        if (piece) piece->SetMovingEnabled(false);
    }
    return StartRoutine(MoveToStartPosition());
}

Routine PuzzleConnectController::MoveToStartPosition() {
    co_await Seconds(kGlideSeconds);
    for (const Ref<MovingObject>& entry : MovingObjects) {
        if (const Ref<PuzzleConnectPiece> piece = entry.As<PuzzleConnectPiece>())
            piece->MoveToStartPosition(kGlideSeconds);
    }
    // The pieces' own calls only start their tweens; this wait keeps the win going until they have
    // run.
    co_await Seconds(kGlideSeconds);
}

void PuzzleConnectController::OnResetProgress() {
    // Groups() hands out a copy, so RemoveGroup can shrink the shared list inside the loop.
    // Children go back to their parents first, because UnsetPieceAsParent needs the piece's group
    // and does nothing once that is cleared.
    for (const std::shared_ptr<PuzzleConnectGroup>& group : PuzzleConnectGroup::Groups(Location())) {
        for (const Ref<PuzzleConnectPiece>& piece : group->ConnectedPieces) {
            if (piece) piece->UnsetPieceAsParent();
        }
        PuzzleConnectGroup::RemoveGroup(group);
    }
    for (const Ref<MovingObject>& entry : MovingObjects) {
        // Clearing the group also saves -1 as the piece's group id, so the old group is not
        // rebuilt at the next load.
        if (const Ref<PuzzleConnectPiece> piece = entry.As<PuzzleConnectPiece>()) piece->SetGroupOfPieces(nullptr);
    }
    MovingObjectsController::OnResetProgress();
}

void PuzzleConnectController::MoveObjectToFront(Ref<MovingObject> obj0) {
    const Ref<PuzzleConnectPiece> chosen = obj0.As<PuzzleConnectPiece>();
    if (!chosen) {
        MovingObjectsController::MoveObjectToFront(obj0);
        return;
    }
    const std::shared_ptr<PuzzleConnectGroup> chosenGroup = chosen->GroupOfPieces();
    // Loose pieces and groups alike, each by its lowest order.
    std::vector<Ref<PuzzleConnectPiece>> loose;
    std::vector<std::shared_ptr<PuzzleConnectGroup>> groups;
    std::vector<int32_t> orders;
    for (const Ref<MovingObject>& entry : MovingObjects) {
        const Ref<PuzzleConnectPiece> piece = entry.As<PuzzleConnectPiece>();
        // A grouped piece is left out here because its group stands for it in the second loop.
        if (!piece || piece == chosen || piece->GroupOfPieces()) continue;
        loose.push_back(piece);
        orders.push_back(piece->GetMaxSortingOrder());
    }
    for (const std::shared_ptr<PuzzleConnectGroup>& group : PuzzleConnectGroup::Groups(Location())) {
        if (group == chosenGroup) continue;
        groups.push_back(group);
        orders.push_back(group->GetMinSortingOrder());
    }
    // Has to be read the same way as the entries of orders, since the rule compares the chosen
    // one's present order with theirs.
    const int32_t from = chosenGroup ? chosenGroup->GetMinSortingOrder() : chosen->GetMaxSortingOrder();
    const PuzzleConnectRules::FrontOrders front = PuzzleConnectRules::BringToFront(orders, from, DSort);
    for (size_t i = 0; i < loose.size(); ++i) {
        // An order that did not change is neither set nor saved again.
        if (front.others[i] == orders[i]) continue;
        loose[i]->SetSortingOrder(front.others[i]);
        loose[i]->SaveSort();
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        // The orders list holds the loose pieces first and the groups after them: with 4 loose
        // pieces, group 1 is at index 5. Both loops above must keep filling it in that sequence.
        const size_t at = loose.size() + i;
        if (front.others[at] == orders[at]) continue;
        groups[i]->SetSortingOrder(front.others[at]);
        groups[i]->SaveSort();
    }
    if (chosenGroup) {
        chosenGroup->SetSortingOrder(front.chosen);
        chosenGroup->SaveSort();
    } else {
        chosen->SetSortingOrder(front.chosen);
        chosen->SaveSort();
    }
}

} // namespace Minigames
