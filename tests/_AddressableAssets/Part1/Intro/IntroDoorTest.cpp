/*
 * Plays the hall's tutorials by loading a small scene with two action zones and raising the events
 * that move them on. The long touch tutorial comes first and the door's follows, each after a
 * short locked pause. Whether they appear, and whether entering resets the hall, depends on the
 * help setting, so it is set before the hall loads. The last test works the help switch on its
 * own.
 */
#include "_AddressableAssets/Part1/Intro/IntroDoor.h"

#include "../IntroFixture.h"

#include "AdvEngine/VXEngine/Input/LongTouchObject.h"
#include "_AddressableAssets/Part1/Intro/TuturialSwitch.h"

using namespace VX;

namespace {

class IntroDoorTest : public IntroFixture {
protected:
    void SetUp() override { Start(); }

    void LoadHall() {
        LoadScene(
            fmt::format(
                R"({{"RootObject": {{"sceneType": "GameLevel"}}, "IntroDoor": {{"TutorialLockAction": "DoorOpen"}},
                                  "children": {{{}, {}}}}})",
                Zone("Knob", "Knob"), Zone("DoorOpen", "DoorOpen")),
            "Intro_Hall");
    }
};

TEST_F(IntroDoorTest, TheLongTouchComesFirstAndItsEndLeadsToTheDoor) {
    SetHelp(true);
    LoadHall();
    StepSeconds(0.3);
    EXPECT_TRUE(game->IsGameplayLocked()) << "the pause before a tutorial holds the game";
    StepSeconds(0.4);
    EXPECT_EQ(Running(), "Mobile_LongTouch");
    // The broadcast alone ends the tutorial; no touched object is needed.
    LongTouchObject::OnLongTouchStartBroadcast.Raise(nullptr);
    EXPECT_TRUE(manager->GetTutorial("Mobile_LongTouch")->Ended());
    StepSeconds(0.7);
    EXPECT_EQ(Running(), "IntroDoor");
    Run("DoorOpen");
    EXPECT_EQ(Running(), "-") << "the door's own action closes its tutorial";
    // Closing and ending are separate: nothing runs any more, yet the tutorial is not marked as
    // finished.
    EXPECT_FALSE(manager->GetTutorial("IntroDoor")->Ended());
}

TEST_F(IntroDoorTest, AnUnfinishedDoorTutorialResetsTheHallOnlyWithHelpOn) {
    for (bool help : {false, true}) {
        SCOPED_TRACE(help ? "help on" : "help off");
        SetHelp(help);
        Action("Knob")->SetExecuted(true);
        // With the long touch already ended, the door's tutorial is the next in line and can be
        // seen directly.
        manager->GetTutorial("Mobile_LongTouch")->SetEnded(true);
        LoadHall();
        EXPECT_EQ(Action("Knob")->IsExecuted(), !help);
        StepSeconds(1);
        EXPECT_EQ(Running(), help ? "IntroDoor" : "-");
        DestroyNow(Find("Intro_Hall"));
        EXPECT_EQ(Running(), "-") << "leaving the hall closes its tutorial";
    }
}

TEST_F(IntroDoorTest, AnOpenedDoorLocksItsTutorialAway) {
    SetHelp(true);
    Action("DoorOpen")->SetExecuted(true);
    LoadHall();
    StepSeconds(1);
    // Entering resets the hall while the tutorial is unfinished; the lock is read when the hall starts.
    EXPECT_EQ(Running(), "Mobile_LongTouch");
}

TEST_F(IntroDoorTest, TheSwitchSetsHelpOnAndOffAndSaysWhenItHasNoAction) {
    const Ref<QV1::TuturialSwitch> bound =
        LoadScene(R"({"TuturialSwitch": {"TutorialSwitchAction": "Actions#TutorialSwitch"}})", "Switch")
            ->GetComponent<QV1::TuturialSwitch>();
    Step();
    // The action stands for help being off, so turning tutorials off executes it and turning them
    // on clears it.
    bound->TutorialOff();
    EXPECT_TRUE(Action("TutorialSwitch")->IsExecuted());
    bound->TutorialOff();
    EXPECT_TRUE(Action("TutorialSwitch")->IsExecuted()) << "a switch asked twice stays where it was asked";
    bound->TutorialOn();
    EXPECT_FALSE(Action("TutorialSwitch")->IsExecuted());
    ExpectError("TutorialSwitchAction not selected!");
    LoadScene(R"({"TuturialSwitch": {}})", "Bare");
    Step();
}

} // namespace
