/*
 * Checks the grid's rules as plain functions on cells and points, with no scene or engine running.
 * They cover the cells a shape takes, the cell a point or drag aims at, whether a move is free,
 * blocked or a swap, how far a slide gets, and which axis a drag follows. Most tests run a table
 * of cases. The drag test is the exception: its calls share one lock, so their order matters.
 */
#include "AdvEngine/Minigames/Grid/GridRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace Minigames::GridRules;
using Engine::Vec2;

namespace {

// Four columns and three rows: x runs from 0 to 3 and y from 0 to 2.
constexpr Board kBoard{4, 3};

TEST(GridRules, AFootprintIsWalkedColumnByColumnAndOnlyOnTheBoard) {
    std::vector<Cell> seen;
    const auto record = [&](Cell cell) { seen.push_back(cell); };
    EXPECT_TRUE(WalkFootprint(kBoard, {1, 1}, 2, 2, record));
    // Both rows of column 1 come before column 2, so the order is part of what is compared.
    EXPECT_EQ(seen, (std::vector<Cell>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    seen.clear();
    // Half off the right edge: the cell on the board is still visited.
    EXPECT_FALSE(WalkFootprint(kBoard, {3, 0}, 2, 1, record));
    // The footprint would also take (4, 0), which is skipped; the false result is the only sign
    // that a cell was missing.
    EXPECT_EQ(seen, (std::vector<Cell>{{3, 0}}));

    struct Case {
        Cell origin;
        int sizeX, sizeY;
        bool holds;
    };
    // The cases that fail do so by one cell: four wide from column 1 needs column 4, and two high
    // from row 2 needs row 3.
    for (const Case& c : {Case{{0, 0}, 4, 3, true}, Case{{1, 0}, 4, 1, false}, Case{{0, 2}, 1, 2, false},
                          Case{{-1, 0}, 1, 1, false}, Case{{3, 2}, 1, 1, true}, Case{{0, -1}, 1, 1, false}}) {
        EXPECT_EQ(kBoard.Holds(c.origin, c.sizeX, c.sizeY), c.holds) << c.origin.x << "," << c.origin.y;
    }
}

TEST(GridRules, APointFallsOnTheNearestCellAndADragAimsOneCellAhead) {
    struct Case {
        float cells;
        int nearest;
        int aheadUp;
        int aheadDown;
    };
    // The nearest cells fit adding a half and dropping the fraction: -1.4 gives -0.9, then 0. The
    // aimed cells fit adding the bias and a half and rounding down: -1.4 with a bias of 0.5 gives
    // -0.4, then -1. The two therefore differ below zero.
    for (const Case& c : {Case{0.0f, 0, 1, 0}, Case{0.49f, 0, 1, 0}, Case{0.5f, 1, 1, 0}, Case{2.3f, 2, 3, 2},
                          Case{-0.4f, 0, 0, -1}, Case{-1.4f, 0, -1, -2}, Case{-1.6f, -1, -1, -2}}) {
        EXPECT_EQ(NearestCell(c.cells), c.nearest) << c.cells;
        EXPECT_EQ(AimedCell(c.cells, 0.5f), c.aheadUp) << c.cells;
        EXPECT_EQ(AimedCell(c.cells, -0.5f), c.aheadDown) << c.cells;
    }
    // A board without a cell size gives no number: that is no cell of any board.
    EXPECT_FALSE(kBoard.Contains({NearestCell(std::numeric_limits<float>::quiet_NaN()), 0}));
    // Converting NaN or infinity straight to an int is undefined in C++, so the function has to
    // deal with them before it converts.
    EXPECT_FALSE(kBoard.Contains({NearestCell(std::numeric_limits<float>::infinity()), 0}));
}

TEST(GridRules, AMoveIsFreeBlockedOrASwap) {
    struct Case {
        bool swaps;
        size_t others;
        bool draggable, sameSize;
        Verdict verdict;
    };
    // With nothing in the way the other flags do not matter. A swap needs all of it at once:
    // swapping on, exactly one other piece, that piece draggable, and equal sizes.
    for (const Case& c : {Case{false, 0, false, false, Verdict::Free}, Case{false, 1, true, true, Verdict::Blocked},
                          Case{true, 0, false, false, Verdict::Free}, Case{true, 1, true, true, Verdict::Swap},
                          Case{true, 1, false, true, Verdict::Blocked}, Case{true, 1, true, false, Verdict::Blocked},
                          Case{true, 2, true, true, Verdict::Blocked}}) {
        EXPECT_EQ(JudgeMove(c.swaps, c.others, c.draggable, c.sameSize), c.verdict)
            << c.swaps << " " << c.others << " " << c.draggable << " " << c.sameSize;
    }
}

TEST(GridRules, ASlideStopsBeforeTheFirstCellItCannotStandOn) {
    // Column 3 of row 0 is taken.
    const auto free = [](Cell cell) { return kBoard.Contains(cell) && !(cell.x == 3 && cell.y == 0); };
    struct Case {
        Cell from, to;
        Cell reached;
        bool whole;
    };
    // From (0, 0) towards (3, 0) the slide passes columns 1 and 2 and stops at 2, short of the
    // taken cell. The diagonal case stays where it is and still reports true, so that flag alone
    // does not prove the target was reached.
    for (const Case& c : {Case{{0, 0}, {2, 0}, {2, 0}, true}, Case{{0, 0}, {3, 0}, {2, 0}, false},
                          Case{{2, 2}, {2, -4}, {2, 0}, false}, Case{{1, 1}, {1, 1}, {1, 1}, true},
                          // Across both axes is no slide.
                          Case{{0, 0}, {2, 2}, {0, 0}, true}}) {
        const Reach reach = Slide(c.from, c.to, free);
        EXPECT_EQ(reach.cell, c.reached) << c.to.x << "," << c.to.y;
        EXPECT_EQ(reach.reached, c.whole) << c.to.x << "," << c.to.y;
    }
    EXPECT_EQ(EdgeTarget(kBoard, {1, 1}, -1, 1), (Cell{0, 1})) << "x is looked at first";
    // A positive x leads to the last column, 4 - 1 = 3, and keeps the row.
    EXPECT_EQ(EdgeTarget(kBoard, {1, 1}, 1, 0), (Cell{3, 1}));
    EXPECT_EQ(EdgeTarget(kBoard, {1, 1}, 0, 1), (Cell{1, 2}));
    EXPECT_EQ(EdgeTarget(kBoard, {1, 1}, 0, -1), (Cell{1, 0}));
    EXPECT_EQ(EdgeTarget(kBoard, {1, 1}, 0, 0), (Cell{1, 1}));
}

TEST(GridRules, ADragFollowsTheLargerDisplacementUntilItPassesTheThreshold) {
    const Vec2 o{100, 100};
    // Carried from call to call: it remembers that an axis was settled.
    AxisLock lock;
    // Mostly upward, short of 15: x is held, and y leads upward.
    DragAim aim = AimDrag({104, 110}, o, false, false, lock, 15);
    // The displacement is (4, 10), so y wins and x falls back to the origin's 100. The bias points
    // the way of the drag, for aiming one cell ahead.
    EXPECT_EQ(aim.point, Vec2(100, 110));
    EXPECT_EQ(aim.bias, Vec2(0, 0.5f));
    EXPECT_FALSE(lock.bTempLock);
    // Now mostly sideways, still short: the axis follows.
    aim = AimDrag({112, 103}, o, false, false, lock, 15);
    EXPECT_EQ(aim.point, Vec2(112, 100));
    EXPECT_EQ(aim.bias, Vec2(0.5f, 0));
    // Past 15 sideways it settles, and stays so however the drag turns.
    AimDrag({80, 101}, o, false, false, lock, 15);
    // The displacement is (-20, 1), and 20 exceeds the threshold of 15.
    EXPECT_TRUE(lock.bTempLock);
    aim = AimDrag({90, 160}, o, false, false, lock, 15);
    // The displacement is (-10, 60): y is far larger now, but the settled lock still gives x, and
    // the bias turns negative because the point lies left of the origin.
    EXPECT_EQ(aim.point, Vec2(90, 100));
    EXPECT_EQ(aim.bias, Vec2(-0.5f, 0));

    // An authored lock holds its axis from the first move.
    AxisLock unused;
    aim = AimDrag({160, 95}, o, /*lockXMove=*/true, false, unused, 15);
    EXPECT_EQ(aim.point, Vec2(100, 95));
    EXPECT_EQ(aim.bias, Vec2(0, -0.5f));
    aim = AimDrag({104, 180}, o, false, /*lockYMove=*/true, unused, 15);
    // Here y moved 80 and x only 4, yet the authored lock leaves x to lead.
    EXPECT_EQ(aim.point, Vec2(104, 100));
    EXPECT_EQ(aim.bias, Vec2(0.5f, 0));
}

} // namespace
