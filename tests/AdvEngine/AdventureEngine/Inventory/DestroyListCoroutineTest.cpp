/*
 * Checks a list of pending objects, effects and completions that is drained when its owner is
 * disabled. Entries are added, some are withdrawn because they finished in time, and
 * CheckCoroutinesOnDisable() then destroys the remaining objects, calls the completions and leaves
 * the list empty.
 */
#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/Inventory/DestroyListCoroutine.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"

using namespace Adv;

namespace {

class DestroyListCoroutineTest : public GameTest {
protected:
    void SetUp() override {
        root = LoadScene(R"({"children": {"Flight": {"vxEffect": {}}, "Copy": {}, "Spent": {}}})");
        flight = Find<vxEffect>("Test/Flight");
    }

    Ref<SceneObject> root;
    Ref<vxEffect> flight;
    DestroyListCoroutine pending;
    int calls = 0;
};

TEST_F(DestroyListCoroutineTest, DrainingDestroysWhatIsStillInFlightAndCallsWhatWaits) {
    const Ref<SceneObject> copy = Find("Test/Copy");
    const Ref<SceneObject> spent = Find("Test/Spent");
    const Callback<> landed([this] { ++calls; });
    // Three kinds of entry share one list: an effect, a plain object and a callback.
    pending.AddObject(flight);
    pending.AddObject(copy);
    pending.AddObject(landed);
    pending.AddObject(landed);
    pending.AddObject(spent);
    EXPECT_TRUE(pending.RemoveFromListCoroutine(spent)) << "landed in time: left alone";
    EXPECT_FALSE(pending.RemoveFromListCoroutine(spent));
    EXPECT_FALSE(pending.RemoveFromListCoroutine(Ref<SceneObject>()));
    // The object dies while still listed, so the drain meets a dead reference and has to pass over
    // it.
    DestroyNow(copy);
    pending.CheckCoroutinesOnDisable();
    EXPECT_FALSE(flight);
    EXPECT_EQ(calls, 2) << "a completion added twice runs twice";
    EXPECT_TRUE(spent);
    EXPECT_EQ(pending.Count(), 0u);
}

TEST_F(DestroyListCoroutineTest, WhatACompletionAddsWhileDrainingIsDrainedToo) {
    const Ref<SceneObject> copy = Find("Test/Copy");
    // The list grows while it is being drained, so the drain can't rely on the count or iterators
    // it began with.
    pending.AddObject(Callback<>([this, copy] {
        ++calls;
        pending.AddObject(copy);
    }));
    pending.CheckCoroutinesOnDisable();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(pending.Count(), 0u);
}

} // namespace
