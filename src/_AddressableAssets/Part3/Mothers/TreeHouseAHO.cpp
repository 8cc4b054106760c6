/*
 * Sorts dragged objects by name: which close-up each may open, which ones shut it and which are
 * put back. The hit testers built for the two zones are what DragMove tests the dragged object
 * against.
 */
#include "_AddressableAssets/Part3/Mothers/TreeHouseAHO.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"

#include <algorithm>
#include <array>

ENGINE_TYPE(QV1::TreeHouseAHO, QV1::DragZoomAHO, ZoomMG, ZoomCoffer);

namespace QV1 {
namespace {

constexpr std::array<std::string_view, 2> kLoosePieces{"drag_MTH_Piece_1", "drag_MTH_Piece_2"};
// Differs from the loose pieces by its small p and lack of a number; the comparison is
// case-sensitive, so the names must match exactly.
constexpr std::string_view kPiece = "drag_MTH_piece";
constexpr std::string_view kScoop = "drag_MTH_scoop";

bool IsLoosePiece(std::string_view name) { return std::ranges::find(kLoosePieces, name) != kLoosePieces.end(); }

} // namespace

void TreeHouseAHO::BuildHitTesters() {
    ZoomMG_hitTester = BuildHitTester(ZoomMG, "ZoomMG");
    ZoomCoffer_hitTester = BuildHitTester(ZoomCoffer, "ZoomCoffer");
}

bool TreeHouseAHO::IsCloser(std::string_view name) const { return IsLoosePiece(name); }

bool TreeHouseAHO::IsPutBack(std::string_view name) const { return name == kScoop || name == kPiece; }

void TreeHouseAHO::DragMove(Ref<DragableObject> dragable) {
    const std::string& name = dragable->Owner().Name();
    const bool opened = (IsLoosePiece(name) || name == kPiece) && OpenZoomUnder(dragable, ZoomMG, ZoomMG_hitTester);
    // The scoop fails the name test above, so opened is false and it goes on to the coffer. A
    // piece that misses ZoomMG also gets here, but its name stops it.
    if (!opened && name == kScoop) OpenZoomUnder(dragable, ZoomCoffer, ZoomCoffer_hitTester);
}

} // namespace QV1
