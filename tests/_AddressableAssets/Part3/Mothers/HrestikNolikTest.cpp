#include "../../../AdvEngine/Minigames/PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "_AddressableAssets/Part3/Mothers/HrestikNolikRules.h"
#include "_AddressableAssets/Part3/Mothers/mgHrestikNolikController.h"

using namespace Engine;
using QV1::mgHrestikNolikController;
using QV1::MinigameTurn;
namespace Rules = QV1::HrestikNolikRules;
using Rules::Cell;

namespace {

/// A board from three rows of text, top row first in the picture's sense of j = 0: '.' empty, 'X' cross, 'O' nought.
Rules::Board BoardOf(std::initializer_list<std::string_view> rows) {
    Rules::Board board;
    for (const std::string_view row : rows) {
        for (const char cell : row) board.cells.push_back(cell == 'X' ? 1 : cell == 'O' ? 2 : 0);
    }
    return board;
}

// The computer plays noughts (2) against crosses (1).
TEST(HrestikNolikRules, TheComputerMakesItsLineBlocksThePlayersAndOpensAsTheBoardAsks) {
    using Move = std::optional<Cell>;
    struct Case {
        const char* what;
        Rules::Board board;
        bool opens;
        bool easy;
        Move move;
    };
    const auto second = [](int32_t count) { return count > 1 ? 1 : 0; };
    for (const Case& c : {
             Case{"opening, an empty board: the centre", BoardOf({"...", "...", "..."}), true, false, Cell{1, 1}},
             Case{"opening easy: the first corner", BoardOf({"...", "...", "..."}), true, true, Cell{0, 0}},
             Case{"opening, two figures: a free corner by the draw", BoardOf({"X..", ".O.", "..."}), true, false,
                  Cell{2, 0}},
             Case{"opening, no line to make or stop: no move", BoardOf({"X..", ".O.", "..O"}), true, false, Move{}},
             Case{"opening: blocks the player", BoardOf({"XX.", ".O.", "..O"}), true, false, Cell{2, 0}},
             Case{"opening easy: never blocks, the first empty cell", BoardOf({"XX.", ".O.", "..O"}), true, true,
                  Cell{0, 1}},
             Case{"answering: the centre after a first figure elsewhere", BoardOf({"X..", "...", "..."}), false, false,
                  Cell{1, 1}},
             Case{"answering the centre: the first empty cell", BoardOf({"...", ".X.", "..."}), false, false,
                  Cell{0, 0}},
             Case{"answering: its own line before a block", BoardOf({"XX.", "OO.", "X.."}), false, false, Cell{2, 1}},
             Case{"answering: the cell of two lines before one", BoardOf({"OO.", "O.X", ".OO"}), false, false,
                  Cell{0, 2}},
             Case{"answering a full board: nothing", BoardOf({"XOX", "XOO", "OXX"}), false, false, Move{}},
         }) {
        const Move move =
            c.opens ? Rules::MoveOpeningSide(c.board, 2, 1, c.easy, second) : Rules::MoveAnsweringSide(c.board, 2, 1);
        EXPECT_EQ(move.has_value(), c.move.has_value()) << c.what;
        if (move && c.move) EXPECT_EQ(*move, *c.move) << c.what << ": " << move->i << "," << move->j;
    }
    EXPECT_TRUE(Rules::HasCompleteLine(BoardOf({"X..", "X..", "X.."})));
    EXPECT_TRUE(Rules::HasCompleteLine(BoardOf({"..O", ".O.", "O.."})));
    EXPECT_FALSE(Rules::HasCompleteLine(BoardOf({"XOX", "XOO", "OXX"})));
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

/// Nine zones 150 apart under the board "Slate", with `fields` of the controller; the figures are small templates.
std::string SlateScene(std::string_view fields) {
    std::string zones;
    std::string list;
    for (int index = 0; index < 9; ++index) {
        zones += fmt::format(R"("Z{0}": {{"position": [{1}, {2}], "BoxCollider2D": {{"Size": [140, 140]}},
                                        "ClickableObject": {{}}, "SpriteRenderer": {{}}}}, )",
                             index, -150 + 150 * (index % 3), 150 - 150 * (index / 3));
        list += fmt::format(R"({}"Z{}")", index ? ", " : "", index);
    }
    return fmt::format(
        R"("Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Slate:mgHrestikNolikController"}}], "MinigameAction": "Win"}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
           "Slate": {{"position": [640, 360], "mgHrestikNolikController": {{"zones": [{0}], "hrestikPrefab": "@Cross",
                       "nolikkPrefab": "@Nought", {1}}}, "children": {{{2} "Frame": {{}}}}}})",
        list, fields, zones);
}

class HrestikNolikTest : public PiecesFixture {
protected:
    void Open(std::string_view fields) {
        WriteResource("Cross.json", R"({"SpriteRenderer": {}})");
        WriteResource("Nought.json", R"({"SpriteRenderer": {}})");
        PiecesFixture::Open(SlateScene(fields), kActions);
    }

    static Ref<mgHrestikNolikController> Controller() { return Find<mgHrestikNolikController>(Path("Slate")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    /// The board as it stands, row after row, as in BoardOf.
    static std::string Board() {
        std::string text;
        for (const auto& item : Controller()->active_objects) text += !item ? '.' : item->type_id == 1 ? 'X' : 'O';
        return text;
    }
    /// The figures shown on the slate.
    static size_t Shown() { return Find(Path("Slate"))->ChildCount() - 10; }

    void Tap(int index) {
        const Vec2 at = Find(Path("Slate/Z" + std::to_string(index)))->Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step(2);
    }
    /// Taps a zone and waits out the computer's pause.
    void Play(int index) {
        Tap(index);
        StepSeconds(1.1);
    }
};

// The player opens: the computer answers after its pause, taking the centre and then blocking; a full board with no
// line is cleared, and the player's line wins.
TEST_F(HrestikNolikTest, ThePlayersLineWinsAndTheComputerAnswersAfterItsPause) {
    Open(R"("board_w": 3)");
    EXPECT_FALSE(Find<SpriteRenderer>(Path("Slate/Z0"))->IsEnabled()) << "the zones' pictures are hidden";
    Tap(0);
    EXPECT_EQ(Board(), "X........");
    EXPECT_EQ(Controller()->current_turn, MinigameTurn::Computer);
    Tap(1);
    EXPECT_EQ(Board(), "X........") << "taps in the computer's pause are ignored";
    StepSeconds(1.1);
    EXPECT_EQ(Board(), "X...O....");
    Play(2);
    EXPECT_EQ(Board(), "XOX.O....") << "it blocks the top row";
    Play(7);
    EXPECT_EQ(Board(), "XOXOO..X.") << "with nothing to block, its first empty cell";
    Play(5);
    EXPECT_EQ(Board(), "XOXOOX.XO");
    Tap(6);
    EXPECT_EQ(Board(), "XOXOOXXXO");
    EXPECT_FALSE(Won()) << "a full board with no line";
    StepSeconds(1.1);
    EXPECT_EQ(Board(), ".........") << "is cleared, and the player opens again";
    EXPECT_EQ(Shown(), 0u);

    // An edge and a block leave the computer a fork to face.
    for (const int index : {0, 7, 5, 2}) Play(index);
    EXPECT_EQ(Board(), "XOXOOXOX.");
    Tap(8);
    StepSeconds(1);
    EXPECT_TRUE(Won());
}

// The computer opens in the centre, takes a corner, and its line clears the board; it opens the next one too.
TEST_F(HrestikNolikTest, TheComputersLineClearsTheBoardAndTheSameSideOpensAgain) {
    Open(R"("computer_first_turn": true)");
    EXPECT_EQ(Controller()->current_turn, MinigameTurn::Computer);
    StepSeconds(1.1);
    EXPECT_EQ(Board(), "....O....");
    Play(1);
    const std::string board = Board();
    const size_t corner = board.find('O') == 4 ? board.rfind('O') : board.find('O');
    ASSERT_TRUE(corner == 0 || corner == 2 || corner == 6 || corner == 8) << board;
    Play(corner == 6 || corner == 8 ? 3 : 7);
    EXPECT_EQ(Board()[8 - corner], 'O') << "it makes its diagonal: " << Board();
    EXPECT_FALSE(Won());
    StepSeconds(1.1);
    EXPECT_EQ(Board(), ".........");
    StepSeconds(1.1);
    EXPECT_EQ(Board(), "....O....");
}

// A reset in the middle of a board clears its figures and opens its zones, and each zone still takes one figure
// per tap.
TEST_F(HrestikNolikTest, AResetMidBoardClearsTheFiguresAndOpensEveryZoneOnce) {
    Open(R"("board_w": 3)");
    Play(0);
    Tap(8);
    EXPECT_EQ(Board(), "X...O...X");
    Controller()->ResetActiveMinigame();
    Step();
    EXPECT_EQ(Board(), ".........");
    EXPECT_EQ(Shown(), 0u);
    StepSeconds(1.5);
    EXPECT_EQ(Board(), ".........") << "the computer's pending turn is gone";
    for (int index = 0; index < 9; ++index) {
        EXPECT_TRUE(Find<VX::ClickableObject>(Path("Slate/Z" + std::to_string(index)))->IsEnabled()) << index;
        EXPECT_EQ(Find<VX::ClickableObject>(Path("Slate/Z" + std::to_string(index)))->OnClickedHandlers.size(), 1u);
    }
    Tap(0);
    EXPECT_EQ(Board(), "X........");
    EXPECT_EQ(Shown(), 1u);
}

// Zones that do not make a board are named; the slate can still be skipped.
TEST_F(HrestikNolikTest, ABoardWithTooFewZonesIsReportedAndCanBeSkipped) {
    ExpectError("8 zones for a board of 3 by 3");
    WriteResource("Cross.json", R"({"SpriteRenderer": {}})");
    WriteResource("Nought.json", R"({"SpriteRenderer": {}})");
    std::string slate = SlateScene(R"("board_w": 3)");
    slate.replace(slate.find(R"(, "Z8")"), 6, "");
    PiecesFixture::Open(slate, kActions);
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    StepSeconds(1);
    EXPECT_TRUE(Won());
}

} // namespace
