/*
 * Follows the intro room from its opening question through the guided steps at the lamp to the
 * tutorial on moving. Tests either click an answer in the question panel or set the help
 * beforehand, then run actions and raise drag events and read the running tutorial and its stage.
 * State from before the load matters: help, ended tutorials, executed actions and held items
 * decide whether the room is reset or kept. Most changes come after a delay, so checks follow a
 * stretch of stepped time.
 */
#include "_AddressableAssets/Part1/Intro/IntroRoom.h"

#include "../IntroFixture.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/Tutorials/advTutorialPanel.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "support/GameplayMenuContent.h"
#include "support/InputDriver.h"

using namespace VX;
using QV1::IntroRoom;

namespace {

// The buttons of the shipped question panel.
constexpr Vec2 kYes{510, 260};
constexpr Vec2 kNo{770, 260};

class IntroRoomTest : public IntroFixture {
protected:
    void SetUp() override {
        // The menu's resources are written before the game starts, and the menu is loaded only
        // afterwards, when its manager can be asked for.
        WriteResource("Interface/Nativeui/Hud.json", GameplayMenuContent::kHudRoot);
        WriteResource("MenuComparer.json", GameplayMenuContent::Comparer("Hud", {}));
        Start();
        Adv::advGameplayMenuManager::Instance()->LoadComparerMenu();
    }

    static bool QuestionShown() { return ScenesLoader::IsSceneLoaded("Question"); }

    void Answer(Vec2 button) {
        ASSERT_TRUE(StepUntil(QuestionShown, 5)) << "the question was not asked";
        // A few frames pass between the panel's loading and the click, so that its buttons are
        // ready to take it.
        Step(5);
        InputDriver([this] { Step(); }).Click(button);
        ASSERT_TRUE(StepUntil([] { return !QuestionShown(); }, 5));
    }

    /// Runs an action as its zone does and lets the room follow.
    void Act(std::string_view name, double seconds = 0.1) {
        Run(name);
        StepSeconds(seconds);
    }

    /// A drag of the bulb's view, as the strip's drag broadcasts it.
    void DragBulb(bool start) {
        // The bulb's scene is loaded at the first drag and the same object is used for the later
        // ones, so the start and end of a drag name one bulb.
        if (!bulb)
            bulb = LoadScene(R"({"DragableObject": {}, "BoxCollider2D": {}})", "Intro_Light_Bulb")
                       ->GetComponent<DragableObject>();
        (start ? DragableObject::OnDragStartBroadcast : DragableObject::OnDragEndBroadcast).Raise(bulb);
    }

    Ref<DragableObject> bulb;
};

TEST_F(IntroRoomTest, AnUnfinishedGuidedIntroStartsFromACleanRoom) {
    SetHelp(true);
    for (const char* action : kRoomActions) Action(action)->SetExecuted(true);
    Give("Rope");
    manager->StartedTutorial = nullptr;
    // Leaves progress in the middle of the guide and a finished tutorial after it; the reset has
    // to undo both.
    manager->GetTutorial("IntroRoom")->GetStage(3)->SetDone(true);
    manager->GetTutorial("MoveLoc")->SetEnded(true);
    LoadRoom();
    EXPECT_EQ(Held(), 0U);
    EXPECT_TRUE(Action("TutorialSwitch")->IsExecuted()) << "the help switch is the one action kept";
    EXPECT_FALSE(Action("LampFlash")->IsExecuted());
    EXPECT_FALSE(Action("LampOn")->IsExecuted());
    EXPECT_FALSE(manager->GetTutorial("IntroRoom")->GetStage(3)->Done());
    EXPECT_FALSE(manager->GetTutorial("MoveLoc")->Ended());
}

TEST_F(IntroRoomTest, AFinishedOrDeclinedIntroKeepsTheRoomAsItWas) {
    struct Case {
        const char* name;
        bool help;
        bool ended;
    };
    // Either reason is enough by itself: in the first case the guide is unfinished but help is
    // off, in the second help is on but the guide has ended.
    for (const Case& c : {Case{"declined", false, false}, Case{"finished", true, true}}) {
        SCOPED_TRACE(c.name);
        SetHelp(c.help);
        manager->GetTutorial("IntroRoom")->SetEnded(c.ended);
        Action("LampFlash")->SetExecuted(true);
        Give("Rope");
        const Ref<SceneObject> room = LoadRoom();
        EXPECT_TRUE(Action("LampFlash")->IsExecuted());
        EXPECT_EQ(Held(), 1U);
        DestroyNow(room);
        Step();
        // Without this the rope of the first round would still be held, and the second would count
        // two items, not one.
        Adv::advInventoryManager::GetInstance()->RemoveAllPlayerItems();
    }
}

TEST_F(IntroRoomTest, TheQuestionComesFirstAndYesStartsTheGuidedIntroAtTheLamp) {
    LoadRoom();
    Answer(kYes);
    // The fallback is false, so this passes only if the answer really stored true.
    EXPECT_TRUE(Profile::LoadGlobalVar<bool>("InteractiveHelp", false));
    EXPECT_FALSE(Action("TutorialSwitch")->IsExecuted()) << "help on: the switch stays off";
    StepSeconds(1);
    EXPECT_EQ(Running(), "IntroRoom");
    EXPECT_EQ(Stage(), 1) << "with touch or mouse the gamepad's stage is passed over";
}

TEST_F(IntroRoomTest, NoTurnsHelpOffAndShowsHowToMoveOnlyOnceTheLampIsLit) {
    // Shown even with tutorials turned off, so that the request can be seen.
    manager->GetTutorial("MoveLoc")->SetDoNotSkip(true);
    LoadRoom();
    Answer(kNo);
    EXPECT_FALSE(Profile::LoadGlobalVar<bool>("InteractiveHelp", false));
    EXPECT_TRUE(TutorialsManager::IsTutorialsSkipped());
    EXPECT_TRUE(Action("TutorialSwitch")->IsExecuted()) << "help off: the switch is on";
    StepSeconds(1);
    EXPECT_EQ(Running(), "-");
    // A flashing lamp is not enough. Only the action that lights it with the tutorial off, run
    // below, asks for the tutorial on moving.
    Act("LampFlash", 1);
    EXPECT_EQ(Running(), "-");
    Act("LampOnTutorialOff", 1);
    EXPECT_EQ(Running(), "MoveLoc");
}

TEST_F(IntroRoomTest, EachStepOfTheLampMovesTheGuideOnAndTheLitLampEndsIt) {
    SetHelp(true);
    LoadRoom();
    StepSeconds(1);
    ASSERT_EQ(Stage(), 1);
    Act("LampFlash");
    EXPECT_EQ(Stage(), 2);
    // These three actions take the guide from stage 2 to stage 5, one stage each.
    Act("Box02Open");
    Act("LampOut");
    Act("LampMove");
    EXPECT_EQ(Stage(), 5);
    // The stage waits for the strip: after 0.2 seconds it is still 5 and the game is locked, and
    // after 0.8 in all it is 6 and the lock is gone.
    Act("TakeLamp", 0.2);
    EXPECT_EQ(Stage(), 5) << "the strip opens first";
    EXPECT_TRUE(game->IsGameplayLocked());
    StepSeconds(0.6);
    EXPECT_EQ(Stage(), 6);
    EXPECT_FALSE(game->IsGameplayLocked());
    DragBulb(true);
    EXPECT_EQ(Stage(), 7);
    DragBulb(false);
    EXPECT_EQ(Stage(), 6) << "a bulb let go before it is in steps back";
    // The second drag goes from 6 to 7 again and LampIn moves on to 8. The drag's end comes after
    // that, so it no longer steps back.
    DragBulb(true);
    Act("LampIn");
    DragBulb(false);
    EXPECT_EQ(Stage(), 8) << "once the bulb is in, letting go changes nothing";
    Act("LampOn", 1);
    EXPECT_TRUE(manager->GetTutorial("IntroRoom")->Ended());
    EXPECT_EQ(Running(), "MoveLoc");
}

TEST_F(IntroRoomTest, TheGamepadsCursorStageFollowsTheInputInUse) {
    SetHelp(true);
    const Ref<IntroRoom> room = LoadRoom()->GetComponent<IntroRoom>();
    StepSeconds(1);
    ASSERT_EQ(Stage(), 1);
    // Called directly in place of a real change of device. The stage may go back from 1 to 0 here,
    // since the pointer has not been moved yet.
    room->OnInputMapActivate(true);
    EXPECT_EQ(Stage(), 0) << "the pad's pointer is taught first";
    room->OnInputMapActivate(false);
    EXPECT_EQ(Stage(), 1);
    // With this set, switching to the pad leaves the guide at stage 1.
    room->CursorMoveDone = true;
    room->OnInputMapActivate(true);
    EXPECT_EQ(Stage(), 1) << "a pointer already moved is not taught again";
}

TEST_F(IntroRoomTest, AnOpenHintPanelHoldsTheQuestionBackUntilItCloses) {
    // The panel must be open before the room loads, so that the room finds it there and waits.
    game->ShowTutorialPanel("Tutorial/ID_Look", /*pendingHint=*/true);
    Step();
    const Ref<IntroRoom> room = LoadRoom()->GetComponent<IntroRoom>();
    StepSeconds(1);
    EXPECT_TRUE(room->bWaitHintClose);
    EXPECT_TRUE(vxApplication::IsPaused());
    EXPECT_FALSE(QuestionShown());
    // Raising the close event with the same panel's name is what releases the wait; within a
    // second the pause lifts and the question appears.
    Adv::advTutorialPanel::OnClose.Raise("Tutorial/ID_Look");
    StepSeconds(1);
    EXPECT_FALSE(vxApplication::IsPaused());
    EXPECT_TRUE(QuestionShown());
}

TEST_F(IntroRoomTest, LeavingTheRoomClosesTheGuide) {
    SetHelp(true);
    const Ref<SceneObject> room = LoadRoom();
    StepSeconds(1);
    ASSERT_EQ(Running(), "IntroRoom");
    DestroyNow(room);
    EXPECT_EQ(Running(), "-");
    // Leaving only closes the guide. It stays unfinished, the state in which a later visit with
    // help on starts from a clean room.
    EXPECT_FALSE(manager->GetTutorial("IntroRoom")->Ended());
}

} // namespace
