#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Sokoban/SokobanCell.h"
#include "AdvEngine/Minigames/Sokoban/SokobanController.h"
#include "AdvEngine/Minigames/Sokoban/SokobanItem.h"
#include "AdvEngine/Minigames/Sokoban/SokobanRules.h"

using namespace Engine;
using Minigames::MinigameState;
using Minigames::SokobanController;
using Minigames::SokobanItem;
namespace SokobanRules = Minigames::SokobanRules;

namespace {

TEST(SokobanRules, AWalkGoesAlongTheFiguresRowOrColumnAndADraggedOneKeepsToAStepsTime) {
    struct Case {
        Vec2 offset;
        std::optional<Vec2> direction;
    };
    for (const Case& c :
         {Case{{300, 0}, SokobanRules::kRight}, Case{{-100, 40}, SokobanRules::kLeft},
          Case{{49, 200}, SokobanRules::kUp}, Case{{0, -100}, SokobanRules::kDown}, Case{{50, 200}, std::nullopt},
          Case{{100, 100}, std::nullopt}, Case{{0, 0}, std::nullopt}, Case{{20, 30}, std::nullopt}}) {
        EXPECT_EQ(SokobanRules::WalkDirection(c.offset, 100), c.direction) << c.offset.x << ", " << c.offset.y;
    }
    EXPECT_FLOAT_EQ(SokobanRules::WalkStepSeconds(400, 100, /*dragged=*/true), 0.05f);
    EXPECT_FLOAT_EQ(SokobanRules::WalkStepSeconds(400, 100, /*dragged=*/false), 0.2f);
    EXPECT_FLOAT_EQ(SokobanRules::WalkStepSeconds(80, 100, /*dragged=*/true), 0.2f) << "one cell or less";
    EXPECT_TRUE(SokobanRules::IsDirection({-1, 1e-6f}, SokobanRules::kLeft));
    EXPECT_FALSE(SokobanRules::IsDirection({-1, 1e-3f}, SokobanRules::kLeft));
}

/// The cells of a board four wide and three high, each linked to its neighbours; cell (x, y) is "C<x><y>", 100 apart.
std::string Cells() {
    std::string text;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            std::string links;
            const auto link = [&links](const char* field, int cx, int cy, bool exists) {
                if (exists) links += fmt::format(R"({}"{}": "../C{}{}")", links.empty() ? "" : ", ", field, cx, cy);
            };
            link("CellLeft", x - 1, y, x > 0);
            link("CellRight", x + 1, y, x < 3);
            link("CellTop", x, y + 1, y < 2);
            link("CellDown", x, y - 1, y > 0);
            text += fmt::format(
                R"("C{}{}": {{"position": [{}, {}], "BoxCollider2D": {{"Size": [96, 96]}}, "ClickableObject": {{}},
                              "SokobanCell": {{{}}}}}, )",
                x, y, x * 100, y * 100, links);
        }
    }
    return text;
}

std::string CellList() {
    std::string text;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) text += fmt::format(R"({}"C{}{}")", text.empty() ? "" : ", ", x, y);
    }
    return text;
}

/// The board at (300, 150): the figure on C01, a crate on C11 and another on C22; C31 and, with `twoTargets`, C02 are
/// the targets. Its four direction buttons, undo and reset stand to its right.
std::string Board(bool twoTargets = false, std::string_view items = R"("Figure", "Crate", "Crate2")") {
    return fmt::format(
        R"("Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Board"}}], "MinigameAction": "Win"}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
           "Board": {{"position": [300, 150],
             "SokobanController": {{"Player": "Figure", "Items": [{}], "Cells": [{}],
                                   "TargetCells": ["C31"{}], "Dragable": "Handle", "CellSize": 100,
                                   "MoveButtons": ["Left", "Right", "Up", "Down"], "ResetButton": "Reset",
                                   "UndoButton": "Undo"}},
             "children": {{{}
               "Figure": {{"SokobanPlayer": {{"InitCell": "../C01"}}}},
               "Crate": {{"SokobanItem": {{"InitCell": "../C11"}}}},
               "Crate2": {{"SokobanItem": {{"InitCell": "../C22"}}}},
               "Handle": {{"BoxCollider2D": {{"Size": [60, 60]}}, "DragableObject": {{}}, "SokobanDragable": {{}}}},
               "Left": {{"position": [600, 100], "BoxCollider2D": {{"Size": [80, 80]}}, "SokobanButtonMove": {{"Direction": [-1, 0]}}}},
               "Right": {{"position": [800, 100], "BoxCollider2D": {{"Size": [80, 80]}}, "SokobanButtonMove": {{"Direction": [1, 0]}}}},
               "Up": {{"position": [700, 200], "BoxCollider2D": {{"Size": [80, 80]}}, "SokobanButtonMove": {{"Direction": [0, 1]}}}},
               "Down": {{"position": [700, 0], "BoxCollider2D": {{"Size": [80, 80]}}, "SokobanButtonMove": {{"Direction": [0, -1]}}}},
               "Undo": {{"position": [600, 400], "BoxCollider2D": {{"Size": [80, 80]}}, "ClickableObject": {{}}}},
               "Reset": {{"position": [800, 400], "BoxCollider2D": {{"Size": [80, 80]}}, "ClickableObject": {{}}}}}}}})",
        items, CellList(), twoTargets ? R"(, "C02")" : "", Cells());
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

class SokobanBoardTest : public PiecesFixture {
protected:
    void Open(bool twoTargets = false) { PiecesFixture::Open(Board(twoTargets), kActions); }

    /// Quits, starts again on the same data and loads the board.
    void Reload(std::string_view children) {
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              children),
                  "Table");
        Step(3);
    }

    static Vec2 At(std::string_view name) { return Find(Path("Board/" + std::string(name)))->Position2D(); }

    /// A press and release of the mouse on the object below the board.
    void Tap(std::string_view name) {
        const Vec2 at = At(name);
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step();
    }

    /// Holds the mouse down on a direction button for the seconds, then lets it go.
    void Hold(std::string_view button, double seconds) {
        const Vec2 at = At(button);
        InputInjection::MouseButton(at, 0, true);
        StepSeconds(seconds);
        InputInjection::MouseButton(at, 0, false);
        Step();
    }

    static Ref<SokobanController> Controller() { return Find<SokobanController>(Path("Board")); }
    static Ref<Minigames::MinigameObserver> Observer() { return Find<Minigames::MinigameObserver>(Path("Observer")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }

    /// Where the figure and the two crates stand, by their cells, and how long the undo history is.
    static std::string Places() {
        std::string text;
        for (const char* name : {"Figure", "Crate", "Crate2"}) {
            const Ref<SokobanItem> item = Find<SokobanItem>(Path("Board/" + std::string(name)));
            text += (item->CurrentCell() ? item->CurrentCell()->Owner().Name() : std::string("-")) + " ";
        }
        return text + std::to_string(Find<SokobanItem>(Path("Board/Figure"))->PrevCells.size());
    }
    static std::string Saved(std::string_view item) {
        return VX::Profile::LoadLocalVar<std::string>("Board_" + std::string(item), "Table");
    }
};

TEST_F(SokobanBoardTest, AHeldButtonWalksAndPushesAndAgainstAWallLeavesNothingToUndo) {
    Open();
    EXPECT_EQ(Places(), "C01 C11 C22 0");
    EXPECT_EQ(Saved("Figure"), "C01") << "every item is saved where it starts";

    // Held for less than a step, the button walks one cell and pushes the crate ahead.
    Hold("Right", 0.15);
    StepSeconds(0.3);
    EXPECT_EQ(Places(), "C11 C21 C22 1");
    EXPECT_EQ(Saved("Crate"), "C21");
    EXPECT_EQ(At("Figure"), At("C11"));
    EXPECT_EQ(At("Handle"), At("Figure")) << "the handle rides on the figure";

    // Up against the board's top edge: a try every frame, and no entry for any of them.
    Hold("Up", 0.15);
    StepSeconds(0.3);
    EXPECT_EQ(Places(), "C12 C21 C22 2");
    Hold("Up", 1);
    EXPECT_EQ(Places(), "C12 C21 C22 2") << "a step that failed is not recorded";
    Tap("Undo");
    EXPECT_EQ(Places(), "C11 C21 C22 1") << "the first undo goes back a step";
    Tap("Undo");
    EXPECT_EQ(Places(), "C01 C11 C22 0");
    EXPECT_EQ(Saved("Crate"), "C11");
}

TEST_F(SokobanBoardTest, TheWinLeavesTheButtonsMovingNothing) {
    Open();
    Hold("Right", 0.3);
    StepSeconds(0.3);
    Hold("Right", 0.1);
    StepSeconds(0.5);
    ASSERT_EQ(Places(), "C21 C31 C22 2");
    EXPECT_TRUE(Won());
    Hold("Left", 1);
    Hold("Up", 1);
    StepSeconds(0.5);
    EXPECT_EQ(Places(), "C21 C31 C22 2") << "no step after the win";
    EXPECT_EQ(Saved("Figure"), "C21");
    Tap("Reset");
    EXPECT_EQ(Places(), "C21 C31 C22 2") << "nor a reset";
}

TEST_F(SokobanBoardTest, ATapWalksAlongTheRowStepByStepAndATapElsewhereDoesNothing) {
    Open();
    // Not in the figure's row or column, its own cell, a crate's cell: nothing.
    for (const char* cell : {"C22", "C12", "C01", "C11"}) {
        Tap(cell);
        StepSeconds(0.5);
        EXPECT_EQ(Places(), "C01 C11 C22 0") << cell;
    }
    // Three cells to the right: the crate is pushed ahead until it meets the board's edge, and the walk ends there.
    Tap("C31");
    StepSeconds(0.1);
    EXPECT_EQ(Places(), "C11 C21 C22 1") << "the first step is under way";
    StepSeconds(0.2);
    EXPECT_EQ(Places(), "C21 C31 C22 1");
    StepSeconds(1);
    EXPECT_EQ(Places(), "C21 C31 C22 1") << "blocked, the walk ends early";
    EXPECT_TRUE(Won());
}

// The menu's reset in the middle of a walk ends the walk, and the step under way: the figure does not walk on from its
// start, nor glide back to where it was going.
TEST_F(SokobanBoardTest, AResetMidWalkEndsTheWalk) {
    Open();
    Tap("C00");
    StepSeconds(0.5);
    Tap("C30");
    StepSeconds(0.3);
    ASSERT_EQ(Places(), "C20 C11 C22 2");
    Observer()->ResetProgress();
    StepSeconds(1);
    EXPECT_EQ(Places(), "C01 C11 C22 0");
    EXPECT_LT(glm::distance(At("Figure"), At("C01")), 0.01f);
}

TEST_F(SokobanBoardTest, AHandleDraggedFourCellsOffWalksAtAQuarterOfAStep) {
    Open();
    Tap("C00");
    StepSeconds(0.5);
    ASSERT_EQ(Places(), "C00 C11 C22 1");
    const Vec2 from = At("Handle");
    InputInjection::MouseButton(from, 0, true);
    Step();
    InputInjection::MouseMove(from + Vec2(20, 0));
    Step();
    // Over C30 and held there: the walk takes three steps of 0.05 s and ends on the cell.
    InputInjection::MouseMove(At("C30"));
    Step(2);
    StepSeconds(0.2);
    EXPECT_EQ(Places(), "C30 C11 C22 3") << "the drag and the walk recorded an entry each";
    InputInjection::MouseButton(At("C30"), 0, false);
    StepSeconds(0.3);
    EXPECT_EQ(At("Handle"), At("Figure"));
    Tap("Undo");
    EXPECT_EQ(Places(), "C00 C11 C22 2") << "back to before the walk";
    Tap("Undo");
    EXPECT_EQ(Places(), "C00 C11 C22 1") << "the drag's own entry shows nothing new";
}

TEST_F(SokobanBoardTest, AResetPutsEveryItemOnItsStartSavedAndARelaunchFindsTheBoard) {
    Open();
    Tap("C21");
    StepSeconds(0.5);
    Hold("Up", 0.1);
    StepSeconds(0.5);
    const std::string midway = Places();
    ASSERT_EQ(midway, "C12 C21 C22 2");
    Reload(Board());
    EXPECT_EQ(Places().substr(0, 12), midway.substr(0, 12)) << "the cells come back; the history does not";
    Tap("Reset");
    EXPECT_EQ(Places(), "C01 C11 C22 0");
    EXPECT_EQ(Saved("Crate"), "C11");
    Reload(Board());
    EXPECT_EQ(Places(), "C01 C11 C22 0");
}

TEST_F(SokobanBoardTest, ASkipFillsAsManyTargetsAsThereAreItems) {
    Open(/*twoTargets=*/true);
    Observer()->Skip();
    StepSeconds(2);
    EXPECT_TRUE(Won());
    // The first crate to the first target, the second to the second; the figure stays where it was.
    EXPECT_EQ(Places(), "C01 C31 C02 0");
    EXPECT_EQ(Saved("Crate2"), "C02");
}

TEST_F(SokobanBoardTest, BadSavedCellsAreReportedAndTheBoardStaysPlayable) {
    // A cell that is not there starts the item at its start; two items on one cell start the board over.
    ExpectError("SokobanController Board: item Crate2 was saved on C11, where Crate stands [Table/Board");
    ExpectError("SokobanController Board: the saved board does not fit together; it starts over [Table/Board");
    Open();
    VX::Profile::SaveLocalVar("Board_Figure", std::string("C99"), "Table");
    Reload(Board());
    EXPECT_EQ(Places(), "C01 C11 C22 0");
    VX::Profile::SaveLocalVar("Board_Figure", std::string("C21"), "Table");
    VX::Profile::SaveLocalVar("Board_Crate2", std::string("C11"), "Table");
    Reload(Board());
    EXPECT_EQ(Places(), "C01 C11 C22 0");
    EXPECT_EQ(Saved("Figure"), "C01") << "the start is saved again";
    Hold("Right", 0.1);
    StepSeconds(0.3);
    EXPECT_EQ(Places(), "C11 C21 C22 1");
}

TEST_F(SokobanBoardTest, UnsetLinksAreReportedByNameAndTheBoardCanBeSkipped) {
    ExpectError("SokobanController Board: item 1 is not set [Table/Board");
    ExpectError("SokobanController Board: Player is not among Items [Table/Board");
    AllowErrors("Board: TryMove: Player is not selected! Or Player cell is not selected! [Table/Board");
    PiecesFixture::Open(Board(false, R"("Crate", null, "Crate2")"), kActions);
    EXPECT_EQ(Places(), "- C11 C22 0") << "a figure left out of the items is never placed";
    Hold("Right", 0.1);
    Hold("Down", 0.1);
    EXPECT_EQ(Places(), "- C11 C22 0");
    Observer()->Skip();
    StepSeconds(2);
    EXPECT_TRUE(Won());
}

} // namespace
