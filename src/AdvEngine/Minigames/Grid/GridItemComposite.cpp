/*
 * Treats several one-cell parts as one grid item. At creation the links between the top object and
 * its parts are found in the scene unless they are already set. The top object's initialization
 * then stores each part's cell offset in the part's own X and Y and snaps the part to that offset.
 * Later walks add those offsets to the origin they are given, and identity tests go through
 * GetItem, so a part answers for its whole shape.
 */
#include "AdvEngine/Minigames/Grid/GridItemComposite.h"

#include "AdvEngine/Minigames/Grid/GridController.h"

ENGINE_TYPE(Minigames::GridItemComposite, Minigames::GridItem, Parent, Childs);

namespace Minigames {

void GridItemComposite::OnCreate() {
    // Links are searched for only when neither was authored. The upward search starts at the
    // object above, which keeps this component from finding itself.
    if (!Parent && Childs.empty()) {
        if (const Ref<SceneObject> above = Owner().Parent())
            Parent = above->GetComponentInParents<GridItemComposite>(Inactive::Include);
        for (const Ref<GridItemComposite>& part : Owner().GetComponentsInChildren<GridItemComposite>()) {
            // The object itself is left out: a top object listed among its own children would make
            // DoActionWithItemInGrid recurse without end.
            if (part != Ref<GridItemComposite>(this)) Childs.push_back(part);
        }
    }
    // Having both links is only reported. The other methods test Parent first, so such an item
    // behaves as a child.
    if (Parent && !Childs.empty())
        Log::Error(Owner().Name() + "GridItemComposite - Либо Parent должен быть null либо Childs.count == 0", this);
    GridItem::OnCreate();
}

void GridItemComposite::Initialize() {
    if (!controller) {
        Log::Error("GridItem: controller == null", this);
        return;
    }
    if (Parent) return;
    for (const Ref<GridItemComposite>& child : Childs) {
        if (!child) continue;
        int x = 0;
        int y = 0;
        GetGridPosition(x, y, Owner().Position(), controller);
        // The offset is read from where the child stands now, so this must come before the child
        // is snapped to it.
        child->SetChildPosition(x, y);
        child->SetPositionToGrid(child->X, child->Y);
    }
    GridItem::Initialize();
}

void GridItemComposite::SetChildPosition(int ParentPosX, int ParentPosY) {
    int x = 0;
    int y = 0;
    GetGridPosition(x, y, Owner().Position(), controller);
    // A child on cell (4, 2) under a top object on cell (3, 2) gets the offset (1, 0).
    X = x - ParentPosX;
    Y = y - ParentPosY;
}

void GridItemComposite::SetPositionToGrid(int X, int Y) {
    if (!controller) return;
    Vec2 offset{0, 0};
    // A centred parent has its pivot in the middle, so offsets start half its size back. With
    // 50-unit cells, a 2 by 1 parent and a centred one-cell child at (1, 0), x is (-1 + 0.5 + 1) *
    // 50 = 25 and y is (-0.5 + 0.5 + 0) * 50 = 0.
    if (Parent && Parent->Anchor == AnchorType::Center)
        offset = -Vec2(static_cast<float>(Parent->SizeX), static_cast<float>(Parent->SizeY)) / 2.0f;
    const Vec2 cell{controller->CellSizeX, controller->CellSizeY};
    const Vec2 at{static_cast<float>(X), static_cast<float>(Y)};
    switch (Anchor) {
    case AnchorType::Center: {
        const Vec2 middle = cell * (offset + Vec2(static_cast<float>(SizeX), static_cast<float>(SizeY)) / 2.0f + at);
        Owner().SetLocalPosition({middle, 0});
        break;
    }
    case AnchorType::BottomLeft: Owner().SetLocalPosition({(offset + at) * cell, 0}); break;
    // A custom anchor keeps the position authored in the scene.
    case AnchorType::Custom: break;
    }
}

bool GridItemComposite::DoActionWithItemInGrid(int X0, int Y0, const CellAction& action) {
    if (Parent) {
        // A child covers its origin cell alone; the rest of its span must only lie on the board.
        const GridRules::Board board = controller ? controller->Board() : GridRules::Board{};
        // Without a controller the board is 0 by 0, so no cell is on it: the action is not run and
        // a child with a size answers false.
        return GridRules::WalkFootprint(board, {X0, Y0}, SizeX, SizeY,
                                        [&](GridRules::Cell /*cell*/) { action(X0, Y0, *this); });
    }
    for (const Ref<GridItemComposite>& child : Childs) {
        // The walk stops at the first child that does not fit, but the action has already run for
        // the children before it.
        if (child && !child->DoActionWithItemInGrid(X0 + child->X, Y0 + child->Y, action)) return false;
    }
    return true;
}

bool GridItemComposite::IsSameItem(Ref<GridItem> gridItem) {
    const Ref<GridItemComposite> other = gridItem.As<GridItemComposite>();
    // Two halves of one shape compare equal, since both answer with the same top object; an item
    // of another kind gives a null cast and so false.
    return other && other->GetItem() == GetItem();
}

Ref<GridItem> GridItemComposite::GetItem() { return Parent ? Parent : Ref<GridItem>(this); }

} // namespace Minigames
