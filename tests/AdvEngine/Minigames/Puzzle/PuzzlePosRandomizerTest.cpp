/*
 * Checks the shuffling of puzzle start places at two levels: first the rule that picks which
 * indices to exchange, then whole scenes built from one JSON table. The fixture opens the table
 * before each scene test, so the shuffle is already made and saved when the test body starts.
 * Tests read the markers first, since the outcome is random, and compare them with the state after
 * a relaunch. A relaunch has to load the same table under the same scene name, because the saved
 * values belong to that name.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "AdvEngine/Minigames/Puzzle/PuzzlePosRandomizerRules.h"
#include "Engine/Core/Random.h"

#include <algorithm>
#include <ranges>

using namespace Engine;
using Minigames::PuzzlePiece;
namespace Rules = Minigames::PuzzlePosRandomizerRules;

namespace {

TEST(PuzzlePosRandomizerRules, EveryObjectIsExchangedWithAnotherBelowTheLastAndSmallSetsEnd) {
    Random::Seed(7);
    const auto draw = [](int min, int max) { return Random::Range(min, max + 1); };
    EXPECT_TRUE(Rules::Exchanges(0, draw).empty());
    EXPECT_TRUE(Rules::Exchanges(1, draw).empty());
    // One exchange is enough for two objects; a second one, 1 with 0, would put both back.
    EXPECT_EQ(Rules::Exchanges(2, draw), (std::vector<std::pair<int, int>>{{0, 1}}));
    for (int count : {3, 4, 9}) {
        // The partners are drawn at random, so each count is tried 50 times rather than once.
        for (int round = 0; round < 50; ++round) {
            const auto exchanges = Rules::Exchanges(count, draw);
            ASSERT_EQ(exchanges.size(), static_cast<size_t>(count));
            for (int i = 0; i < count; ++i) {
                EXPECT_EQ(exchanges[i].first, i);
                EXPECT_NE(exchanges[i].second, i);
                EXPECT_LE(exchanges[i].second, count - 2) << "the last index is never drawn";
            }
        }
    }
    // Three objects: the first two exchanges cancel out.
    const auto three = Rules::Exchanges(3, draw);
    // Index 0 may draw only 0 or 1 and not itself, which leaves 1; index 1 is left with 0 in the
    // same way. Only the third exchange, of index 2 with 0 or 1, has a lasting effect.
    EXPECT_EQ(three[0].second, 1);
    EXPECT_EQ(three[1].second, 0);
}

/// Three pieces of a picture whose start markers are shuffled, and a tray of two and a tray of one shuffled by
/// children.
constexpr std::string_view kTable = R"(
    "Picture": {"position": [640, 360], "BoxCollider2D": {"Size": [1200, 600]}, "DropZone": {},
                "PuzzleController": {"MovingObjects": ["A", "B", "C"]},
                "PuzzlePosRandomizer": {"objects": ["AStart", "BStart", "CStart"]},
                "children": {
      "A": {"position": [-100, 0], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {"ReturnBack": false},
            "PuzzlePiece": {"StartPosition": "../AStart"}},
      "AStart": {"position": [-400, 150, 1]},
      "B": {"position": [0, 0], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {"ReturnBack": false},
            "PuzzlePiece": {"StartPosition": "../BStart"}},
      "BStart": {"position": [400, -150, 2]},
      "C": {"position": [100, 0], "BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {"ReturnBack": false},
            "PuzzlePiece": {"StartPosition": "../CStart"}},
      "CStart": {"position": [0, 220, 3]}}},
    "Pair": {"PuzzlePosRandomizer": {}, "children": {"Left": {"position": [-10, 0]}, "Right": {"position": [10, 0]}}},
    "Single": {"PuzzlePosRandomizer": {}, "children": {"Only": {"position": [5, 5]}}})";

class PuzzlePosRandomizerTest : public PiecesFixture {
protected:
    void SetUp() override { Open(kTable); }

    void Reopen() {
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              kTable),
                  "Table");
        Step(3);
    }

    static Vec3 Local(std::string_view path) { return Find(Path(path))->LocalPosition(); }
    // The order A, B, C matches the authored list, so equal indices mean the same marker.
    static std::vector<Vec3> Markers() {
        return {Local("Picture/AStart"), Local("Picture/BStart"), Local("Picture/CStart")};
    }
};

TEST_F(PuzzlePosRandomizerTest, PiecesStartFromASavedShuffleThatARelaunchRestores) {
    const std::vector<Vec3> authored{{-400, 150, 1}, {400, -150, 2}, {0, 220, 3}};
    const std::vector<Vec3> shuffled = Markers();
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, authored)) << "the markers exchange whole places, depth too";
    // For example, if index 2 draws 0, A's marker ends at (0, 220, 3), C's at (-400, 150, 1) and
    // B's stays where it was.
    EXPECT_EQ(std::ranges::count_if(std::views::iota(0, 3), [&](int i) { return shuffled[i] != authored[i]; }), 2)
        << "of three, exactly two change places";
    // The piece and its marker share a parent, so their local places can be compared directly;
    // only x and y are checked here.
    EXPECT_EQ(Find(Path("Picture/A"))->LocalPosition2D(), Vec2(shuffled[0]));
    EXPECT_TRUE(IsSaved("PuzzlePosRandomizerSavedPicture"));
    EXPECT_EQ(Saved("PuzzlePosRandomizerSavedPictureBStart_x"), shuffled[1].x);
    EXPECT_EQ(Saved("PuzzlePosRandomizerSavedPictureBStart_y"), shuffled[1].y);

    // Midway: one piece moved by hand.
    LayAt("Picture/A", {1000, 600});
    // Read before the relaunch, as the place the piece must come back to instead of its marker.
    const Vec2 moved = Find(Path("Picture/A"))->LocalPosition2D();

    // A marker whose values went missing keeps its authored place: the shuffle is not made again.
    VX::Profile::DeleteLocalVar("PuzzlePosRandomizerSavedPictureCStart_x", "Table");
    // A different seed keeps a repeated random sequence from passing for a restored shuffle.
    Random::Seed(12345);
    Reopen();
    EXPECT_EQ(Find(Path("Picture/A"))->LocalPosition2D(), moved);
    EXPECT_EQ(Local("Picture/BStart"), shuffled[1]);
    EXPECT_EQ(Find(Path("Picture/B"))->LocalPosition2D(), Vec2(shuffled[1]));
    // C falls back to its authored place even if the shuffle gave that place to another marker, so
    // two markers may then coincide.
    EXPECT_EQ(Local("Picture/CStart"), authored[2]) << "not moved to the origin";
    EXPECT_FALSE(IsSaved("PuzzlePosRandomizerSavedPictureCStart_x"));
}

TEST_F(PuzzlePosRandomizerTest, TwoChildrenExchangeOnceAndALoneOneStaysPut) {
    // Pair lists no objects, so its children are what gets exchanged.
    EXPECT_EQ(Local("Pair/Left"), Vec3(10, 0, 0));
    EXPECT_EQ(Local("Pair/Right"), Vec3(-10, 0, 0));
    EXPECT_EQ(Local("Single/Only"), Vec3(5, 5, 0));
    EXPECT_TRUE(IsSaved("PuzzlePosRandomizerSavedPair"));
    // The saved flag is set even though a single child has nothing to exchange with.
    EXPECT_TRUE(IsSaved("PuzzlePosRandomizerSavedSingle"));
    Reopen();
    EXPECT_EQ(Local("Pair/Left"), Vec3(10, 0, 0)) << "restored, not exchanged back";
}

} // namespace
