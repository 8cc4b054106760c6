/*
 * Keeps the groups of all loaded connect jigsaws in one list, told apart by location, and numbers
 * them from a counter saved in the profile. Joins go through Add, which takes over a piece or its
 * whole group, sorts the members and layers them anew. Both the list and the member pieces hold
 * shared pointers, so a group taken off the list lives on while a piece still refers to it.
 */
#include "AdvEngine/Minigames/Puzzle/PuzzleConnectGroup.h"

#include "AdvEngine/Minigames/Puzzle/PuzzleConnectPiece.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

namespace Minigames {
namespace {

constexpr const char* kLastIDKey = "PuzzleConnectGroup_LastID";

/// Every live group of every connect jigsaw loaded.
RunStatic<std::vector<std::shared_ptr<PuzzleConnectGroup>>> GroupsOfItems;

} // namespace

int32_t PuzzleConnectGroup::LastID(const std::string& location) {
    // The -1 for a location without a counter makes its first group id 0, which leaves -1 free to
    // mean "no group" in a piece's saved id.
    if (!Profile::IsLocalVarExist(kLastIDKey, location)) return -1;
    return Profile::LoadLocalVar<int32_t>(kLastIDKey, location);
}

std::shared_ptr<PuzzleConnectGroup> PuzzleConnectGroup::New(std::string location) {
    // Ids are never handed back, also not when groups merge.
    const int32_t id = LastID(location) + 1;
    // Saved before any piece can store the new id, since PuzzleConnectPiece::LoadGroup checks a
    // stored id against this counter.
    Profile::SaveLocalVar(kLastIDKey, id, location);
    return New(std::move(location), id);
}

std::shared_ptr<PuzzleConnectGroup> PuzzleConnectGroup::New(std::string location, int32_t id) {
    // The constructor is private, so std::make_shared cannot reach it. A shared pointer must own
    // the group before Add is called, as Add uses shared_from_this.
    std::shared_ptr<PuzzleConnectGroup> group(new PuzzleConnectGroup(std::move(location), id));
    AddGroup(group);
    return group;
}

void PuzzleConnectGroup::AddGroup(const std::shared_ptr<PuzzleConnectGroup>& group) {
    if (group && std::ranges::find(*GroupsOfItems, group) == GroupsOfItems->end()) GroupsOfItems->push_back(group);
}

void PuzzleConnectGroup::RemoveGroup(const std::shared_ptr<PuzzleConnectGroup>& group) {
    std::erase(*GroupsOfItems, group);
}

void PuzzleConnectGroup::ClearGroups(const std::string& location) {
    std::erase_if(*GroupsOfItems,
                  [&](const std::shared_ptr<PuzzleConnectGroup>& group) { return group->Location() == location; });
}

std::shared_ptr<PuzzleConnectGroup> PuzzleConnectGroup::GetGroupByID(const std::string& location, int32_t id) {
    const auto found = std::ranges::find_if(*GroupsOfItems, [&](const std::shared_ptr<PuzzleConnectGroup>& group) {
        // Every location counts from 0, so the id alone could match another jigsaw's group.
        return group->ID == id && group->Location() == location;
    });
    return found == GroupsOfItems->end() ? nullptr : *found;
}

std::vector<std::shared_ptr<PuzzleConnectGroup>> PuzzleConnectGroup::Groups(const std::string& location) {
    std::vector<std::shared_ptr<PuzzleConnectGroup>> found;
    std::ranges::copy_if(
        *GroupsOfItems, std::back_inserter(found),
        [&](const std::shared_ptr<PuzzleConnectGroup>& group) { return group->Location() == location; });
    return found;
}

void PuzzleConnectGroup::Add(Ref<PuzzleConnectPiece> piece) {
    if (!piece) return;
    const std::shared_ptr<PuzzleConnectGroup> self = shared_from_this();
    // The piece's old group is left as it is; the caller drops it from the list.
    const std::vector<Ref<PuzzleConnectPiece>> joining =
        piece->GroupOfPieces() ? piece->GroupOfPieces()->ConnectedPieces : std::vector{piece};
    // Walks a copy of the members: SetGroupOfPieces makes each joiner let go of its old group,
    // which may be destroyed with its list during the loop. The same call saves the new id for
    // each joiner.
    for (const Ref<PuzzleConnectPiece>& joiner : joining) {
        if (!joiner) continue;
        if (std::ranges::find(ConnectedPieces, joiner) == ConnectedPieces.end()) ConnectedPieces.push_back(joiner);
        joiner->SetGroupOfPieces(self);
    }
    // Equal authored orders keep their order of joining. An unset member sorts to the very front,
    // and the layering below is then skipped.
    std::ranges::stable_sort(ConnectedPieces, {}, [](const Ref<PuzzleConnectPiece>& member) {
        return member ? member->StartSorting() : std::numeric_limits<int32_t>::min();
    });
    if (ConnectedPieces.empty() || !ConnectedPieces.front()) return;
    // With the lowest piece at 10, all the others are set to 11, whatever orders they had before.
    const int32_t above = ConnectedPieces.front()->GetMaxSortingOrder() + 1;
    for (size_t i = 1; i < ConnectedPieces.size(); ++i) {
        if (ConnectedPieces[i]) ConnectedPieces[i]->SetSortingOrder(above);
    }
}

int32_t PuzzleConnectGroup::GetMinSortingOrder() const {
    // Seeded by the first set piece and not by 0, which would wrongly win over orders such as 20
    // and 30.
    std::optional<int32_t> lowest;
    for (const Ref<PuzzleConnectPiece>& piece : ConnectedPieces) {
        if (piece) lowest = std::min(lowest.value_or(piece->GetMaxSortingOrder()), piece->GetMaxSortingOrder());
    }
    return lowest.value_or(0);
}

void PuzzleConnectGroup::SetSortingOrder(int32_t value) {
    // Taken once before the loop, because the lowest order changes as the pieces are shifted.
    // Orders 10, 11 and 11 with a value of 40 give a shift of 30, so the pieces are set to 40, 41
    // and 41.
    const int32_t shift = value - GetMinSortingOrder();
    for (const Ref<PuzzleConnectPiece>& piece : ConnectedPieces) {
        if (piece) piece->SetSortingOrder(piece->GetMaxSortingOrder() + shift);
    }
}

void PuzzleConnectGroup::SaveSort() {
    for (const Ref<PuzzleConnectPiece>& piece : ConnectedPieces) {
        if (piece) piece->SaveSort();
    }
}

} // namespace Minigames
