// Moving from room to room leaves what the game holds level: objects, pictures and sounds in memory, the heap.
#include "play/PlayTest.h"
#include "reliability/LeakCounts.h"

#include <array>
#include <set>

using namespace Engine;

namespace {

/// A room of every chapter: each change unloads one chapter's scenes, pictures and sounds for another's.
constexpr std::array<const char*, 5> kRooms{"Intro_Room", "Gate_Courtyard", "Sisters_Livingroom", "Mothers_Hall",
                                            "Admissions_Entrance"};
/// What the heap may drift by between two visits of the same room: text layouts and logs come and go.
constexpr size_t kHeapMargin = 2u << 20;

class LeakTest : public PlayTest {
protected:
    /// Every room once, ending where it began.
    void Tour() {
        for (const char* room : kRooms) StartRoom(room);
    }

    /// Each live object by its type and place, so that one which outlives its room is named.
    static std::multiset<std::string> Census() {
        std::multiset<std::string> census;
        for (const Ref<Object>& object : ObjectTable::LiveObjects())
            census.insert(object->ToString() + " at " + object->Path());
        return census;
    }

    static std::string Outlived(const std::multiset<std::string>& before, const std::multiset<std::string>& after) {
        std::vector<std::string> extra;
        std::ranges::set_difference(after, before, std::back_inserter(extra));
        std::string lines;
        for (const std::string& line : extra) lines += "\n  " + line;
        return lines;
    }
};

TEST_F(LeakTest, MovingAboutLeavesWhatTheGameHoldsLevel) {
    Enter(kRooms.back());
    // The first visits load what the game keeps for good: the chapters' data, the interface's pictures.
    Tour();
    const LeakCounts before = LeakCounts::Now();
    const std::multiset<std::string> census = Census();
    Tour();
    Tour();
    const LeakCounts after = LeakCounts::Now();

    EXPECT_EQ(after.objects, before.objects) << "outlived their rooms:" << Outlived(census, Census());
    EXPECT_EQ(after.textures, before.textures);
    EXPECT_EQ(after.texturesHeld, before.texturesHeld);
    EXPECT_EQ(after.textureBytes, before.textureBytes);
    EXPECT_EQ(after.sounds, before.sounds);
    EXPECT_EQ(after.soundsInMemory, before.soundsInMemory);
    EXPECT_LE(after.heapBytes, before.heapBytes + kHeapMargin);
    // Pictures and sounds of the rooms left behind are let go: only the current room's and the interface's stay.
    EXPECT_LT(after.texturesHeld, after.textures);
    EXPECT_LT(after.soundsInMemory, after.sounds);
}

} // namespace
