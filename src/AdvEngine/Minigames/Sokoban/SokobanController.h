#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"

#include <string>
#include <vector>

class SokobanDragable;

namespace Minigames {

class SokobanButtonMove;
class SokobanCell;
class SokobanItem;
class SokobanPlayer;

/// A box-pushing board of linked cells: the figure walks from cell to cell and pushes one item ahead when the cell
/// behind it is free; solved when every target cell holds an item other than the figure. The figure moves by the
/// direction buttons (held to keep walking), by a tap on a free cell of its row or column, or by dragging the handle
/// that sits on it. Undo steps back one recorded move, reset puts every item on its start cell. Each item's cell is
/// saved under the board's name and the item's.
class SokobanController : public MinigameController, public VX::IClickableObjectClickHandler {
public:
    Ref<SokobanPlayer> Player;
    /// Every movable item, the figure included.
    std::vector<Ref<SokobanItem>> Items;
    std::vector<Ref<SokobanCell>> Cells;
    /// The cells that must hold items.
    std::vector<Ref<SokobanCell>> TargetCells;
    /// The drag handle of the figure.
    Ref<SokobanDragable> Dragable;
    std::vector<Ref<SokobanButtonMove>> MoveButtons;
    /// The cell pitch, in world units.
    float CellSize = 0;
    Ref<VX::ClickableObject> ResetButton;
    Ref<VX::ClickableObject> UndoButton;
    /// An item sets off for a cell: a step of the figure, or an item it pushes. For the board's sounds.
    Event<Ref<SokobanItem>> OnItemMove;

    /// The walk toward a tapped or dragged-to cell, while it runs.
    Routine MoveCoroutine;
    /// An item's move is under way.
    bool isMoving = false;
    /// The handle is being dragged.
    bool bDragStarted = false;

    /// The location of the saved cells: the board's scene.
    const std::string& SceneName();

    /// Switches the handle, the cells' taps, the board buttons and the direction buttons; switched on, the board is
    /// tested at once.
    void SetMinigameActive(bool bActive) override;
    void CheckWinState() override;
    /// Puts the items on the targets, in order, as far as both lists reach.
    Wait OnSkip() override;
    /// Nothing takes the player's hand any more.
    Wait OnWin() override;
    void OnResetProgress() override;
    /// The undo and reset buttons. A click is consumed whenever the board is playing.
    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;

    /// Puts the item on the cell and saves it. Unforced, an occupied cell refuses; forced, the item already there
    /// keeps its link to the cell while the cell names the new one.
    void SetItemCell(Ref<SokobanItem> item, Ref<SokobanCell> cell, bool bForce);
    /// SetItemCell, the item gliding there over `moveTime` seconds.
    void MoveItemToCell(Ref<SokobanItem> item, Ref<SokobanCell> cell, float moveTime);
    /// The neighbour of the cell that lies one step in `direction`; none for a wall or another direction.
    static Ref<SokobanCell> GetNeighbourCellByDir(Ref<SokobanCell> cell, Vec2 direction);
    /// One step of the figure, pushing an item ahead when the cell behind it is free; `movedCells` gets the cells
    /// the step moved items onto.
    bool TryMovePlayerInDirection(Vec2 direction, std::vector<Ref<SokobanCell>>& movedCells, float moveTime);
    /// Starts a walk toward a cell in the figure's row or column.
    bool TryMovePlayerToCell(Ref<SokobanCell> cell);
    void OnSokobanReset();
    void OnSokobanUndo();
    /// The saved cell of the item: the first active cell under the board of that name; none when not saved.
    Ref<SokobanCell> LoadItem(Ref<SokobanItem> item);
    void SaveItem(Ref<SokobanItem> item);
    void DeleteItem(Ref<SokobanItem> item);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    Routine WalkToCell(Ref<SokobanCell> cell, Vec2 direction);
    Routine DelayedWinCheck();
    /// Every item's cell appended to its history; and the last such entry taken off again.
    void RecordMove();
    void ForgetLastMove();
    /// A walk or a step still under way is cut short, so that it goes on from nowhere it was not sent.
    void StopMoves();
    /// Every item on its saved cell, else its start; a saved board that no longer fits together starts over.
    void PlaceItems();
    void CheckData();
    std::string SaveKey(const SokobanItem& item) const;

    void HandleMoveEnded();
    void HandleButtonDown(Ref<SokobanButtonMove> button);
    void HandleCellClick(Ref<SokobanCell> cell);
    void HandleDragStart();
    void HandleDrag();
    void HandleDragEnded();

    std::string _SceneName;
};

} // namespace Minigames
