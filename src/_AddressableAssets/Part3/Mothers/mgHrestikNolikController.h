#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"

#include <memory>
#include <optional>
#include <vector>

namespace QV1 {

namespace HrestikNolikRules {
struct Board;
}

class mgHrestikNolikController;

/// A cell's figure; Unknown is also an empty cell.
enum class HrestikNolikFigure : int32_t { Unknown = 0, Hrestik = 1, Nolik = 2 };
enum class MinigameTurn : int32_t { None = 0, Computer = 1, User = 2 };

/// A figure placed on the board.
struct HrestikNolikItem {
    Ref<SceneObject> obj;
    /// 1 for a cross, 2 for a nought.
    int32_t type_id = 0;
};

/// How the computer chooses its cell; it answers through the callback, or not at all to pass its turn.
class IHrestikNolikSrategy {
public:
    /// Column i, row j.
    using CalculateDlg = Callback<int32_t, int32_t>;

    virtual ~IHrestikNolikSrategy() = default;
    virtual void calculate(CalculateDlg /*callback*/, Ref<mgHrestikNolikController> /*controller*/) {}
};

/// Makes its own line when it can, else blocks the player's; see HrestikNolikRules for the openings.
class mgHrestikNolikStrategyThree : public IHrestikNolikSrategy {
public:
    /// Candidate cells as flat pairs (i, j, i, j, ...) from the last search.
    std::vector<int32_t> list;
    Ref<mgHrestikNolikController> ref_controller;

    void calculate(CalculateDlg callback, Ref<mgHrestikNolikController> controller) override;
};

/// Noughts and crosses against the computer on a board of clickable zones. The player's line wins; the computer's
/// line, or a full board, clears the board and the same side opens again after a pause.
class mgHrestikNolikController : public Minigames::MinigameController, public VX::IClickableObjectClickHandler {
public:
    /// One per cell, row after row; each has a renderer, hidden at the start, and a clickable.
    std::vector<Ref<SceneObject>> zones;
    Ref<SceneObject> hrestikPrefab;
    Ref<SceneObject> nolikkPrefab;
    int32_t board_w = 3;
    int32_t board_h = 3;
    /// The player plays the other figure.
    HrestikNolikFigure computer_figure = HrestikNolikFigure::Nolik;
    /// The computer opens every board.
    bool computer_first_turn = false;
    /// Read only when the computer opens: it never blocks.
    bool EasyMode = false;
    float delay_turn_computer_by_seconds = 1.0f;
    float delay_check_refresh_by_seconds = 1.0f;

    std::vector<std::optional<HrestikNolikItem>> active_objects;
    std::shared_ptr<IHrestikNolikSrategy> strategy = std::make_shared<mgHrestikNolikStrategyThree>();
    MinigameTurn current_turn = MinigameTurn::None;

    /// The figure in the cell, 0 for an empty cell or one outside the board.
    int32_t GetFigureByIndices(int32_t i, int32_t j) const;
    bool GetFreeByIndices(int32_t i, int32_t j) const;
    int32_t GetZoneIndexByZone(Ref<SceneObject> zone) const;
    HrestikNolikRules::Board GetBoard() const;

    /// A fresh board: routines stopped, figures gone, every zone open; then the opening side moves.
    void SetMinigameActive(bool bActive) override;
    /// The line test; the player's line wins, any other finished board is cleared.
    void CheckWinState() override;
    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Ref<VX::ClickableObject> ZoneClickable(int32_t index) const;
    void EnableZones(bool bEnabled);
    void ClearFigures();
    void checkFirstTurn();
    void CreateHrestikOrNolikByPrefab(int32_t zoneIndex, bool bHrestik);
    void PlaceComputerFigure(int32_t i, int32_t j);
    bool ComputerPlaysCross() const { return computer_figure == HrestikNolikFigure::Hrestik; }
    bool IsBoardFull() const;
    bool NeedRefreshGame() const;
    Routine ComputerTurn();
    Routine RefreshGame();
};

} // namespace QV1
