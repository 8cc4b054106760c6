// Every minigame family, played through the shipped game as a player plays it: one row a family, its scene under
// tests/play/minigames and the pointer moves that solve it. Each test below runs every row.

#include "play/StoryTest.h"

#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenu.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Colouring/PaintingPart.h"
#include "AdvEngine/Minigames/Hatching/mgHatchingController.h"
#include "AdvEngine/Minigames/Interface/ButtonDifficultyMG.h"
#include "AdvEngine/Minigames/Interface/ButtonResetMG.h"
#include "AdvEngine/Minigames/Interface/SkipButtonNew.h"
#include "AdvEngine/Minigames/Password/mgPassword.h"
#include "AdvEngine/Minigames/RepeatTune/mgRepeatSequenceItem.h"
#include "AdvEngine/Minigames/RepeatTune/mgRepeateSequenceController.h"
#include "AdvEngine/Minigames/Replay/MinigameReplayButton.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Motion/Tween.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <optional>
#include <tuple>

using namespace Engine;
using Minigames::MinigameController;
using Minigames::MinigameObserver;
using Difficulty = VX::GameManager::GameDifficulty;

namespace {

/// One pointer move of a solution: the object, below the scene's top, dragged to a point of the world, or tapped
/// when there is no point.
struct Move {
    std::string object;
    std::optional<Vec2> to;
    /// Seconds the game takes to answer the move, such as two cards being compared.
    double answer = 0;
    /// Points of the world the drag passes through on its way to `to`, the press held all along.
    std::vector<Vec2> via = {};
    /// Tapped again until this object, below the scene's top, stands at its authored turn of 0: for pieces that
    /// start at a turn drawn at random.
    std::string untilUpright;
    /// The object is a repeat-the-tune board: once it has played its pass and waits, the item of the pass's next
    /// note is tapped, as by a player who watched it play a tune drawn at random.
    bool nextNote = false;
};

/// A minigame family as the table plays it. Its scene is an instance of Minigames/Level whose win action is named
/// "Win"; the solution is played at the default difficulty, Hard.
struct Family {
    std::string name;
    std::string scene;
    /// Below the scene's top: the controller that Hard plays.
    std::string controller;
    std::vector<Move> solution;
    /// How many of the first moves leave the minigame midway.
    size_t partial = 1;
    /// Seconds to let each move end before the next, where pieces glide into place.
    double pause = 0;
    /// The board is saved as it is played; one that keeps nothing (a code entry) starts over after a relaunch.
    bool saved = true;
    /// A reset and a change of difficulty keep what was solved, and play on from there.
    bool resetKeeps = false;
    /// A board for each difficulty; a minigame of one board offers no choice of difficulty.
    bool difficulties = true;
    /// Turned askew anew by chance at every start and reset, so that what it shows then is no board to compare with.
    bool scrambled = false;
    /// Seconds the board takes to open before it takes taps, at every start.
    double opening = 0;
    /// How many of the moves a replay plays, when it wins before the last; 0 for all of them.
    size_t replayMoves = 0;
};

void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

/// The photograph's table.
constexpr Vec2 kTable{640, 420};
/// The blanket the finger plate's shards lie on.
constexpr Vec2 kPlate{640, 395};
/// The middle of the ward's bed board.
constexpr Vec2 kWard{640, 378};
/// The middle of the foundress's print in its frame.
constexpr Vec2 kPrint{640, 385};
/// The middle of the shrine's board, round which its tacks stand when no ribbon crosses.
constexpr Vec2 kRibbons{640, 400};

/// The middle of the bottom-left cell of the clerk's pigeonhole case.
constexpr Vec2 kCase{400, 198};
/// The middle of the tally box's bottom-left hole.
constexpr Vec2 kTally{520, 320};

const Family kFamilies[] = {
    {"PlaceJigsaw",
     "Sisters_Photograph",
     "Photograph",
     {{"Photograph/Piece1", kTable + Vec2(-154, 77.5)},
      {"Photograph/Piece2", kTable + Vec2(1.8f, 81)},
      {"Photograph/Piece3", kTable + Vec2(159.2f, 83.5f)},
      {"Photograph/Piece4", kTable + Vec2(-160.5f, -84.5f)},
      {"Photograph/Piece5", kTable + Vec2(-4.2f, -82)},
      // Dropped a little off its place: it snaps.
      {"Photograph/Piece6", kTable + Vec2(150, -70)}},
     2},
    // The call board: each tap turns a flag, and the rods turn their neighbours; the third cell comes right last.
    {"Switches",
     "Sisters_Switches",
     "Hard",
     {{"Hard/HardCell1", {}},
      {"Hard/HardCell2", {}},
      {"Hard/HardCell2", {}},
      {"Hard/HardCell5", {}},
      {"Hard/HardCell5", {}},
      {"Hard/HardCell4", {}},
      {"Hard/HardCell3", {}}},
     2},
    {"Rotation", "Sisters_RoseWindow", "Window",
     // Each tap turns a pane a sixth of a circle, counter-clockwise: so many taps bring it from its start upright.
     [] {
         std::vector<Move> taps;
         for (const auto& [pane, count] :
              {std::pair{"H1", 2}, {"H2", 1}, {"H3", 3}, {"H4", 1}, {"H5", 2}, {"H6", 4}, {"H7", 1}}) {
             for (int i = 0; i < count; ++i) taps.push_back({std::string("Window/") + pane, std::nullopt});
         }
         return taps;
     }(),
     3},
    // The pegs of the nine spools, a drag or two taps for each exchange; each spool glides for half a second.
    {"Swap",
     "Sisters_SewingBox",
     "Spools",
     {{"Spools/Peg9_Red", Vec2(840, 530)},
      {"Spools/Peg9_Red"},
      {"Spools/Peg9_Tan"},
      {"Spools/Peg9_Red"},
      {"Spools/Peg9_Blue"},
      {"Spools/Peg9_Orange", Vec2(840, 294)},
      {"Spools/Peg9_Orange", Vec2(440, 412)},
      {"Spools/Peg9_Orange", Vec2(840, 412)},
      {"Spools/Peg9_Orange", Vec2(440, 294)}},
     1,
     0.6},
    // The casket's plate of sliding bolts: each bolt slid along its slot, the hasp last to its staple.
    {"SlidingBolts",
     "Sisters_Bolts",
     "Bolts",
     {{"Bolts/Bolt5", Vec2(604, 504)},
      {"Bolts/Hasp", Vec2(712, 396)},
      {"Bolts/Bolt1", Vec2(604, 360)},
      {"Bolts/Bolt2", Vec2(676, 252)},
      {"Bolts/Bolt3", Vec2(820, 288)},
      {"Bolts/Hasp", Vec2(784, 396)}},
     2},
    // The valve board: each section on the way from the main to the drain turned a quarter.
    {"PipePuzzle",
     "Sisters_Pipes",
     "Valves",
     {{"Valves/Angle12"},
      {"Valves/Angle11"},
      {"Valves/Length21"},
      {"Valves/Bend31"},
      {"Valves/Bend32"},
      {"Valves/Bend42"}},
     2},
    // The linen chest: the number of the sheet it keeps, keyed in. An entry is never saved.
    {"Codes",
     "Sisters_Codes",
     "Hard",
     {{"Hard/Key1", {}}, {"Hard/Key0", {}}, {"Hard/Key3", {}}, {"Hard/Key2", {}}},
     2,
     0,
     /*saved=*/false},
    // The card cabinet's lock: the levers of the ticked beds, in the list's order.
    {"SwitchOrder",
     "Sisters_Levers",
     "Hard",
     {{"Hard/HardBed21", {}}, {"Hard/HardBed8", {}}, {"Hard/HardBed26", {}}, {"Hard/HardBed3", {}}},
     2},
    // The balance board: 19 volts against 45, balanced by turning the 7 over to the green and the 20 to the red.
    {"VoltageBalance", "Sisters_Voltage", "Hard", {{"Hard/HardDial7", {}}, {"Hard/HardDial20", {}}}, 1},
    // The card box: each pair of holy cards tapped in turn, and compared a moment after the second; solved pairs stay
    // solved through a reset.
    {"MatchingPairs", "Sisters_Pairs", "Box",
     [] {
         std::vector<Move> taps;
         for (const char* flower : {"Violet", "Rose", "Lily", "Pansy", "Daisy", "ForgetMeNot"}) {
             taps.push_back({fmt::format("Box/Hard{}1", flower), std::nullopt});
             taps.push_back({fmt::format("Box/Hard{}2", flower), std::nullopt, 1.5});
         }
         return taps;
     }(),
     2, 0,
     /*saved=*/true,
     /*resetKeeps=*/true},
    // The two photographs: each change tapped once, in either print; finds stay found through a reset.
    {"FindTheDifferences",
     "Sisters_Differences",
     "Photographs",
     {{"Photographs/HardThen/Bolt", {}},
      {"Photographs/HardNow/Palm", {}},
      {"Photographs/HardThen/Chair", {}},
      {"Photographs/HardNow/Lamp", {}},
      {"Photographs/HardThen/Clock", {}},
      {"Photographs/HardNow/Ledger", {}}},
     2,
     0,
     /*saved=*/true,
     /*resetKeeps=*/true},
    // The winch's spare wheels hung from the board onto the empty pegs, each a drag; the drum turns at the third.
    {"Gears",
     "Sisters_Winch",
     "Winch",
     {{"Winch/HardTray1", Vec2(398.4f, 391.5f)},
      {"Winch/HardTray2", Vec2(505.3f, 406.5f)},
      {"Winch/HardTray3", Vec2(581, 465.6f)}},
     1,
     0.6},
    // Two exchanges by two taps, then the right-hand domino chosen and turned end for end by its knob.
    {"DominoSwap",
     "Sisters_DominoPanel",
     "Panel",
     {{"Panel/HardTopLeft"},
      {"Panel/HardBottomRight"},
      {"Panel/HardTopRight"},
      {"Panel/HardBottomLeft"},
      {"Panel/HardRight"},
      {"Turn/Clockwise"}},
     2,
     0.6},
    // The door plate: each tumbler dragged along its slot to its marks, where it snaps to the stop.
    {"Sliders",
     "Sisters_DoorPlate",
     "Hard",
     {{"Hard/HardA", Vec2(435, 365)},
      {"Hard/HardB", Vec2(530, 288.3f)},
      {"Hard/HardC", Vec2(746.5f, 439.6f)},
      {"Hard/HardD", Vec2(855, 525)}},
     2},
    // The box room: each tap walks the figure along its row or column to the cell, pushing the crate ahead of it.
    {"Sokoban", "Sisters_Crates", "Hard",
     [] {
         std::vector<Move> taps;
         for (const char* cell : {"Cell4_1", "Cell5_1", "Cell5_5", "Cell4_4", "Cell4_5", "Cell7_5", "Cell4_5",
                                  "Cell4_1", "Cell5_2", "Cell5_1", "Cell0_1", "Cell1_5"}) {
             taps.push_back({std::string("Hard/") + cell, std::nullopt});
         }
         return taps;
     }(),
     4},
    // The caretaker's name picked from the two lists and signed in, his second word picked and taken, a letter read
    // and closed, then his note on the drawer read and closed.
    {"Mail",
     "Sisters_Mail",
     "Hard",
     {{"Hard/Glass/Accounts/Name"},
      {"Hard/Glass/Accounts/Name/List/Item 1: Tomas"},
      {"Hard/Glass/Accounts/Surname"},
      {"Hard/Glass/Accounts/Surname/List/Item 1: Brannock"},
      {"Hard/Glass/Accounts/SignIn"},
      {"Hard/Glass/Accounts/Password/Choice"},
      {"Hard/Glass/Accounts/Password/Choice/List/Item 3: KINGFISHER"},
      {"Hard/Glass/Accounts/Password/Open"},
      {"Hard/Glass/Mailbox/Rows/Row1"},
      {"Hard/Glass/Letter/Close"},
      {"Hard/Glass/Mailbox/Rows/Row2"},
      {"Hard/Glass/Letter/Close"}},
     9},
    // The finger plate's shards: the first laid in the middle of the blanket, and each other against it where it
    // broke from it; the shards joined are dragged as one, and the last is laid a little off its edge.
    {"ConnectJigsaw",
     "Sisters_Plate",
     "Plate",
     {{"Plate/Shard6_1", kPlate + Vec2(-44.9f, 102.6f)},
      {"Plate/Shard6_2", kPlate + Vec2(51.8f, 103)},
      {"Plate/Shard6_3", kPlate + Vec2(-51.2f, 3.7f)},
      {"Plate/Shard6_4", kPlate + Vec2(47.5f, -0.1f)},
      {"Plate/Shard6_5", kPlate + Vec2(-47.4f, -101.7f)},
      {"Plate/Shard6_6", kPlate + Vec2(57, -105)}},
     2},
    // The hall's chime: each pass of its tune rung back, bell by bell, once it has played it; it plays the next, a note
    // longer, a moment after the last bell of a pass. Nothing of it is kept.
    {"RepeatTheTune", "Sisters_Chime", "Chime",
     [] {
         const std::vector<std::string> tune{"Chime/Bell3", "Chime/Bell1", "Chime/Bell4", "Chime/Bell2"};
         std::vector<Move> taps;
         for (size_t pass = 1; pass <= tune.size(); ++pass) {
             for (size_t note = 0; note < pass; ++note) {
                 taps.push_back({tune[note], std::nullopt, note + 1 == pass ? 0.6 : 0});
             }
         }
         return taps;
     }(),
     1, 0,
     /*saved=*/false},
    // The marble box: each tap of a knob turns it a quarter (Left counter-clockwise, Right clockwise), and the marbles
    // roll until they rest before the next; the blue lies in its cup two turns before the red.
    {"GravityLabyrinth", "Sisters_Marbles", "Marbles",
     [] {
         std::vector<Move> taps;
         for (const char* knob : {"Right", "Left", "Left", "Left", "Right", "Left", "Left", "Left", "Right"}) {
             taps.push_back({std::string("Marbles/") + knob, std::nullopt});
         }
         return taps;
     }(),
     4, 1.6},
    // The drawer's brass plate under its paper: the pencil, which goes back to its place after each stroke, rubbed
    // from there across the plate's face to its far edges, stroke beside stroke, until the engraving shows. Nothing of
    // it is kept, and one board plays at every difficulty.
    {"Hatching", "Sisters_Rubbing", "Plate",
     [] {
         std::vector<Move> strokes;
         // Across the plate's face and back, a row lower each time, the pencil taken up afresh for each row: the
         // seventh brings the face past half clear.
         for (int row = 0; row < 7; ++row) {
             const float y = 285 + row * 26.0f;
             strokes.push_back({"Plate/Pencil", Vec2(930, y), 0, {Vec2(930, y), Vec2(490, y)}});
         }
         return strokes;
     }(),
     2, 0,
     /*saved=*/false,
     /*resetKeeps=*/false,
     /*difficulties=*/false},
    // The bed board: each name tag run along the rails, over a junction or two, to a free stud; the rose tag waits at
    // the ward door's stud while the others pass, and comes to its bed last.
    {"GraphSlider",
     "Sisters_BedBoard",
     "Hard",
     {{"Hard/HardRose", kWard + Vec2(0, -50)},
      {"Hard/HardRose", kWard + Vec2(-70, -180)},
      {"Hard/HardBlue", kWard + Vec2(-240, -50)},
      {"Hard/HardBlue", kWard + Vec2(-240, 100)},
      {"Hard/HardOchre", kWard + Vec2(0, -50)},
      {"Hard/HardOchre", kWard + Vec2(0, 100)},
      {"Hard/HardRose", kWard + Vec2(240, -50)},
      {"Hard/HardRose", kWard + Vec2(240, 100)}},
     2},
    // The night book's page: the brush taken up by a tap, then a tap on a jar dips it and a tap on a field paints
    // it, the brush staying in hand; a tap on its dish lays it back. The fields lying over others (the moon, the bed,
    // the sister) take the stroke first.
    {"Colouring", "Sisters_Paint", "NightBook",
     [] {
         std::vector<Move> taps{{"NightBook/HardBrush", std::nullopt},
                                {"NightBook/HardAzure", std::nullopt},
                                {"NightBook/HardSky", std::nullopt},
                                {"NightBook/Dish", std::nullopt},
                                {"NightBook/HardBrush", std::nullopt}};
         for (const auto& [jar, field] : {std::pair{"HardOchre", "HardMoon"},
                                          {"HardGreen", "HardWall"},
                                          {"HardRed", "HardBed"},
                                          {"HardPurple", "HardSister"},
                                          {"HardOchre", "HardFloor"}}) {
             taps.push_back({std::string("NightBook/") + jar, std::nullopt});
             taps.push_back({std::string("NightBook/") + field, std::nullopt});
         }
         return taps;
     }(),
     4},
    // The rose of the winds: each band tapped a step at a time, at a part of it outside the bands within, until it
    // stands true. It is turned askew anew each time it is taken up, and nothing of it is kept. The scramble follows
    // the run's seed: with the tests' seed the outer band may start true, so the middle one is set last.
    {"SectionRotation", "Sisters_Compass", "Rose",
     {{.object = "Rose/A0", .untilUpright = "Rose/RingA"},
      {.object = "Rose/C0", .untilUpright = "Rose/RingC"},
      {.object = "Rose/B0", .untilUpright = "Rose/RingB"}},
     1, 0,
     /*saved=*/false,
     /*resetKeeps=*/false,
     /*difficulties=*/true,
     /*scrambled=*/true},
    // The foundress's print: each piece dragged into its square of the frame, then turned upright by the arrows that
    // stand beside it (Clockwise a quarter clockwise, Counter a quarter the other way), where it snaps and stays.
    {"RotateArrows", "Sisters_Print", "Print",
     [] {
         std::vector<Move> moves;
         for (int piece = 1; piece <= 9; ++piece) {
             const int row = (piece - 1) / 3, column = (piece - 1) % 3;
             moves.push_back({fmt::format("Print/Hard{}", piece), kPrint + Vec2(-140.0f + 140 * column, 140.0f - 140 * row)});
             // The turn each starts at, and the taps that bring it upright.
             const int turn = std::array{90, 180, 270, 90, 270, 180, 270, 90, 180}[piece - 1];
             const int taps = turn == 180 ? 2 : 1;
             for (int tap = 0; tap < taps; ++tap) moves.push_back({turn == 90 ? "Turn/Clockwise" : "Turn/Counter", std::nullopt});
         }
         return moves;
     }(),
     2, 0.3},
    // The shrine's ribbons: four of the six tacks drawn out to a ring round the doll, the last parting the last
    // crossing. Nothing of it is kept.
    {"UntangleRopes",
     "Sisters_Ribbons",
     "Ribbons",
     {{"Ribbons/Tack6_2", kRibbons + Vec2(260, 90)},
      {"Ribbons/Tack6_5", kRibbons + Vec2(-260, -90)},
      {"Ribbons/Tack6_3", kRibbons + Vec2(260, -90)},
      {"Ribbons/Tack6_6", kRibbons + Vec2(-260, 90)}},
     2,
     0,
     /*saved=*/false},
    // The shed door's ordinary steps, each once the one before is done: the fallen board, the ivy, the hasp. What was
    // done stays done through a reset, and one board plays at every difficulty.
    {"ActionSteps", "Sisters_ShedDoor", "Door", {{"Door/Plank", {}}, {"Door/Ivy", {}}, {"Door/Hasp", {}}}, 1, 0,
     /*saved=*/true,
     /*resetKeeps=*/true,
     /*difficulties=*/false},
    // The reception hatch's call bells: a wrong bell first, then the sisters' call from the clerk's card. The hatch
    // hears the last four bells rung, so nothing starts over; a call is never saved.
    {"CodeWindow",
     "Sisters_Bells",
     "Hard",
     {{"Hard/HardBell2", {}},
      {"Hard/HardBell3", {}},
      {"Hard/HardBell1", {}},
      {"Hard/HardBell4", {}},
      {"Hard/HardBell2", {}}},
     2,
     0,
     /*saved=*/false},
    // The door's seals: the candle brought over each seal in turn and about it, the flame over every part of the wax,
    // a moment each. The top two gone and some of the third, the ribbon comes loose. Nothing of it is kept.
    {"BurningHatching", "Sisters_Seals", "Seals",
     [] {
         std::vector<Move> moves;
         for (const float y : {515.0f, 385.0f, 255.0f}) {
             for (const Vec2& offset : {Vec2(0, 0), Vec2(-36, -36), Vec2(36, -36), Vec2(36, 36), Vec2(-36, 36),
                                        Vec2(0, -40), Vec2(40, 0), Vec2(0, 40), Vec2(-40, 0)}) {
                 moves.push_back({"Seals/Candle", Vec2(646, y) + offset});
             }
         }
         moves.resize(21);
         return moves;
     }(),
     3, 0.6,
     /*saved=*/false},
    // The door's lock plate of nine squares: each square brought onto its place by two taps, then set upright by
    // that place's left knob, a quarter counter-clockwise a tap. A square right both ways locks; each glides for half
    // a second.
    {"RotateAndSwap",
     "Sisters_LockPlate",
     "Hard",
     [] {
         std::vector<Move> taps;
         const auto tap = [&taps](const std::string& object) { taps.push_back({"Hard/" + object, std::nullopt}); };
         for (const auto& [place, from, turns] :
              {std::tuple{"PH11", "PH33", 0}, {"PH12", "PH32", 1}, {"PH13", "PH33", 3}, {"PH21", "PH31", 3},
               {"PH22", "PH33", 1}, {"PH23", "PH32", 1}, {"PH31", "PH32", 0}, {"PH32", "", 1}, {"PH33", "", 1}}) {
             if (*from) {
                 tap(from);
                 tap(place);
             }
             for (int i = 0; i < turns; ++i) tap(std::string(place) + "/Left");
         }
         return taps;
     }(),
     5,
     0.6},
    // The latch panel: the three tablets of the path carried from the trays to their sockets, the pips meeting from
    // the latch's one to the bolt's three.
    {"DominoGrid",
     "Sisters_Latch",
     "Latch",
     {{"Latch/HardTablet15", Vec2(552, 424)},
      {"Latch/HardTablet52", Vec2(684, 380)},
      {"Latch/HardTablet23", Vec2(728, 248)}},
     1,
     0.3},
    // The pigeonhole case: each thing slid along its row to a cell, and what loses its footing drops; the handle comes
    // down to the drawer's slot when the box under it goes.
    {"GridGravity",
     "Sisters_Pigeonholes",
     "Hard",
     {{"Hard/Stamp", kCase + Vec2(4 * 96, 96)},
      {"Hard/Ink", kCase + Vec2(2 * 96, 0)},
      {"Hard/Stamp", kCase + Vec2(2 * 96, 96)},
      {"Hard/Handle", kCase + Vec2(5 * 96, 2 * 96)},
      {"Hard/Box", kCase + Vec2(3 * 96, 0)},
      {"Hard/Cards", kCase + Vec2(4 * 96, 0)}},
     3,
     0.6},
    // The tally box: its blocks all on the lid in wrong holes, each dragged to the hole of its sign as it frees; one
    // box at every difficulty.
    {"InventoryGrid",
     "Sisters_Tally",
     "Box",
     {{"Box/Sisters_TallyCross", kTally + Vec2(0, 120)},
      {"Box/Sisters_TallyCrescent", kTally + Vec2(120, 120)},
      {"Box/Sisters_TallyLeaf", kTally + Vec2(240, 120)},
      {"Box/Sisters_TallyRing", kTally}},
     2,
     0.3,
     /*saved=*/true,
     /*resetKeeps=*/false,
     /*difficulties=*/false},
    // The drawer of simples: dealt anew at every start, eight boxes a herb, under linen drawn off one by one before it
    // takes taps; any two boxes of one herb pair, so each template's boxes are tapped two by two, whatever their places.
    {"MemoryBoard", "Sisters_Simples", "Memory",
     [] {
         std::vector<Move> taps;
         for (const char* herb : {"Sage", "Lavender", "Camomile"}) {
             for (int box = 0; box < 8; box += 2) {
                 const auto name = [&](int k) {
                     return k ? fmt::format("Memory/Hard{}_{}", herb, k) : fmt::format("Memory/Hard{}", herb);
                 };
                 taps.push_back({name(box), std::nullopt});
                 taps.push_back({name(box + 1), std::nullopt, 1.5});
             }
         }
         return taps;
     }(),
     2, 0,
     /*saved=*/true,
     /*resetKeeps=*/true,
     /*difficulties=*/true,
     /*scrambled=*/true,
     /*opening=*/1.8},
    // The apothecary's shelves: each pair of flacons tapped in turn, lifted, and compared a moment after the second;
    // pairs put away stay so through a reset.
    {"FlaconPairs", "Sisters_Flacons", "Shelves",
     [] {
         std::vector<Move> taps;
         for (const char* tincture : {"Amber", "Green", "Violet", "Ruby", "Blue", "Milk"}) {
             taps.push_back({fmt::format("Shelves/Hard{}1", tincture), std::nullopt});
             taps.push_back({fmt::format("Shelves/Hard{}2", tincture), std::nullopt, 1.5});
         }
         return taps;
     }(),
     2, 0,
     /*saved=*/true,
     /*resetKeeps=*/true},
    // The music box: it turns its knights to a tune drawn at random, and each is turned back as it was played; the
    // three tunes of three, four and five notes take 6, 10 and 15 taps.
    {"MusicBox",
     "Sisters_MusicBox",
     "Box",
     std::vector<Move>(6 + 10 + 15, Move{.object = "Box", .nextNote = true}),
     3,
     0,
     /*saved=*/false},
    // The Mothers' vault: each rosette tapped round to its Mother's device; the first drags the second on a step.
    {"BurialSwitches",
     "Sisters_Burial",
     "Vault",
     {{"Vault/HardNiche1", {}},
      {"Vault/HardNiche1", {}},
      {"Vault/HardNiche2", {}},
      {"Vault/HardNiche3", {}},
      {"Vault/HardNiche4", {}}},
     2},
    // The toy railway: each loose rail dragged from its pile into its gap in the loop (the layout's bottom-left cell
    // at (290, 250), cells of 90).
    {"Railroad",
     "Sisters_Railroad",
     "Layout",
     {{"Layout/HardLong", Vec2(515, 295)}, {"Layout/HardShort", Vec2(650, 475)}, {"Layout/HardUpright", Vec2(785, 385)}},
     1,
     0.4},
    // The crypt's cross: turned right, left, right, right and left, a quarter at each tap of an arrow, each turn held
    // until it is over. The turns are never kept.
    {"CrossLock", "Sisters_CrossLock", "Cross",
     [] {
         std::vector<Move> taps;
         for (const char* arrow : {"ArrowRight", "ArrowLeft", "ArrowRight", "ArrowRight", "ArrowLeft"}) {
             taps.push_back({std::string("Cross/") + arrow, std::nullopt});
         }
         return taps;
     }(),
     2, 0,
     /*saved=*/false},
    // The girls' slate, the player first: the corner, an edge and the blocks it is made to play leave the slate a
    // fork it cannot stop. The slate answers a second after each cross; nothing of a game is kept.
    {"TicTacToe", "Sisters_TicTacToe", "Slate",
     [] {
         std::vector<Move> taps;
         for (const int square : {1, 8, 6, 3, 9}) taps.push_back({fmt::format("Slate/Square{}", square), std::nullopt, 1.2});
         return taps;
     }(),
     2, 0,
     /*saved=*/false},
    // The corridor camera: each change tapped once, in either still; the last of a stage sets the matcher going, and
    // the next stage opens three seconds later. After the third, the zoom on the cabinet's drawer is tapped. Finds and
    // the stage are kept through a reset, and one board plays at every difficulty: the stage's save key is the scene's.
    {"StagedCameraMatches", "Sisters_Camera", "Camera",
     {{"Camera/Hall/HallEarly/Door", {}},
      {"Camera/Hall/HallLate/Coat", {}},
      {"Camera/Hall/HallEarly/Chair", {}, 3.3},
      {"Camera/Ward/WardLate/Lamp", {}},
      {"Camera/Ward/WardEarly/Curtain", {}},
      {"Camera/Ward/WardLate/Bucket", {}, 3.3},
      {"Camera/Cabinet/CabinetLate/Clerk", {}},
      {"Camera/Cabinet/CabinetEarly/Drawer", {}},
      {"Camera/Cabinet/CabinetLate/Trolley", {}, 3.3},
      {"Camera/Zoom/Picture", {}}},
     2, 0,
     /*saved=*/true,
     /*resetKeeps=*/true,
     /*difficulties=*/false,
     /*scrambled=*/false,
     /*opening=*/0,
     // A replay wins with the last stage, without the zoom.
     /*replayMoves=*/9},
    // The last Mother's painting: the brush taken up and the sky painted, the brush laid back in its tin, then each
    // field given the paints its dabs show, in their order, each dip a tap on a pot and each stroke a tap on the field.
    {"ColourMixPainting", "Sisters_Atelier", "Atelier",
     [] {
         std::vector<Move> taps{{"Atelier/HardBrush", std::nullopt},
                                {"Atelier/HardBlue", std::nullopt},
                                {"Atelier/HardSky", std::nullopt},
                                {"Atelier/Tin", std::nullopt},
                                {"Atelier/HardBrush", std::nullopt}};
         for (const auto& [pot, field] : {std::pair{"HardYellow", "HardHill"},
                                          {"HardBlue", "HardHill"},
                                          {"HardRed", "HardRoof"},
                                          {"HardYellow", "HardRoof"},
                                          {"HardRed", "HardHabit"},
                                          {"HardBlue", "HardHabit"},
                                          {"HardRed", "HardDoor"},
                                          {"HardYellow", "HardDoor"},
                                          {"HardBlue", "HardDoor"}}) {
             taps.push_back({std::string("Atelier/") + pot, std::nullopt});
             taps.push_back({std::string("Atelier/") + field, std::nullopt});
         }
         return taps;
     }(),
     4},
    // The basement's fuse cupboard: its porcelain buttons pressed in the order chalked beside the lock. An entry is
    // never saved.
    {"BasementLock",
     "Sisters_BasementLock",
     "Hard",
     {{"Hard/Button3", {}}, {"Hard/Button1", {}}, {"Hard/Button5", {}}, {"Hard/Button2", {}}},
     2,
     0,
     /*saved=*/false},
};

class MinigameFamiliesTest : public StoryTest, public testing::WithParamInterface<Family> {
protected:
    const Family& family = GetParam();

    /// Starts the game in the minigame's scene and checks that it waits for the player, unsolved.
    void EnterMinigame() {
        Enter(family.scene);
        ExpectPlaying();
        // The menu's own camera draws its controls, after the board's, so that no piece covers them.
        const Ref<Adv::advGameplayMenu> menu =
            Adv::advGameplayMenuManager::Instance()->GetMenuComparer()->CurrentGameplayMenu();
        ASSERT_TRUE(menu);
        const Ref<Camera> menuCamera = VX::CameraUtilities::FindObjectCamera(menu->SkipButton);
        const Ref<Camera> boardCamera =
            VX::CameraUtilities::FindObjectCamera(Find(family.scene + "/" + family.controller));
        ASSERT_TRUE(menuCamera && boardCamera);
        EXPECT_GT(menuCamera->Depth(), boardCamera->Depth());
        EXPECT_FALSE(boardCamera->CullingMask().Contains(menu->SkipButton->Layer()));
    }

    /// Quits in the middle and comes back to the minigame, as a player continuing would.
    void ComeBack() {
        Relaunch();
        ToMainMenu();
        StartRoom(family.scene);
    }

    /// Each move once the one before has come to rest, as a player waits for a piece to settle. A board that kept
    /// some of what was solved on another difficulty (the letters read) may win before its last move: it ends there.
    void Play(size_t first, size_t last) {
        StepSeconds(family.opening);
        for (size_t i = first; i < last && i < family.solution.size() && !Won(); ++i) {
            Play(family.solution[i]);
            Settle();
            ASSERT_TRUE(StepUntil([&] { return AtRest(Find(family.scene + "/" + family.controller)); }, 5));
        }
        Settle();
    }

    /// Nothing of the board glides or turns any more.
    static bool AtRest(Ref<SceneObject> object) {
        if (!object) return true;
        if (Tweens::IsTweening(object)) return false;
        for (int i = 0; i < object->ChildCount(); ++i) {
            if (!AtRest(object->Child(i))) return false;
        }
        return true;
    }

    void Play(const Move& move) {
        const Ref<SceneObject> object = Find(family.scene + "/" + move.object);
        ASSERT_TRUE(object) << move.object;
        if (move.nextNote) {
            TapNextNote(object);
            return;
        }
        const Vec2 from = ScreenOf(object);
        if (!move.untilUpright.empty()) {
            TapUntilUpright(from, move.untilUpright);
        } else if (!move.to) {
            input.Click(from);
            // What a tap sets going, such as a pane's turn, holds the game until it is over.
            Settle();
            if (move.answer > 0) StepSeconds(move.answer);
        } else {
            const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(object);
            ASSERT_TRUE(camera) << move.object;
            const auto screen = [&](Vec2 world) {
                return Vec2(camera->WorldToScreen(Vec3(world, object->Position().z)));
            };
            std::vector<Vec2> way;
            for (const Vec2& point : move.via) way.push_back(screen(point));
            way.push_back(screen(*move.to));
            LayAt(from, way);
        }
        StepSeconds(family.pause);
        WaitForStillBoard();
    }

    /// Taps at the point until the object stands at 0, each tap once the game takes taps again.
    void TapUntilUpright(Vec2 at, const std::string& path) {
        const Ref<SceneObject> piece = Find(family.scene + "/" + path);
        ASSERT_TRUE(piece) << path;
        const auto upright = [&] {
            // A board won at the last tap is gone with its scene.
            if (!piece) return true;
            const float angle = std::fmod(piece->LocalAngle() + 360.0f, 360.0f);
            return std::min(angle, 360.0f - angle) < 1.0f;
        };
        for (int taps = 0; taps < 32 && !upright(); ++taps) {
            input.Click(at);
            Settle();
        }
        EXPECT_TRUE(upright()) << path;
    }

    void TapNextNote(Ref<SceneObject> board) {
        const Ref<Minigames::mgRepeateSequenceController> tune =
            board->GetComponent<Minigames::mgRepeateSequenceController>();
        ASSERT_TRUE(tune) << board->Name();
        ASSERT_TRUE(StepUntil(
            [&] {
                return tune->m_game_state == Minigames::mgRepeateSequenceState::Repeat &&
                       !VX::GameManager::Instance()->IsGameplayLocked();
            },
            30));
        const Ref<Minigames::mgRepeatSequenceItem> item = tune->m_items.at(tune->m_notes.at(tune->m_cur_note));
        input.Click(ScreenOf(&item->Owner()));
        Settle();
    }

    /// A move is over once nothing of the board moves any more: a walk that holds nothing, a snap to a stop.
    void WaitForStillBoard() {
        std::string last = Board();
        for (int still = 0, frame = 0; still < 3 && frame < 600; ++frame) {
            Step();
            const std::string now = Board();
            still = now == last ? still + 1 : 0;
            last = now;
        }
    }

    /// Takes what lies at `from` and lays it at the last point of `way`, through the others: the drag begins a step
    /// away from the press, and the thing keeps that step behind the pointer, as under a real hand.
    void LayAt(Vec2 from, const std::vector<Vec2>& way) {
        const Vec2 step = glm::normalize(way.front() - from) * 16.0f;
        InputInjection::MouseButton(from, 0, true);
        Step();
        constexpr int kFrames = 8;
        Vec2 at = from;
        for (const Vec2& to : way) {
            for (int i = at == from ? 0 : 1; i <= kFrames; ++i) {
                InputInjection::MouseMove(at + step + (to - at) * (static_cast<float>(i) / kFrames));
                Step();
            }
            at = to;
        }
        InputInjection::MouseButton(at + step, 0, false);
        Step();
    }

    void PlayPartly() { Play(0, family.partial); }
    void PlayRest() { Play(family.partial, family.solution.size()); }

    static Ref<MinigameObserver> Observer() {
        const std::vector<Ref<MinigameObserver>>& observers = MinigameObserver::GetObserversList();
        return observers.empty() ? nullptr : observers.front();
    }

    Ref<MinigameController> Controller() const {
        return Find<MinigameController>(family.scene + "/" + family.controller);
    }

    bool Won() const { return Executed(family.scene, "Win"); }

    /// Active, every controller of its difficulty playing, one of them at least unsolved, and not won. A board that
    /// leaves the win to another controller (the pipes' grid) reports itself solved all along.
    void ExpectPlaying() {
        const Ref<MinigameObserver> observer = Observer();
        ASSERT_TRUE(observer);
        EXPECT_TRUE(observer->IsGameActive());
        bool unsolved = false;
        for (const Ref<MinigameController>& controller : observer->GamesList()) {
            EXPECT_TRUE(controller && controller->IsActive()) << controller->Owner().Name();
            unsolved = unsolved || (controller && controller->IsStarted());
        }
        EXPECT_TRUE(unsolved);
        EXPECT_FALSE(Won());
    }

    /// The win is saved, the win sequence has taken the player out, and nothing is left locked.
    void ExpectWonAndGone() {
        EXPECT_TRUE(Won());
        EXPECT_TRUE(StepUntil([&] { return CurrentRoom() != family.scene && !CurrentRoom().empty(); }, 20));
        Settle();
        ExpectNoLockLeft();
        // The room after it shows no minigame control.
        const Ref<Adv::advGameplayMenu> menu =
            Adv::advGameplayMenuManager::Instance()->GetMenuComparer()->CurrentGameplayMenu();
        ASSERT_TRUE(menu);
        EXPECT_FALSE(menu->MinigameDifficultyGroup->IsActiveInHierarchy());
        EXPECT_FALSE(menu->SkipButton->IsActiveSelf());
    }

    void ExpectNoLockLeft() {
        const Ref<VX::GameManager> game = VX::GameManager::Instance();
        EXPECT_FALSE(game->IsGameplayLocked());
        EXPECT_FALSE(game->LockMove());
        EXPECT_FALSE(Adv::advActionsManager::GetInstance()->LockActionsExecute());
    }

    /// Where every object of the board lies, how it is turned and whether it shows, one line each.
    std::string Board() const {
        std::string text;
        Describe(Find(family.scene + "/" + family.controller), text);
        return text;
    }

    /// Effects that are still playing are no part of the board.
    static void Describe(Ref<SceneObject> object, std::string& text) {
        if (!object || object->GetComponent<VX::vxEffect>()) return;
        // Whole units, and no minus before a zero that a float's last bit put there.
        const auto whole = [](float value) { return std::round(value) + 0.0f; };
        const Vec3 at = object->LocalPosition();
        text += fmt::format("{} {:.0f} {:.0f} {:.0f} {}\n", object->Name(), whole(at.x), whole(at.y),
                            whole(object->LocalAngle()), object->IsActiveSelf());
        // What a scratch-off has cleared is part of its board.
        if (const Ref<Minigames::mgHatchingController> cover = object->GetComponent<Minigames::mgHatchingController>())
            text += fmt::format("  cleared {}\n", cover->mShowedPixelsNum);
        // A painted field's colour is part of the board.
        if (const Ref<Minigames::PaintingPart> field = object->GetComponent<Minigames::PaintingPart>()) {
            const Rgba paint = field->MyColor;
            text += fmt::format("  paint {:.3f} {:.3f} {:.3f} {:.3f}\n", paint.r, paint.g, paint.b, paint.a);
        }
        // How far a tune has been played back is part of its board, though nothing of the board shows it.
        if (const Ref<Minigames::mgRepeateSequenceController> tune =
                object->GetComponent<Minigames::mgRepeateSequenceController>())
            text += fmt::format("  tune {} pass {}\n", tune->m_note_count, tune->m_max_notes);
        // A code entry keeps what was pressed in itself, whether or not its keys show it.
        if (const Ref<Minigames::mgPassword> entry = object->GetComponent<Minigames::mgPassword>()) {
            text += "  pressed";
            for (const int32_t value : entry->AllEnteredCodeVector) text += fmt::format(" {}", value);
            text += "\n";
        }
        for (int i = 0; i < object->ChildCount(); ++i) Describe(object->Child(i), text);
    }

    // The gameplay menu's minigame buttons.

    void TapReset() {
        TapComponent<Minigames::ButtonResetMG>();
        Settle();
    }

    void ChooseDifficulty(Difficulty difficulty) {
        TapComponent<Minigames::ButtonDifficultyPanelMG>();
        StepSeconds(0.5);
        for (const Ref<Minigames::ButtonDifficultyMG>& stud : FindComponents<Minigames::ButtonDifficultyMG>()) {
            if (stud->MyDifficulty == difficulty) Tap(&stud->Owner());
        }
        Settle();
    }

    void TapSkipOnceCharged() {
        const std::vector<Ref<Minigames::SkipButtonNew>> found = FindComponents<Minigames::SkipButtonNew>();
        ASSERT_FALSE(found.empty());
        const Ref<Minigames::SkipButtonNew> skip = found.front();
        ASSERT_TRUE(StepUntil(
            [&] {
                return skip->Owner().IsActiveInHierarchy() &&
                       skip->CurrentState == VX::ButtonChargeVisual::ButtonChargeStates::Enable;
            },
            600));
        Tap(&skip->Owner());
    }

    /// A bonus panel with one replay slot, for this family's minigame.
    void WriteBonusPanels() const {
        WriteScene("BonusMaterials", fmt::format(R"({{
            "RootObject": {{"sceneType": "Interface"}},
            "children": {{
              "Camera": {{"position": [640, 360, -10],
                         "Camera": {{"Depth": 30, "CullingMask": "Panel", "Size": 360, "Clear": "Nothing"}}}},
              "Events": {{"EventSystem": {{}}, "PointerInputModule": {{}}, "EventSystemComponent": {{}}}},
              "Canvas": {{"layer": "Panel", "Canvas": {{"Mode": "ScreenCamera", "WorldCamera": "../Camera"}},
                         "CanvasScaler": {{"Mode": "ScaleWithScreenSize", "Match": "Expand"}},
                         "children": {{"Slot": {{"template": "Interface/Minigames/ReplaySlot",
                           "with": {{"Scene": "{}", "Observer": "Observer", "Title": "Bonus/ID_ReplayMinigame"}}}}}}}}
            }}}})",
                                                 family.scene));
        WriteScene("BonusMaterialsReplay", R"({"RootObject": {"sceneType": "Interface"}})");
    }
};

TEST_P(MinigameFamiliesTest, IsSolvedByPointerMovesAndNotBefore) {
    EnterMinigame();
    Play(0, family.solution.size() - 1);
    ExpectPlaying();
    Play(family.solution.size() - 1, family.solution.size());
    ExpectWonAndGone();
}

TEST_P(MinigameFamiliesTest, ARelaunchMidwayRestoresTheBoard) {
    EnterMinigame();
    const std::string start = Board();
    PlayPartly();
    const std::string midway = Board();
    ComeBack();
    if (!family.scrambled) EXPECT_EQ(Board(), family.saved ? midway : start);
    ExpectPlaying();
    family.saved ? PlayRest() : Play(0, family.solution.size());
    ExpectWonAndGone();
}

TEST_P(MinigameFamiliesTest, AResetStaysResetAfterARelaunch) {
    EnterMinigame();
    const std::string start = Board();
    PlayPartly();
    const std::string midway = Board();
    ASSERT_NE(midway, start);
    // A family that keeps what was solved through a reset plays on from there; any other starts over.
    const std::string reset = family.resetKeeps ? midway : start;
    TapReset();
    if (!family.scrambled) EXPECT_EQ(Board(), reset);
    ComeBack();
    if (!family.scrambled) EXPECT_EQ(Board(), reset);
    ExpectPlaying();
    Play(family.resetKeeps ? family.partial : 0, family.solution.size());
    ExpectWonAndGone();
}

TEST_P(MinigameFamiliesTest, AnotherDifficultyPlaysItsOwnBoardFromTheStart) {
    EnterMinigame();
    if (!family.difficulties) {
        const Ref<Adv::advGameplayMenu> menu =
            Adv::advGameplayMenuManager::Instance()->GetMenuComparer()->CurrentGameplayMenu();
        ASSERT_TRUE(menu);
        EXPECT_FALSE(menu->MinigameDifficultyGroup->IsActiveInHierarchy());
        return;
    }
    const std::string start = Board();
    PlayPartly();
    const std::string midway = Board();
    ChooseDifficulty(Difficulty::Casual);
    // The casual board is new, also after a relaunch: nothing of it is solved by itself.
    ExpectPlaying();
    EXPECT_NE(Observer()->GamesList().front(), Controller());
    ComeBack();
    ExpectPlaying();
    EXPECT_EQ(Observer()->CurrentDifficulty, static_cast<int32_t>(Difficulty::Casual));
    // Back at Hard, the board starts over, or plays on from what it kept.
    ChooseDifficulty(Difficulty::Hard);
    ExpectPlaying();
    if (!family.scrambled) EXPECT_EQ(Board(), family.resetKeeps ? midway : start);
    Play(family.resetKeeps ? family.partial : 0, family.solution.size());
    ExpectWonAndGone();
}

TEST_P(MinigameFamiliesTest, ASkipWinsIt) {
    EnterMinigame();
    PlayPartly();
    TapSkipOnceCharged();
    EXPECT_TRUE(StepUntil([&] { return Won(); }, 20));
    ExpectWonAndGone();
}

TEST_P(MinigameFamiliesTest, AReplayLeavesTheRealProfileAlone) {
    EnterMinigame();
    const std::string start = Board();
    PlayPartly();
    const std::string midway = Board();
    WriteBonusPanels();
    Relaunch();
    ToMainMenu();
    VX::GameScenesManager::Instance()->Load("BonusMaterials", /*isAdditive=*/true, /*manualRun=*/false,
                                            VX::RootObject::SceneType::Interface, /*sync=*/false);
    ASSERT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("BonusMaterials"); }, 10));
    Settle();
    TapComponent<Minigames::MinigameReplayButton>();
    ASSERT_TRUE(StepUntil([&] { return CurrentRoom() == family.scene; }, 20));
    Settle();
    // The replay starts from the beginning, and its win takes the player back to the bonus panels.
    ExpectPlaying();
    Play(0, family.replayMoves > 0 ? family.replayMoves : family.solution.size());
    ASSERT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("BonusMaterialsReplay"); }, 30));
    Settle();
    ExpectNoLockLeft();
    EXPECT_FALSE(VX::GameManager::Instance()->IsSingleLevelMode());
    // The real game still has the board as the player left it, unsolved.
    EXPECT_FALSE(Won());
    StartRoom(family.scene);
    if (!family.scrambled) EXPECT_EQ(Board(), family.saved ? midway : start);
    ExpectPlaying();
}

INSTANTIATE_TEST_SUITE_P(Families, MinigameFamiliesTest, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<Family>& info) { return info.param.name; });

} // namespace
