#include "AdvEngine/Minigames/DominoSwap/DominoRules.h"

#include <gtest/gtest.h>

using namespace Minigames::DominoSwap;
namespace Rules = Minigames::DominoSwap::DominoRules;

namespace {

/// Which half faces left, right, up and down: "1" the first, "2" the second, "-" none.
std::string Faces(ItemOrientation orientation, float z) {
    std::string faces;
    for (const Direction side : {Direction::Left, Direction::Right, Direction::Up, Direction::Down, Direction::None}) {
        const Half half = Rules::HalfFacing(orientation, z, side);
        faces += half == Half::First ? '1' : half == Half::Second ? '2' : '-';
    }
    return faces;
}

TEST(DominoRules, TheHalfFacingASideFollowsTheTurnOfTheDomino) {
    struct Case {
        ItemOrientation orientation;
        float z;
        const char* faces;
    };
    constexpr auto H = ItemOrientation::Horizontal;
    constexpr auto V = ItemOrientation::Vertical;
    // Left, right, up, down, no side. A horizontal domino turned a quarter clockwise (270) has its first half on
    // top; a vertical one turned a quarter counter-clockwise (90) has it on the left.
    for (const Case& c : {Case{H, 0, "12122"}, Case{H, 0.9f, "12122"}, Case{H, 90, "21211"}, Case{H, 180, "21211"},
                          Case{H, 270, "12122"}, Case{V, 0, "12122"}, Case{V, 90, "12122"}, Case{V, 180, "21211"},
                          Case{V, 269.5f, "21211"}, Case{H, 1, "-----"}, Case{H, 45, "-----"}, Case{V, 359.5f, "-----"},
                          Case{H, -180, "-----"}}) {
        EXPECT_EQ(Faces(c.orientation, c.z), c.faces) << static_cast<int>(c.orientation) << " " << c.z;
    }
}

TEST(DominoRules, AnglesAreBroughtIntoAFullTurnByOneTurnAtMost) {
    for (const auto& [angle, cropped] : {std::pair{-90.0f, 270.0f},
                                         {0.0f, 0.0f},
                                         {270.0f, 270.0f},
                                         {360.0f, 0.0f},
                                         {450.0f, 90.0f},
                                         {-180.0f, 180.0f}}) {
        EXPECT_FLOAT_EQ(Rules::CropAngle(angle), cropped) << angle;
    }
}

// Two dominoes askew both read -1 on every side, and used to count as matching.
TEST(DominoRules, HalvesMatchOnEqualValuesAndAHalfThatShowsNoneMatchesNothing) {
    EXPECT_TRUE(Rules::HalvesMatch(3, 3));
    EXPECT_TRUE(Rules::HalvesMatch(0, 0)) << "a blank half is a value";
    EXPECT_FALSE(Rules::HalvesMatch(3, 4));
    EXPECT_FALSE(Rules::HalvesMatch(-1, -1));
    EXPECT_FALSE(Rules::HalvesMatch(-1, 3));
    EXPECT_EQ(Rules::KindOf(Half::First, 5, 6), 5);
    EXPECT_EQ(Rules::KindOf(Half::Second, 5, 6), 6);
    EXPECT_EQ(Rules::KindOf(Half::None, 5, 6), -1);
}

} // namespace
