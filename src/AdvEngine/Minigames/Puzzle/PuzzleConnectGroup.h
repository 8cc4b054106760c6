#pragma once

#include "AdvEngine/Game.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Minigames {

class PuzzleConnectPiece;

/// Pieces of a connect jigsaw joined into one: they are dragged as one, and share a band of sorting orders. Groups
/// are listed per location (the scene and the jigsaw), whose last handed-out id is saved there.
class PuzzleConnectGroup : public std::enable_shared_from_this<PuzzleConnectGroup> {
public:
    /// A new group of the location, under the next id of it, which is saved as the last one.
    static std::shared_ptr<PuzzleConnectGroup> New(std::string location);
    /// A group under a known id, as loaded; the id counter is not touched.
    static std::shared_ptr<PuzzleConnectGroup> New(std::string location, int32_t id);

    /// The last id handed out in the location; -1 before the first.
    static int32_t LastID(const std::string& location);
    /// Adds a group to the list once.
    static void AddGroup(const std::shared_ptr<PuzzleConnectGroup>& group);
    static void RemoveGroup(const std::shared_ptr<PuzzleConnectGroup>& group);
    /// Forgets the groups of the location only: another jigsaw's groups stay.
    static void ClearGroups(const std::string& location);
    static std::shared_ptr<PuzzleConnectGroup> GetGroupByID(const std::string& location, int32_t id);
    /// The live groups of the location, as a copy.
    static std::vector<std::shared_ptr<PuzzleConnectGroup>> Groups(const std::string& location);

    /// Joins the piece, or the whole group it belongs to; every piece after the lowest takes the order just above it.
    void Add(Ref<PuzzleConnectPiece> piece);
    /// The lowest sorting order among the pieces; 0 for an empty group.
    int32_t GetMinSortingOrder() const;
    /// Shifts every piece alike so that the lowest order becomes `value`.
    void SetSortingOrder(int32_t value);
    void SaveSort();

    int32_t ID = 0;
    /// By ascending order as authored.
    std::vector<Ref<PuzzleConnectPiece>> ConnectedPieces;
    const std::string& Location() const { return location_; }

private:
    PuzzleConnectGroup(std::string location, int32_t id) : ID(id), location_(std::move(location)) {}

    std::string location_;
};

} // namespace Minigames
