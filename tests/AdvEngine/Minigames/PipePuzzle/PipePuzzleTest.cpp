/*
 * Checks the pipe puzzle on two levels: the plain rules for sides, flooding, cells and start
 * turns, called on hand-made layouts, and a whole board loaded from JSON and tapped through
 * injected mouse input. The board text is built by Tile and Pipes, opened by OpenPipes and read
 * back through the fixture's static helpers, which look objects up by path. A tap starts a turn
 * that takes time, so a test steps the game before it reads angles, water or the win. Turns are
 * kept in the profile under the scene name Table, which lets Reopen try a relaunch.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/Minigames/PipePuzzle/PipePuzzleController.h"
#include "AdvEngine/Minigames/PipePuzzle/PipePuzzleItem.h"
#include "AdvEngine/Minigames/PipePuzzle/PipeRules.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"

#include <cmath>

using namespace Engine;
using Minigames::MinigameState;
using Minigames::PipePuzzleController;
using Minigames::PipePuzzleItem;
namespace PipeRules = Minigames::PipeRules;

namespace {

TEST(PipeRules, AConnectorOpensTheSideItLiesOnAndNoneOffTheAxes) {
    struct Case {
        Vec2 offset;
        int32_t side;
    };
    // A connector may stray a little from its axis, but by less than 0.1: (40, 0.09) is still
    // Right and (40, 0.1) has no side. One as close to the centre as (0.05, 0) has no side either,
    // though it lies exactly on the axis.
    for (const Case& c :
         {Case{{-40, 0}, PipeRules::Left}, Case{{40, 0}, PipeRules::Right}, Case{{0, 40}, PipeRules::Top},
          Case{{0, -40}, PipeRules::Bottom}, Case{{40, 0.09f}, PipeRules::Right}, Case{{40, 0.1f}, 0},
          Case{{30, 30}, 0}, Case{{0.05f, 0}, 0}, Case{{0, 0}, 0}}) {
        EXPECT_EQ(PipeRules::SideOf(c.offset), c.side) << c.offset.x << "," << c.offset.y;
    }
}

TEST(PipeRules, WaterSpreadsThroughSidesThatFaceEachOtherAndStopsAtTheEnd) {
    using PipeRules::Bottom, PipeRules::Left, PipeRules::Right, PipeRules::Top;
    const auto wet = [](const PipeRules::Layout& layout) {
        std::string cells;
        // Rows run from the top down, since y grows upward, so the text reads like the board: '.'
        // is no tile, 'o' a dry one, 'W' a wet one, and '/' closes a row.
        for (int y = layout.countY - 1; y >= 0; --y) {
            for (int x = 0; x < layout.countX; ++x) {
                const PipeRules::Cell cell{x, y};
                cells += !layout.HasTile(cell) ? '.' : (layout.connected[layout.Index(cell)] ? 'W' : 'o');
            }
            cells += '/';
        }
        return cells;
    };
    // Row 0: a straight, a straight, a bend up; row 1: nothing, a straight across, a bend down from the left.
    PipeRules::Layout layout(3, 2);
    const auto put = [&](int x, int y, int32_t sides) { layout.sides[layout.Index({x, y})] = sides; };
    put(0, 0, Left | Right);
    put(1, 0, Left | Right);
    put(2, 0, Left | Top);
    put(1, 1, Left | Right);
    put(2, 1, Left | Bottom);
    std::vector<int32_t> map;
    // Flood returns how many tiles became wet in this call and writes the steps from the start
    // into map. The way is (0, 0), (1, 0), (2, 0), (2, 1), so 4 tiles, and (2, 0) holds 2. (1, 1)
    // faces the open left side of the end, yet stays dry.
    EXPECT_EQ(PipeRules::Flood(layout, map, PipeRules::Cell{0, 0}, PipeRules::Cell{2, 1}), 4);
    EXPECT_EQ(wet(layout), ".oW/WWW/");
    EXPECT_EQ(map[layout.Index({2, 0})], 2);
    EXPECT_EQ(map[layout.Index({2, 1})], PipeRules::kStop) << "the end is reached, but nothing spreads on from it";
    EXPECT_EQ(map[layout.Index({1, 1})], PipeRules::kUnreached);

    // A bend turned away breaks the way; what was wet before stays counted as wet.
    PipeRules::Layout broken(3, 2);
    broken.sides = layout.sides;
    // Without Left this bend no longer meets the open right side of (1, 0), so the flood ends
    // after 2 tiles. The same call again gives 0 because both are already marked in connected: the
    // result counts new water, not all water.
    broken.sides[broken.Index({2, 0})] = Right | Bottom;
    EXPECT_EQ(PipeRules::Flood(broken, map, PipeRules::Cell{0, 0}, PipeRules::Cell{2, 1}), 2);
    EXPECT_EQ(wet(broken), ".oo/WWo/");
    EXPECT_EQ(PipeRules::Flood(broken, map, PipeRules::Cell{0, 0}, PipeRules::Cell{2, 1}), 0);

    // From off the board nothing flows; an end off the board stops nothing.
    PipeRules::Layout dry(3, 2);
    dry.sides = layout.sides;
    EXPECT_EQ(PipeRules::Flood(dry, map, std::nullopt, PipeRules::Cell{2, 1}), 0);
    EXPECT_EQ(wet(dry), ".oo/ooo/");
    // With no end to stop it, the water goes on from (2, 1) to the left into (1, 1): 5 tiles,
    // where the same pipes with an end gave 4.
    EXPECT_EQ(PipeRules::Flood(dry, map, PipeRules::Cell{0, 0}, std::nullopt), 5);
}

TEST(PipeRules, APointNamesACellOnlyOnTheBoardAndTilesStartTheSameWayEveryTime) {
    const PipeRules::Layout layout(3, 2);
    EXPECT_EQ(PipeRules::CellOf(layout, {2.9f, 1.5f}), (PipeRules::Cell{2, 1}));
    // Cutting -0.5 down to an integer would give column 0, and converting NaN or 1e30 to an int is
    // undefined in C++, so the range has to be settled on the float itself.
    for (const Vec2& off : {Vec2(3, 0), Vec2(0, 2), Vec2(-0.5f, 0), Vec2(0, -1), Vec2(NAN, 0), Vec2(1e30f, 0)}) {
        EXPECT_FALSE(PipeRules::CellOf(layout, off)) << off.x << "," << off.y;
    }
    for (const char* name : {"In", "Mid", "Out", "Valve_3"}) {
        EXPECT_EQ(PipeRules::StartTurns(name), PipeRules::StartTurns(name));
        EXPECT_GE(PipeRules::StartTurns(name), 0);
        EXPECT_LT(PipeRules::StartTurns(name), 4);
    }
}

/// One straight tile of a 100-cell board, open left and right as authored, with water shown by its child "Water".
std::string Tile(std::string_view name, int x, std::string_view more = "",
                 std::string_view click = R"("ClickableObject": {},)") {
    // A tile sits at the centre of its cell: x = 2 gives 50 + 200 = 250, with y at 50 for row 0,
    // and its connectors lie 50 to either side, on the cell's edges. An empty click leaves out
    // ClickableObject, which makes the tile a fixed one. The text in more follows straight after
    // UseOnSkip, so it has to begin with a comma.
    return fmt::format(R"("{0}": {{"position": [{1}, 50], "BoxCollider2D": {{"Size": [100, 100]}}, {3}
        "GridItem": {{"controller": "..", "Anchor": "Center"}},
        "PipePuzzleItem": {{"Connectors": ["W", "E"], "ConnectedItemEffectPrefab": "Water", "EffectInPrefab": false,
                            "UseOnSkip": true {2}}},
        "children": {{"W": {{"position": [-50, 0]}}, "E": {{"position": [50, 0]}}, "Water": {{}}}}}})",
                       name, 50 + 100 * x, more, click);
}

/// Three straight tiles in a row from the start to the end; the first is fixed. The last is a check point, and named
/// again among the points that must have water, with two points off the board.
std::string Pipes(std::string_view start = "[0, 0]", std::string_view end = "[2, 0]") {
    // Board carries two controllers, so the observer names each by its type after the colon. Tile
    // positions count from the board's own at (490, 260), which puts Mid at (640, 310). Gurgle
    // does not play by itself, so a started sound means the puzzle started it.
    return fmt::format(R"(
    "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": ["../Board:GridController",
                                                                     "../Board:PipePuzzleController"]}}],
                                      "MinigameAction": "Win"}},
                 "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
    "Board": {{"position": [490, 260],
              "GridController": {{"CellCountX": 3, "CellCountY": 2, "CellSizeX": 100, "CellSizeY": 100,
                                 "Items": ["In", "Mid", "Out"], "DisableItems": true}},
              "PipePuzzleController": {{"Grid": ".", "StartPoint": {}, "EndPoint": {},
                                       "AdditionalPoints": [[2, 0], [-1, 0], [3, 5]], "ConnectingSound": "Gurgle"}},
              "children": {{
      "Gurgle": {{"SoundComponent": {{"sound": "sounds/Win", "playWhenStart": false}}}},
      {}, {}, {}}}}})",
                       start, end, Tile("In", 0, "", ""), Tile("Mid", 1), Tile("Out", 2, R"(, "IsCheckPoint": true)"));
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

class PipePuzzleTest : public PiecesFixture {
protected:
    static Ref<PipePuzzleItem> Tile(std::string_view name) {
        return Find<PipePuzzleItem>(Path("Board/" + std::string(name)));
    }
    static Ref<PipePuzzleController> Puzzle() { return Find<PipePuzzleController>(Path("Board")); }
    // Read from the executed action rather than from the puzzle's state, so the observer's part in
    // the win is covered too.
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    // Rounded, so that the end of a turn can be compared with whole degrees.
    static float Angle(std::string_view name) { return std::round(Tile(name)->Owner().LocalAngle()); }
    static float SavedAngle(std::string_view name) {
        return std::round(VX::Profile::LoadLocalVar<float>(std::string(name) + "_RotateZ", "Table"));
    }
    /// Which tiles have water, in order: "W" wet, "o" dry, and whether each shows it.
    static std::string Water() {
        std::string wet;
        for (const char* name : {"In", "Mid", "Out"}) {
            const bool shown = Find(Path("Board/" + std::string(name) + "/Water"))->IsActiveSelf();
            // Asking for the water also checks, tile by tile, that the water child is active
            // exactly when the tile counts as connected.
            EXPECT_EQ(shown, Tile(name)->Connected()) << name;
            wet += Tile(name)->Connected() ? 'W' : 'o';
        }
        return wet;
    }

    void OpenPipes(const std::string& board = Pipes()) {
        Open(board, kActions);
        Step(2);
    }

    // Press and release fall in separate frames. The tile is still turning on return, so the
    // caller has to step on, 0.6 seconds in these tests, before it reads the result.
    void TapTile(std::string_view name) {
        const Vec2 at = Tile(name)->Owner().Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step();
    }

    // The profile stays as the earlier run left it, and the scene has to be called Table again,
    // since saved turns are looked up under that name. Another board text may be passed, to meet
    // old turns with new content.
    void Reopen(const std::string& board = Pipes()) {
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              board),
                  "Table");
        Step(3);
    }
};

TEST_F(PipePuzzleTest, TilesStartTurnedAwayAndATapTurnsOneAQuarterClockwise) {
    OpenPipes();
    // Each by its own quarter turns; the fixed tile as authored.
    EXPECT_EQ(Angle("Mid"), 90 * PipeRules::StartTurns("Mid"));
    EXPECT_EQ(Angle("Out"), 90 * PipeRules::StartTurns("Out"));
    EXPECT_EQ(Angle("In"), 0);
    // The start turn is saved before any tap. Mid begins one quarter round, so its left and right
    // ends point up and down.
    EXPECT_EQ(SavedAngle("Mid"), 90);
    EXPECT_EQ(Tile("Mid")->ConnectionProperties, PipeRules::Top | PipeRules::Bottom);

    int ends = 0;
    const std::shared_ptr<int> owner = std::make_shared<int>();
    // The event belongs to the class, not to one tile, so a turn ended by any tile would be
    // counted here.
    PipePuzzleItem::OnRotateEnd.Add(owner, [&](Ref<PipePuzzleItem>) { ++ends; });
    TapTile("Mid");
    // 0.2 seconds falls inside the turn, and the 0.5 that follow the second tap carry it past its
    // end. Clockwise lowers the angle, here from 90 to 0.
    StepSeconds(0.2);
    EXPECT_TRUE(VX::GameManager::Instance()->IsGameplayLocked()) << "the game holds still while a tile turns";
    TapTile("Mid");
    EXPECT_TRUE(Tile("Mid")->IsRotation);
    StepSeconds(0.5);
    EXPECT_EQ(ends, 1) << "a tap during the turn is not another turn";
    EXPECT_FALSE(VX::GameManager::Instance()->IsGameplayLocked());
    EXPECT_EQ(Angle("Mid"), 0);
    EXPECT_EQ(SavedAngle("Mid"), 0);
    EXPECT_EQ(Tile("Mid")->ConnectionProperties, PipeRules::Left | PipeRules::Right);
    // The fixed tile takes no turn.
    TapTile("In");
    StepSeconds(0.6);
    EXPECT_EQ(Angle("In"), 0);
}

TEST_F(PipePuzzleTest, WaterRunsFromTheStartToTheEndThroughTheCheckPointAndWins) {
    OpenPipes();
    EXPECT_EQ(Water(), "Woo") << "the start has water whatever its turn";
    const Ref<VX::SoundComponent> gurgle = Find<VX::SoundComponent>(Path("Board/Gurgle"));
    EXPECT_FALSE(gurgle->bStartPlaying) << "not for the first look at the board";

    // Mid comes level and joins In. Out, at 270, still opens up and down, so the water stops
    // before it.
    TapTile("Mid");
    StepSeconds(0.6);
    EXPECT_EQ(Water(), "WWo");
    EXPECT_TRUE(gurgle->bStartPlaying) << "more tiles have water";
    EXPECT_FALSE(Puzzle()->IsConnected);
    EXPECT_FALSE(Won());
    // The last one is at three quarters: one more turns it level. Named twice as a point that must have water, it is
    // still one tile, and it is enough.
    TapTile("Out");
    StepSeconds(0.6);
    EXPECT_EQ(Water(), "WWW");
    EXPECT_TRUE(Puzzle()->IsConnected);
    // IsCheckPoint and the point (2, 0) both name Out, which is held once. The points (-1, 0) and
    // (3, 5) name no tile and must not be waited for, or the puzzle could not be won.
    EXPECT_EQ(Puzzle()->CheckPoints.size(), 1u);
    EXPECT_TRUE(Won());
    // The board is done with: its tiles take no more taps.
    TapTile("Mid");
    StepSeconds(0.6);
    EXPECT_EQ(Angle("Mid"), 0);
}

TEST_F(PipePuzzleTest, AStartOrAnEndOffTheBoardConnectsNothingToIt) {
    OpenPipes(Pipes("[-1, 0]", "[2, 0]"));
    // Mid and Out are both turned level, so the start off the board is all that keeps the water
    // away.
    TapTile("Mid");
    StepSeconds(0.6);
    TapTile("Out");
    StepSeconds(0.6);
    EXPECT_EQ(Water(), "ooo") << "nothing flows from off the board";
    EXPECT_FALSE(Won());

    // The turns saved above bring back three level tiles without a tap. Out, the check point, is
    // wet as well, but that does not win without the end.
    Reopen(Pipes("[0, 0]", "[7, 0]"));
    EXPECT_EQ(Water(), "WWW") << "the tiles from the start have water";
    EXPECT_FALSE(Puzzle()->IsConnected) << "but an end off the board is never reached";
    EXPECT_FALSE(Won());
}

TEST_F(PipePuzzleTest, TurnsComeBackAfterARelaunchAndAResetOrASkipTurnsTheTilesAgain) {
    OpenPipes();
    TapTile("Mid");
    StepSeconds(0.6);
    Reopen();
    EXPECT_EQ(Angle("Mid"), 0);
    EXPECT_EQ(Angle("Out"), 270);
    EXPECT_EQ(Water(), "WWo");

    const Ref<Minigames::MinigameObserver> observer = Find<Minigames::MinigameObserver>(Path("Observer"));
    // No frame is stepped after the reset: angle, profile, water and state have to be right as
    // soon as it returns.
    observer->ResetProgress();
    EXPECT_EQ(Angle("Mid"), 90) << "as it started";
    EXPECT_EQ(SavedAngle("Mid"), 90);
    EXPECT_EQ(Water(), "Woo");
    EXPECT_EQ(Puzzle()->State(), MinigameState::Started);

    observer->Skip();
    EXPECT_TRUE(StepUntil([] { return Won(); }, 5));
    EXPECT_EQ(Angle("Mid"), 0);
    EXPECT_EQ(Angle("Out"), 0) << "back as authored";
    EXPECT_EQ(Water(), "WWW");
}

// Wrong content costs an error line naming it, and the puzzle can still be played or skipped.

TEST_F(PipePuzzleTest, AConnectorOffTheAxesAndASavedTurnThatIsNoQuarterAreReported) {
    std::string board = Pipes();
    // The same text stands in each tile, so the search begins at Mid's own entry; from the front
    // it would hit In. The 27 is the length of the text replaced and has to change with it.
    board.replace(board.find(R"("W": {"position": [-50, 0]})", board.find(R"("Mid": {"position")")), 27,
                  R"("W": {"position": [-30, 30]})");
    // Turned a quarter at the start, the crooked end lies at (-30, -30).
    ExpectError("PipePuzzleItem Mid: the connector W lies at (-30, -30) from the centre, off both axes");
    OpenPipes(board);
    // The quarter turn takes E from (50, 0) to (0, 50), which is Top; W adds no side.
    EXPECT_EQ(Tile("Mid")->ConnectionProperties, PipeRules::Top) << "its good end still counts";

    // Written after the first run, so the relaunch is what reads it. 45 lies between two quarters
    // and would leave the ends off both axes, so the tile falls back to its start turns.
    VX::Profile::SaveLocalVar("Out_RotateZ", 45.0f, "Table");
    ExpectError("PipePuzzleItem Out: the saved turn 45 is no quarter turn");
    Reopen();
    EXPECT_EQ(Angle("Out"), 90 * PipeRules::StartTurns("Out")) << "it starts as a new board does";
}

TEST_F(PipePuzzleTest, APuzzleWithoutABoardSaysSoAndCanBeSkipped) {
    ExpectError("PipePuzzleController Lost: no Grid to read the pipes from");
    Open(R"("Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": ["../Lost"]}], "MinigameAction": "Win"},
                         "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}}}},
            "Lost": {"PipePuzzleController": {"AdditionalPoints": [[0, 0]]}})",
         kActions);
    Step(2);
    // The controller still reaches Started without a grid, and its additional point is given
    // although there is no board to look it up on. Skipping must then run the win action all the
    // same.
    EXPECT_EQ(Find<PipePuzzleController>(Path("Lost"))->State(), MinigameState::Started);
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    EXPECT_TRUE(StepUntil([] { return Won(); }, 5));
}

} // namespace
