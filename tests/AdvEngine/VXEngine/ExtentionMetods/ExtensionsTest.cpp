/*
 * Checks the list shuffle and the component helpers that copy fields and wait for several
 * routines. Two small component classes, one derived from the other, are registered with the
 * engine so that copying has both own and inherited fields to tell apart. The routine test counts
 * endings through a shared integer while frames are stepped.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/ExtentionMetods/ComponentExtentions.h"
#include "AdvEngine/VXEngine/ExtentionMetods/ListExtensions.h"

#include <set>

using namespace VX;

namespace {

class CopiedBase : public Component {
public:
    int baseValue = 0;
};

class Copied : public CopiedBase {
public:
    std::string label;
    float weight = 0;
};

} // namespace

// Each registration names only the fields its class declares itself, and the copy test relies on
// that split between baseValue and the two fields of Copied.
ENGINE_TYPE(CopiedBase, Engine::Component, baseValue);
ENGINE_TYPE(Copied, CopiedBase, label, weight);

namespace {

class ExtensionsTest : public GameTest {
protected:
    void SetUp() override { LoadScene(R"({"children": {"A": {}, "B": {}}})"); }
};

TEST_F(ExtensionsTest, ShufflingACopyLeavesTheListAndKeepsItsItems) {
    std::vector<std::string> list{"a", "b", "c", "d", "e"};
    std::vector<std::string> shuffled = ListExtensions::RandomShuffle(list, /*create_and_return_copy=*/true);
    EXPECT_THAT(list, testing::ElementsAre("a", "b", "c", "d", "e"));
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(list));

    std::vector<int> single{7};
    EXPECT_THAT(ListExtensions::RandomShuffle(single), testing::ElementsAre(7));
    std::vector<int> none;
    EXPECT_TRUE(ListExtensions::RandomShuffle(none).empty());
}

// Three items have 3! = 6 orders. A fair shuffle would miss one of them in 300 rounds about once
// in 10^23 runs, so a failure points to an order that cannot come out.
TEST_F(ExtensionsTest, EveryOrderOfThreeComesOut) {
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 300; ++round) {
        std::vector<int> list{1, 2, 3};
        orders.insert(ListExtensions::RandomShuffle(list));
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(ExtensionsTest, ACopiedComponentTakesTheFieldsOfItsOwnClass) {
    const Ref<Copied> original = Find("Test/A")->AddComponent<Copied>();
    original->label = "lamp";
    original->weight = 2.5f;
    original->baseValue = 9;

    // Only what the component's own class declares is copied, not its bases' fields.
    const Ref<Copied> added = ComponentExtentions::AddComponent(*Find("Test/B"), *original);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->label, "lamp");
    EXPECT_EQ(added->baseValue, 0);

    const Ref<Copied> target = Find("Test/B")->AddComponent<Copied>();
    EXPECT_EQ(ComponentExtentions::GetCopyOf(*target, *original), target);
    EXPECT_EQ(target->label, "lamp");
    EXPECT_FLOAT_EQ(target->weight, 2.5f);
    EXPECT_EQ(target->baseValue, 0);

    const Ref<CopiedBase> other = Find("Test/B")->AddComponent<CopiedBase>();
    // The target is only a CopiedBase, so it cannot be returned as a Copied and the result is
    // null.
    EXPECT_FALSE(ComponentExtentions::GetCopyOf<Copied>(*other, *original));
}

// The counter is raised only after the last awaited frame, and the integer behind the pointer must
// outlive the routine.
Routine WaitFrames(int frames, int* finished) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    ++*finished;
}

TEST_F(ExtensionsTest, WaitingForRoutinesEndsWhenTheLastHasEnded) {
    const Ref<SceneObject> host = Find("Test/A");
    const Ref<Component> component = host->AddComponent<CopiedBase>();
    int finished = 0;
    // After 4 frames only the two-frame routine has counted itself; by 7 the five-frame one has
    // too. The wait of 0.1 s is about three frames long and never touches the counter.
    const Routine all = ComponentExtentions::WaitForCoroutines(
        component, {WaitFrames(2, &finished), WaitFrames(5, &finished), Seconds(0.1f)});
    Step(4);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(all.IsRunning());
    Step(3);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(all.IsDone());
}

} // namespace
