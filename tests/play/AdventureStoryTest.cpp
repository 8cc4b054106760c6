#include "play/StoryTest.h"

#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

using namespace Engine;
using VX::ScenesLoader;

namespace {

using AdventureStory = StoryTest;

TEST_F(AdventureStory, TheHallIsPlayedByHandAcrossRelaunches) {
    Enter("Sisters_Hall");
    // The key on the desk goes into the strip.
    Tap("Sisters_Hall/Key");
    Settle();
    EXPECT_TRUE(Holds("Key"));
    RelaunchAndContinue();
    EXPECT_TRUE(Holds("Key"));
    EXPECT_FALSE(Find("Sisters_Hall/Key/Picture")->IsActiveSelf()) << "the key is no longer on the desk";

    // The desk's close-up flies out; the matches are in it; its seal closes it.
    Tap("Sisters_Hall/Desk");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Sisters_Desk"); }, 5));
    Settle();
    Tap("Sisters_Desk/Window/Matches");
    Settle();
    EXPECT_TRUE(Holds("Matches"));
    Tap("Sisters_Desk/Window/Close");
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Sisters_Desk"); }, 5));
    Settle();
    EXPECT_EQ(CurrentRoom(), "Sisters_Hall");

    // The matches do not open the casket, and come back to the strip; the key does.
    DragItemTo("Matches", Find("Sisters_Hall/Casket"));
    Settle();
    EXPECT_FALSE(Executed("Sisters_Hall", "Casket"));
    EXPECT_TRUE(Holds("Matches"));
    DragItemTo("Key", Find("Sisters_Hall/Casket"));
    Settle();
    EXPECT_TRUE(Executed("Sisters_Hall", "Casket"));
    EXPECT_FALSE(Holds("Key")) << "a key used once is gone";
    EXPECT_TRUE(Find("Sisters_Hall/Casket/Open")->IsActiveSelf());

    // The lamp lit with the matches; the door then leads to the yard.
    DragItemTo("Matches", Find("Sisters_Hall/Lamp"));
    Settle();
    EXPECT_TRUE(Executed("Sisters_Hall", "Lamp"));
    RelaunchAndContinue();
    EXPECT_TRUE(Executed("Sisters_Hall", "Lamp"));
    EXPECT_FALSE(Holds("Matches"));
    Tap("Sisters_Hall/Door");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Yard"; }, 10));
    Settle();
    RelaunchAndContinue();
    EXPECT_EQ(CurrentRoom(), "Sisters_Yard");
}

} // namespace
