#pragma once

#include "AdvEngine/Minigames/Grid/GridRules.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"

#include <functional>
#include <string>

namespace Engine {
class Collider2D;
}
namespace VX {
class DropZone;
class vxEffect;
} // namespace VX

namespace Minigames {

class GridController;
class GridItem;

/// A block on the cells of a board: SizeX by SizeY cells from its origin cell. It slides cell by cell when dragged on
/// the board, is dropped freely onto a cell from off it, steps into a free neighbour when tapped, is selected for a
/// swap, and keeps its cell in the profile under its object's name. Families add a component beside it (a pipe, a
/// domino half) or derive from it (an item of irregular shape).
class GridItem : public Engine::Component, public VX::IClickableObjectClickHandler, public VX::IDropHandler {
public:
    /// Where the pivot sits on the item's cells.
    enum class AnchorType : int32_t { Center = 0, BottomLeft = 1, Custom = 2 };

    using ItemHandler = Callback<Ref<GridItem>>;
    using ItemDropHandler = BasicCallback<bool, Ref<GridItem>, Ref<VX::DropZone>>;
    /// One cell of a walk, with the item that covers it (for a composite, its child).
    using CellAction = std::function<void(int x, int y, GridItem& reporting)>;

    // Authored.
    Ref<GridController> controller;
    int32_t SizeX = 1;
    int32_t SizeY = 1;
    /// On the board, a drag slides the item along one axis, cell by cell.
    bool MoveInGrid = true;
    /// Never moves along x (LockXMove) or y (LockYMove) when dragged on the board.
    bool LockXMove = false;
    bool LockYMove = false;
    /// The cell the board's win test wants it on; a negative coordinate means none.
    int32_t TargetPositionX = -1;
    int32_t TargetPositionY = -1;
    /// Put on the board at initialisation even when saved off it.
    bool AutoPlaceToGrid = true;
    /// Shown at the item after an accepted move.
    Ref<VX::vxEffect> MoveEndEffect;
    /// A tap moves it into a free neighbouring cell.
    bool MoveOnEmptyByClick = false;
    /// Off: the item's position is never set from its cell.
    bool SetPositionByGrid = true;
    /// The local position a skip gives it; the zero vector means none.
    Vec3 SkipPosition{0, 0, 0};
    AnchorType Anchor = AnchorType::BottomLeft;

    // State.
    /// The origin cell on the board; once saved off the board, its local position in thousandths.
    int32_t X = -1;
    int32_t Y = -1;
    bool bInGrid = false;
    /// The cell chosen by the last drag move, and where that move left the item.
    int32_t LastX = 0;
    int32_t LastY = 0;
    Vec3 LastMovePos{0, 0, 0};
    /// The axis the current drag holds still.
    GridRules::AxisLock dragLock;
    /// The world position at initialisation and at each drag start.
    Vec3 old_position{0, 0, 0};
    /// The local position at creation, which a reset restores.
    Vec3 InitPosition{0, 0, 0};
    bool IsSelected = false;

    /// When the glide of an accepted drop or tap move has ended.
    Event<Ref<GridItem>> OnItemMoved;
    static inline StaticEvent<Ref<GridItem>> OnItemMovedBroadcast;
    /// An accepted move is on the board, before its glide.
    Event<Ref<GridItem>> OnItemBeforeMove;
    static inline StaticEvent<Ref<GridItem>> OnItemBeforeMoveBroadcast;
    /// A refused tap move, or a drop that was not accepted.
    Event<Ref<GridItem>> OnItemWrongMove;
    /// Dropped on a zone but outside the board's cells: the last handler's answer takes the item off the board.
    BoolEvent<Ref<GridItem>, Ref<VX::DropZone>> OnItemOutsideGrid;
    /// Initialize has completed.
    Event<Ref<GridItem>> OnItemInitialized;

    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;
    bool DropHandler(Ref<VX::DragableObject> obj, Ref<VX::DropZone> zone) override;
    /// Loads or works out its cell and stands on the board; needs a board.
    virtual void Initialize();
    /// Halves the alpha of every sprite of the item while selected, and doubles it back after.
    virtual void ItemSelectEffect();
    virtual bool IsSameItem(Ref<GridItem> gridItem);
    /// The whole item that stands on a cell: itself here, the top object for a composite's child.
    virtual Ref<GridItem> GetItem();
    /// Puts the local position on cell (X, Y) of its board, by the anchor.
    virtual void SetPositionToGrid(int X, int Y);
    /// The nearest origin cell when the item stood at the world point `position` on `cntr`; true when the whole
    /// footprint is on that board. The cell is written out in every case.
    virtual bool GetGridPosition(int& x, int& y, Vec3 position, Ref<GridController> cntr);
    virtual void GetGridPositionf(float& x, float& y, Vec3 position, Ref<GridController> cntr);
    /// Calls `action` for every cell of the footprint at (X0, Y0) on its own board; true when all of them were on it.
    virtual bool DoActionWithItemInGrid(int X0, int Y0, const CellAction& action);

    bool IsInitialized() const { return bInitialized; }
    /// The collider's corners relative to the pivot, in the parent's space; worked out once.
    Vec3 MinBound();
    Vec3 MaxBound();
    /// The profile location of the saved cell: the item's scene.
    const std::string& SceneName();
    Ref<VX::DragableObject> Drag() const { return drag; }
    Ref<VX::ClickableObject> Click() const { return click; }

    void SetSelected(bool bSelected);
    void SelectItem() { SetSelected(!IsSelected); }
    /// Switches its tap and drag components on or off.
    void SetItemEnabled(bool bEnabled);
    /// The same, finding the components first when they are not yet known.
    void SetItemActive(bool bActive);
    void SavePosition();
    /// Forgets the saved cell and goes back to where it was made.
    void ResetPosition();
    void SetSkipPosition(Ref<GridController> grid_controller);
    void PlayMoveEndEffect();
    /// The furthest cell toward the board's edge in one direction; true when it differs from the start.
    bool TestMoveInDirection(int x0, int y0, int dx, int dy, int& x1, int& y1);
    /// Slides from (x0, y0) toward (x1, y1), which becomes the cell reached; true when the whole way was free.
    bool TestMove(int x0, int y0, int& x1, int& y1);
    /// The item could stand with its origin on the cell without pushing anything: a cell that would swap counts as
    /// taken.
    bool CanStandAt(int x, int y);
    /// Marks the item out of the board and not initialised, as a reset of its board begins.
    void ForgetPlacement();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    bool bInitialized = false;

private:
    void HandleDragStart(Ref<VX::DragableObject> obj);
    void HandleDragMove(Ref<VX::DragableObject> obj);
    /// Ends a slide on the board at the cell the drag or a fling chose.
    void FinishInGridMove();
    /// A drop from off the board, or from another board, onto cell (x, y) of `board`: true when it was accepted.
    bool DropOnCell(Ref<GridController> board, int x, int y, Ref<GridItem>& partner);
    /// Takes the saved cell; false when nothing usable is saved.
    bool LoadPosition();
    /// Takes the board of that name, wherever it is loaded.
    void ChangeBoard(const std::string& boardName);
    /// Every cell of its footprint holds it.
    bool HoldsItsCells();
    /// From where it stands now to its cell, over the board's glide time; the moved events follow.
    void GlideToCell(Vec3 from);
    void RaiseMoved();
    void RaiseBeforeMove();
    std::string Key(const char* suffix) const;

    Ref<Engine::Collider2D> col;
    Ref<VX::DragableObject> drag;
    Ref<VX::ClickableObject> click;
    std::string _SceneName;
    bool bMinBoundCalculated = false;
    Vec3 _MinBound{0, 0, 0};
    bool bMaxBoundCalculated = false;
    Vec3 _MaxBound{0, 0, 0};
};

} // namespace Minigames
