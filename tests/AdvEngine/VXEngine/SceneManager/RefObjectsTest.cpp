/*
 * Checks that a holder counts once for every time it was added and stops counting when it is
 * removed, destroyed or deactivated.
 */
#include "SceneTest.h"

#include "AdvEngine/VXEngine/SceneManager/RefObjects.h"

using namespace Engine;
using namespace VX;

namespace {

using RefObjectsTest = SceneTest;

TEST_F(RefObjectsTest, HoldersCountUntilTheyAreRemovedDestroyedOrDeactivated) {
    Start();
    const Ref<SceneObject> hall = &LoadAndWait("Hall")->Owner();
    const Ref<SceneObject> lamp = SceneObject::Create("Lamp", hall);
    const Ref<SceneObject> candle = SceneObject::Create("Candle", hall);
    RefObjects holders;
    holders.Add(lamp);
    holders.Add(lamp);
    holders.Add(candle);
    holders.Add(nullptr);
    // Lamp counts twice, candle once and null not at all, which makes 3.
    EXPECT_EQ(holders.Count(), 3);
    EXPECT_EQ(holders.DEBUG_GetRefs().front().root, Root("Hall"));

    // One removal undoes one addition, so lamp still holds once.
    holders.Remove(lamp);
    EXPECT_TRUE(holders.Contains(lamp));
    EXPECT_EQ(holders.Count(), 2);

    candle->SetActive(false);
    EXPECT_EQ(holders.Count(), 1);
    candle->SetActive(true);
    EXPECT_EQ(holders.Count(), 1) << "an inactive holder is dropped for good";
    EXPECT_FALSE(holders.Contains(candle));

    DestroyNow(lamp);
    EXPECT_EQ(holders.Count(), 0);
}

} // namespace
