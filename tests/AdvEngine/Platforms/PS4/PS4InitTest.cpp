/*
 * Loads a boot scene beside a running game scene and checks that it waits for its flag, then
 * replaces all loaded scenes with the game's first one.
 */
#include "support/GameTest.h"

#include "AdvEngine/Platforms/PS4/PS4Init.h"

using namespace VX;

using PS4InitTest = GameTest;

TEST_F(PS4InitTest, ConsoleBootLoadsTheGamesFirstSceneInPlaceOfAllOnceItsFlagIsSet) {
    WriteScene("Opening", R"({})");
    Launch("Opening");
    const Ref<SceneObject> opening = Find("Opening");
    const Ref<PS4Init> boot = LoadScene(R"({"PS4Init": {}})", "ConsoleBoot")->GetComponent<PS4Init>();
    StepSeconds(2);
    EXPECT_TRUE(Find("ConsoleBoot"));

    boot->SetIsInit(true);
    EXPECT_TRUE(StepUntil([] { return !Find("ConsoleBoot"); }));
    EXPECT_FALSE(boot);
    // The old scene object is gone although the same scene comes back, so the one found below is a
    // new load.
    EXPECT_FALSE(opening);
    EXPECT_TRUE(StepUntil([] { return bool(Find("Opening")); }));
}
