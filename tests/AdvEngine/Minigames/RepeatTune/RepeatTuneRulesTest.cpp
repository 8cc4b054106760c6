/*
 * Checks the tune game's rules on plain values, with no scene opened. The cases cover drawing a
 * note, finding the first note that cannot be played, and telling when and how far a tune has been
 * repeated.
 */
#include "AdvEngine/Minigames/RepeatTune/RepeatTuneRules.h"

#include <gtest/gtest.h>

namespace RepeatTuneRules = Minigames::RepeatTuneRules;

namespace {

TEST(RepeatTuneRules, DrawsNeverRepeatAnItemAndTheTuneIsCheckedAndCounted) {
    struct Draw {
        float fraction;
        int32_t items;
        std::optional<int32_t> previous;
        int32_t note;
    };
    // The expected notes fit the fraction times the item count, rounded down: 0.5 of 3 gives 1.
    // Where that equals the previous note a neighbour is expected instead, the one below, or the
    // one above for note 0: 0.9 of 3 after 2 gives 1.
    for (const Draw& c : {Draw{0.0f, 3, std::nullopt, 0}, Draw{0.99f, 3, std::nullopt, 2}, Draw{0.5f, 3, 0, 1},
                          Draw{0.5f, 3, 1, 0}, Draw{0.1f, 3, 0, 1}, Draw{0.9f, 3, 2, 1}, Draw{0.9f, 2, 1, 0},
                          // A single item has no neighbour: the draw names one past the end.
                          Draw{0.3f, 1, 0, 1}}) {
        EXPECT_EQ(RepeatTuneRules::DrawnNote(c.fraction, c.items, c.previous), c.note)
            << c.fraction << " over " << c.items << " after " << c.previous.value_or(-1);
    }

    const auto all = [](int32_t) { return true; };
    EXPECT_EQ(RepeatTuneRules::FirstUnplayableNote({0, 2, 1}, 3, all), std::nullopt);
    // The result is the position in the tune, not the note: the 3 stands at position 1.
    EXPECT_EQ(RepeatTuneRules::FirstUnplayableNote({0, 3, 1}, 3, all), 1u);
    EXPECT_EQ(RepeatTuneRules::FirstUnplayableNote({0, 1, -1}, 3, all), 2u);
    EXPECT_EQ(RepeatTuneRules::FirstUnplayableNote({0, 1}, 3, [](int32_t i) { return i != 1; }), 1u);

    // A tune of three is repeated once the pass after its last would play four notes.
    EXPECT_FALSE(RepeatTuneRules::IsTuneRepeated(3, 3));
    EXPECT_TRUE(RepeatTuneRules::IsTuneRepeated(3, 4));
    EXPECT_TRUE(RepeatTuneRules::IsTuneRepeated(0, 1));
    // The expected count is one less than the first argument, capped at the tune's length: 9 gives
    // 3, not 8.
    EXPECT_EQ(RepeatTuneRules::RepeatedPasses(1, 3), 0);
    EXPECT_EQ(RepeatTuneRules::RepeatedPasses(3, 3), 2);
    EXPECT_EQ(RepeatTuneRules::RepeatedPasses(4, 3), 3);
    EXPECT_EQ(RepeatTuneRules::RepeatedPasses(9, 3), 3);
}

} // namespace
