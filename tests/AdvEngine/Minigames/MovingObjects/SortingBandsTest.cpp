/*
 * Checks the moves that BringToFront and SendToBack work out for a list of sorting bands. Each
 * case applies the returned moves to its own copy of the bands and compares every top, so a band
 * that should have stayed put is checked too.
 */
#include "AdvEngine/Minigames/MovingObjects/SortingBands.h"

#include <gtest/gtest.h>

using namespace Minigames;

namespace {

struct Case {
    const char* what;
    // Written as top, size and an optional fixed flag: {4, 2} covers orders 3 and 4.
    std::vector<SortingBand> bands;
    size_t chosen;
    bool toFront;
    /// The tops after the moves.
    std::vector<int32_t> tops;
};

class SortingBandsTest : public testing::TestWithParam<Case> {};

TEST_P(SortingBandsTest, MovesTheChosenBandAndMakesRoom) {
    const Case& c = GetParam();
    std::vector<SortingBand> bands = c.bands;
    for (const BandMove& move : c.toFront ? BringToFront(bands, c.chosen) : SendToBack(bands, c.chosen)) {
        bands[move.index].top = move.top;
    }
    std::vector<int32_t> tops;
    tops.reserve(bands.size());
    for (const SortingBand& band : bands) tops.push_back(band.top);
    EXPECT_EQ(tops, c.tops) << c.what;
}

// In the band-of-two case {4, 2} drops by its own size to top 2, covering 1 and 2, and the chosen
// band lands just above at 3, not at the old top of 4.
INSTANTIATE_TEST_SUITE_P(
    Bands, SortingBandsTest,
    testing::Values(Case{"equal bands: those above step down, the chosen takes the old top",
                         {{1, 1}, {2, 1}, {3, 1}},
                         0,
                         true,
                         {3, 1, 2}},
                    Case{"the topmost stays", {{1, 1}, {2, 1}, {3, 1}}, 2, true, {1, 2, 3}},
                    Case{"a band of two steps down by two", {{1, 1}, {4, 2}}, 0, true, {3, 2}},
                    Case{"a fixed band above keeps its place", {{1, 1}, {5, 1, true}, {2, 1}}, 0, true, {2, 5, 1}},
                    Case{"to the back: those below step up", {{1, 1}, {2, 1}, {3, 1}}, 2, false, {2, 3, 1}},
                    Case{"the bottom stays at the back", {{1, 1}, {2, 1}}, 0, false, {1, 2}},
                    Case{"a fixed band below keeps its place", {{1, 1, true}, {2, 1}, {3, 1}}, 2, false, {1, 3, 2}}));

// Index 3 is past a list of one, and index 0 is already past an empty list.
TEST(SortingBands, AChosenBandOutsideTheListMovesNothing) {
    EXPECT_TRUE(BringToFront({{1, 1}}, 3).empty());
    EXPECT_TRUE(SendToBack({}, 0).empty());
}

} // namespace
