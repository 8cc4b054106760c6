/*
 * Tests the domino path puzzle at two levels. The rules tests call DominoRules directly on small
 * boards drawn as text, with no scene at all. The others play a JSON scene through PiecesFixture:
 * tiles are dragged onto a grid, and the test then reads the Win action, the glow objects and the
 * tiles' positions. In that scene the GridController lists the tiles, the DominoPuzzleController
 * judges the halves lying on its path, and the MinigameObserver names the action a win executes.
 * Expected errors are announced before the scene opens, because they are logged as the controller
 * starts.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/DominoGrid/DominoPuzzleController.h"
#include "AdvEngine/Minigames/DominoGrid/DominoRules.h"
#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"

#include <cmath>
#include <limits>
#include <optional>

using namespace Engine;
using Minigames::GridItem;
using Minigames::MinigameState;
using Minigames::DominoGrid::DominoPuzzleController;
namespace DominoRules = Minigames::DominoRules;

namespace {

/// A half of a test tile: its pips and the tile it belongs to.
struct Half {
    int kind;
    int tile;
};

/// Judges a board drawn row by row from the top: "." off the path, "_" an empty path cell, "x" a path cell holding
/// the next half of `halves`, "o" an off-path cell holding one.
bool Solved(const std::vector<std::string>& rows, const std::vector<Half>& halves) {
    // The first row sets the width for the whole board, so there must be at least one row and the
    // others must be as long; the character lookup below is not bounds-checked.
    const DominoRules::Board board{static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
    std::vector<bool> path(static_cast<size_t>(board.countX * board.countY));
    // A null entry is an empty cell. The others point into `halves`, which the caller keeps alive
    // for the whole call.
    std::vector<const Half*> cells(path.size());
    size_t next = 0;
    // In reading order: the top row first.
    for (int y = board.countY - 1; y >= 0; --y) {
        for (int x = 0; x < board.countX; ++x) {
            // Rows are drawn from the top while y grows upwards, so the row index is flipped: on a
            // board of two rows, y = 1 reads rows[0].
            const char c = rows[static_cast<size_t>(board.countY - 1 - y)][static_cast<size_t>(x)];
            const size_t at = DominoRules::Index(board, {x, y});
            path[at] = c == '_' || c == 'x';
            // On path or off it, a mark takes the next half in reading order, so {"oo", "xx"}
            // gives the first two halves to the upper row. at() throws when a case draws more
            // marks than it has halves.
            if (c == 'x' || c == 'o') cells[at] = &halves.at(next++);
        }
    }
    // The matcher dereferences both halves, so Judge may call it only for two filled cells. Halves
    // match by equal pips or by belonging to one tile. The last callback, which is handed pairs of
    // halves, does nothing here because only the verdict is tested.
    return DominoRules::Judge(
        board, path, cells, [](const Half* a, const Half* b) { return a->kind == b->kind || a->tile == b->tile; },
        [](const Half*, const Half*) {});
}

TEST(DominoGridRules, APathIsSolvedWhenCoveredAndEveryTouchingPairOfTilesMatches) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<Half> halves;
        bool solved;
    };
    // In the first case the path reads 3, 5, 5: the first pair shares tile 1, the second shares
    // its pips, and the 2 lies off the path. Reversing the second tile makes it 3, 5, 2, where 5
    // and 2 differ in both pips and tile. The turn cases put the same question to a vertical pair.
    for (const Case& c : {
             Case{"3-5 then the 5 of 5-2, the fives touching", {"xxxo"}, {{3, 1}, {5, 1}, {5, 2}, {2, 2}}, true},
             Case{"the second tile reversed: its 2 meets the 5", {"xxxo"}, {{3, 1}, {5, 1}, {2, 2}, {5, 2}}, false},
             Case{"one tile's halves always match", {"xx"}, {{1, 1}, {6, 1}}, true},
             Case{"an empty path cell, the rest matching", {"xx_"}, {{4, 1}, {4, 1}}, false},
             Case{"halves beside the path touch anything", {"oo", "xx"}, {{6, 2}, {1, 3}, {2, 1}, {3, 1}}, true},
             Case{"a turn of the path", {"x.", "xx"}, {{2, 2}, {3, 1}, {2, 1}}, false},
             Case{"a turn matched", {"x.", "xx"}, {{3, 2}, {3, 1}, {2, 1}}, true},
             Case{"no path at all", {".."}, {}, true},
         }) {
        EXPECT_EQ(Solved(c.rows, c.halves), c.solved) << c.what;
    }
}

TEST(DominoGridRules, APathPointNamesTheCellItTruncatesToOrNoneOffTheBoard) {
    const DominoRules::Board board{3, 2};
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vec2 point;
        std::optional<DominoRules::Cell> cell;
    };
    // Truncation goes towards zero, so -0.5 still names column 0 while -1 is off the board. The
    // sizes are exclusive limits: x = 3 and y = 2 are already outside a 3 by 2 board. Converting
    // NaN or 1e30 to int is undefined in C++, so such values have to be refused before the
    // conversion.
    for (const Case& c :
         {Case{{0, 0}, DominoRules::Cell{0, 0}}, Case{{2.9f, 1.9f}, DominoRules::Cell{2, 1}},
          Case{{-0.5f, 0}, DominoRules::Cell{0, 0}}, Case{{-1, 0}, std::nullopt}, Case{{3, 0}, std::nullopt},
          Case{{0, 2}, std::nullopt}, Case{{kNaN, 0}, std::nullopt}, Case{{1e30f, 0}, std::nullopt}}) {
        EXPECT_EQ(DominoRules::CellOf(board, c.point), c.cell) << c.point.x << "," << c.point.y;
    }
}

/// A board of 4 by 2 cells of 100 at (340, 260) whose path is its bottom row's first three cells, with two points
/// off the board; the tiles lie left of it until they are laid.
constexpr std::string_view kBoard = R"(
    "Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": ["../Board:GridController",
                                                                        "../Board:DominoPuzzleController"]}],
                                      "MinigameAction": "Win"},
                 "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}}}},
    "Board": {"position": [340, 260],
              "GridController": {"CellCountX": 4, "CellCountY": 2, "CellSizeX": 100, "CellSizeY": 100,
                                 "Items": ["Three5", "Five2", "Two5"]},
              "DominoPuzzleController": {"Grid": ".", "Path": [[0, 0], [1, 0], [2.7, 0.2], [7, 0], [-3, 1]]},
              "children": {
      "Zone": {"position": [200, 100], "BoxCollider2D": {"Size": [400, 200]}, "DropZone": {}},
      "Three5": {"template": "Tile", "position": [-200, 50], "with": {"A": 3, "B": 5}},
      "Five2": {"template": "Tile", "position": [-200, 170], "with": {"A": 5, "B": 2}},
      "Two5": {"template": "Tile", "position": [-200, 290], "with": {"A": 2, "B": 5}}}})";

// A tile two cells wide. Its halves sit 50 to either side of its centre, so with the centre on the
// line between two cells each half is in the middle of its own. A and B are filled in from each
// tile's "with", and the halves name each other as SecondPart, which is how two halves are known
// to be one tile.
constexpr std::string_view kTile = R"({
    "parameters": {"A": 0, "B": 0},
    "BoxCollider2D": {"Size": [200, 100]},
    "DragableObject": {"ReturnBack": true},
    "GridItemComposite": {"controller": "..", "SizeX": 2, "Anchor": "Center", "MoveInGrid": false,
                          "AutoPlaceToGrid": false},
    "children": {
      "A": {"position": [-50, 0], "BoxCollider2D": {"Size": [100, 100]},
            "GridItemComposite": {"controller": "../..", "Anchor": "Center"},
            "DominoPuzzleItem": {"Kind": "${A}", "SecondPart": "../B", "ConnectedEffect": "Glow"},
            "children": {"Glow": {}}},
      "B": {"position": [50, 0], "BoxCollider2D": {"Size": [100, 100]},
            "GridItemComposite": {"controller": "../..", "Anchor": "Center"},
            "DominoPuzzleItem": {"Kind": "${B}", "SecondPart": "../A", "ConnectedEffect": "Glow"},
            "children": {"Glow": {}}}}})";

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

// Opens the board, lays tiles by cell and reads the outcome from the scene's objects, not from the
// controller's verdict.
class DominoGridTest : public PiecesFixture {
protected:
    /// Each start of the board names the two points off it.
    void OpenBoard(int starts = 1) {
        // The count must equal the number of times the test starts the board, since both bad
        // points are reported anew at each start.
        ExpectError("DominoPuzzleController Board: the path point (7, 0) is off the board; it is left out", starts);
        ExpectError("DominoPuzzleController Board: the path point (-3, 1) is off the board; it is left out", starts);
        // The board refers to this template by name, so it has to be written before the scene is
        // opened.
        WriteResource("Tile.json", kTile);
        Open(kBoard, kActions);
    }
    static Ref<DominoPuzzleController> Puzzle() { return Find<DominoPuzzleController>(Path("Board")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    static bool Glows(std::string_view half) {
        return Find(Path("Board/" + std::string(half) + "/Glow"))->IsActiveSelf();
    }
    /// Lays the tile with its left half on cell (x, y).
    void Lay(std::string_view tile, int x, int y) {
        // The tile is carried by its centre, which lies on the line between its two cells, hence x
        // + 1; the 50 lifts it to the middle of the row. Cell (0, 0) gives (440, 310), so the tile
        // covers x from 340 to 540.
        LayAt("Board/" + std::string(tile), Vec2(340 + 100 * (x + 1), 260 + 100 * y + 50));
        // Gives the drop time to finish, so the caller sees the tile at rest.
        StepSeconds(0.5);
    }
};

TEST_F(DominoGridTest, TilesLaidAlongThePathWinOnlyWhenTheTouchingHalvesMatch) {
    OpenBoard();
    EXPECT_EQ(Puzzle()->State(), MinigameState::Started);
    // (0, 0) and (1, 0) are taken as they are, (2.7, 0.2) becomes (2, 0), and (7, 0) and (-3, 1)
    // are dropped, which leaves three.
    EXPECT_EQ(std::ranges::count_if(Puzzle()->DominoCells, [](const auto& cell) { return cell.bPath; }), 3)
        << "the points off the board are left out; the one inside truncates to its cell";

    // Puts the 3 on (0, 0) and the 5 on (1, 0); (2, 0) is the path cell still open.
    Lay("Three5", 0, 0);
    EXPECT_FALSE(Won()) << "a path cell is still empty";
    // The reversed tile: its two meets the five.
    Lay("Two5", 2, 0);
    EXPECT_FALSE(Won());
    EXPECT_FALSE(Glows("Three5/B"));
    // Dropped on a cell another tile holds, it comes back to the tray.
    Lay("Five2", 1, 0);
    EXPECT_EQ(Find(Path("Board/Five2"))->LocalPosition2D(), Vec2(-200, 170));

    // Moving this tile to the upper row frees (2, 0) for Five2. Its halves now lie directly above
    // the path but not on it, so they have no say in the result.
    Lay("Two5", 0, 1);
    // The path now reads 3, 5, 5, and the 2 hangs over on (3, 0), beyond the path's end.
    Lay("Five2", 2, 0);
    EXPECT_TRUE(Won());
    EXPECT_TRUE(Glows("Three5/B"));
    EXPECT_TRUE(Glows("Five2/A"));
    EXPECT_FALSE(Glows("Three5/A")) << "the halves of one tile light nothing";
    EXPECT_FALSE(Glows("Five2/B")) << "off the path";
}

TEST_F(DominoGridTest, ARelaunchFindsTheTilesWhereTheyWereLaid) {
    OpenBoard(/*starts=*/2);
    Lay("Three5", 0, 0);
    // The upper row is off the path, so this tile only shows that a place is kept; it neither
    // helps nor hinders the win.
    Lay("Two5", 2, 1);
    Reopen(kBoard);
    EXPECT_EQ(Find<GridItem>(Path("Board/Three5"))->X, 0);
    EXPECT_EQ(Find<GridItem>(Path("Board/Two5"))->Y, 1);
    EXPECT_EQ(Find(Path("Board/Five2"))->LocalPosition2D(), Vec2(-200, 170)) << "never laid, it stays in the tray";
    // The win needs the 3 and the 5 of the restored Three5 on the path, so it proves that restored
    // tiles are judged and not merely drawn in place.
    Lay("Five2", 2, 0);
    EXPECT_TRUE(Won());
}

TEST_F(DominoGridTest, APuzzleWithoutItsBoardSaysSoAndWaitsForASkip) {
    ExpectError("DominoPuzzleController Board: no Grid to read the tiles from");
    // The path has one cell on purpose: the rules count an empty path as solved, and here nothing
    // can ever cover the cell.
    Open(R"(
    "Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": ["../Board"]}], "MinigameAction": "Win"},
                 "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}}}},
    "Board": {"DominoPuzzleController": {"Path": [[0, 0]]}})",
         kActions);
    StepSeconds(1);
    EXPECT_EQ(Puzzle()->State(), MinigameState::Started);
    EXPECT_FALSE(Won());
}

} // namespace
