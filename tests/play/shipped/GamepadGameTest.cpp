// The shipped game played with a virtual gamepad alone; the hands changing midway; a gamepad pulled out mid-drag.
#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadKeyboard.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/UI/TextField.h"
#include "Tyvelle/TyvelleController.h"
#include "_AddressableAssets/Common/MainMenu/StartButtons.h"
#include "_AddressableAssets/Common/MainMenu/TermsAndConditions.h"
#include "_AddressableAssets/Common/MainMenu/qvButton_CreditsToMenu.h"
#include "_AddressableAssets/Common/_Interface/ProfileButtons.h"

using namespace Engine;
using VX::ScenesLoader;

namespace {

class GamepadGame : public ShippedGame {
protected:
    void PadAlone() {
        PlugInPad();
        hands = {Hand::Pad};
    }

    /// A first start with the pad alone: the terms agreed to, then the options opened from the menu.
    void FirstStartToOptionsByPad() {
        Launch("Boot");
        PadAlone();
        ToMainMenu();
        ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Main_Loading_zoom"); }, 10));
        TapWhenShown<QV1::qvAcceptLegal>();
        ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Terms_Conditions"); }, 10));
        Tap("MainMenu/Words/Options");
        ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Options"); }, 5));
        Settle();
        StepSeconds(0.6);
    }

    /// Nothing is left held, locked or captured by whichever hand played last.
    static void ExpectNothingStuck() {
        const Ref<VX::GestureManager> gestures = VX::GestureManager::IfExists();
        EXPECT_TRUE(!gestures || gestures->GetCapturedCount() == 0) << "something is still held";
        EXPECT_FALSE(VX::vxInputManager::Instance()->LockChangeState) << "the input cannot change any more";
        EXPECT_TRUE(VX::InteractionLocker::Enabled());
        if (const Ref<VX::GamepadCursorController> cursor = VX::GamepadCursorController::Instance()) {
            EXPECT_FALSE(cursor->GetMoveLocked()) << "the cursor cannot move any more";
            EXPECT_FALSE(cursor->IsPress) << "the cursor still presses";
        }
    }

    /// Each chapter's walk in turn, from the first room to the story's end.
    void PlayTheStory() {
        const std::vector<std::pair<void (GamepadGame::*)(), const char*>> chapters{
            {&GamepadGame::WalkIntro, "Gate_Start"},
            {&GamepadGame::WalkGate, "Sisters_Livingroom"},
            {&GamepadGame::WalkSisters, "Mothers_Hall"},
            {&GamepadGame::WalkMothers, nullptr}};
        for (const auto& [walk, next] : chapters) {
            (this->*walk)();
            if (HasFatalFailure() || !next) return;
            ASSERT_TRUE(StepUntil([&] { return CurrentRoom() == next; }, 20)) << "the chapter did not lead to " << next;
            Settle();
        }
    }
};

// From the first start to the end of the bonus chapter with nothing but the pad: the terms, the menus, the intro, each
// chapter with its zones, items, exits, hidden objects and the photograph, the credits and the bonus chapter.
TEST_F(GamepadGame, TheWholeGameIsPlayedWithAGamepadAlone) {
    // The options by the pad: A held on the music's knob takes the slider, and the stick turns the music down.
    FirstStartToOptionsByPad();
    ASSERT_FALSE(HasFatalFailure());
    const auto music = [] { return VX::SoundManager::Instance()->GetMusicVolume(); };
    ASSERT_GT(music(), 0.4f);
    SteerTo(ScreenOf(Find("Options/Frame/Paper/Music/Area/Knob")));
    const Vec2 held = Pointer();
    pad->Press("A");
    Step();
    pad->Set("LeftStickX", -0.5f);
    StepUntil([&] { return music() <= 0.3f; }, 3);
    pad->Set("LeftStickX", 0);
    Step();
    pad->Release("A");
    Step(2);
    EXPECT_NEAR(music(), 0.28f, 0.05f);
    EXPECT_LT(glm::distance(Pointer(), held), 2) << "the cursor stands still while the stick slides";
    Tap("Options/Frame/Paper/Done");
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Options"); }, 5));
    Settle();
    TapWhenShown<QV1::qvStartBtn>();
    // The naming plate opens the keyboard for the pad: the offered name is erased and another typed.
    ASSERT_TRUE(
        StepUntil([] { return VX::TyvelleController::Get() && VX::GamepadKeyboard::GamepadKeyboardActive(); }, 10))
        << "the keyboard did not come up for the pad";
    const Ref<UI::TextField> field = Find<UI::TextField>("RenameProfile/Canvas/Frame/Paper/Name");
    ASSERT_TRUE(field);
    Settle();
    for (size_t letters = field->GetText().size(); letters > 0; --letters) PadPressKey("BACKSPACE");
    for (const char key : std::string("wren")) PadPressKey(std::string(1, key));
    EXPECT_EQ(field->GetText(), "wren");
    PadPressKey("DONE");
    TapWhenShown<QV1::qvRenameProfile>();
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Intro_Room"; }, 240)) << "the intro did not lead in";
    EXPECT_EQ(VX::Profile::GetSelectedProfile(), "WREN") << "the typed name names the profile";
    Settle();

    PlayTheStory();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Executed("Mothers_Table", "FinishMainGame"));
    TapWhenShown<QV1::qvButton_CreditsToMenu>();
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("MainMenu"); }, 120));
    ToMainMenu();
    Settle();
    TapWhenShown<QV1::qvStartBonus>();
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Admissions_Entrance"; }, 30));
    Settle();
    WalkAdmissions();
    EXPECT_TRUE(Executed("Admissions_Left_Corridor", "FinishBonusChapter"));
    ToMainMenu();
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive()) << "the pad was the input to the end";
    EXPECT_GT(exitsByDirection, 10) << "the cross took few of the ways out";
    ExpectNothingStuck();
}

// The gate chapter with the mouse, a finger and the pad taking turns at every tap and drag: each hand takes over
// where the last left off, and nothing stays held when it does.
TEST_F(GamepadGame, HandsTakingTurnsLeaveNothingStuck) {
    Enter("Gate_Start");
    PlugInPad();
    hands = {Hand::Pad, Hand::Mouse, Hand::Pad, Hand::Finger};
    WalkGate();
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Livingroom"; }, 20));
    Settle();
    EXPECT_TRUE(Executed("Gate_Photograph", "Win"));
    ExpectNothingStuck();
}

// A pad pulled out while it drags a piece of the photograph lets the piece go; the mouse then lays it.
TEST_F(GamepadGame, APadPulledOutMidDragLetsGo) {
    Enter("Gate_Courtyard");
    PadAlone();
    TapAt("Gate_Courtyard", "Figurine");
    StepSeconds(1);
    Settle();
    At("Gate_Photograph");
    const Ref<Minigames::PuzzlePiece> piece = LoosePiece();
    ASSERT_TRUE(piece);
    const Vec2 from = ScreenOf(&piece->Owner());
    const Vec2 to = PlaceOf(piece);
    SteerTo(from);
    pad->Press("A");
    Step();
    SteerTo(from + (to - from) * 0.5f);
    ASSERT_GT(VX::GestureManager::IfExists()->GetCapturedCount(), 0) << "the piece is not in hand";
    PullOutPad();
    Step(5);
    ExpectNothingStuck();
    EXPECT_FALSE(piece->isPlaced);

    hands = {Hand::Mouse};
    Drag(ScreenOf(&piece->Owner()), to, 12);
    Settle();
    EXPECT_TRUE(!piece || piece->isPlaced) << "the mouse could not lay the piece the pad let go";
}

// A pad pulled out while A holds the music's slider lets the slider and the cursor go; the mouse then moves it.
TEST_F(GamepadGame, APadPulledOutMidHoldLetsTheSliderGo) {
    FirstStartToOptionsByPad();
    ASSERT_FALSE(HasFatalFailure());
    const auto music = [] { return VX::SoundManager::Instance()->GetMusicVolume(); };
    SteerTo(ScreenOf(Find("Options/Frame/Paper/Music/Area/Knob")));
    pad->Press("A");
    Step();
    pad->Set("LeftStickX", -0.5f);
    Step(5);
    const Ref<VX::GamepadCursorController> cursor = VX::GamepadCursorController::Instance();
    ASSERT_TRUE(cursor->GetMoveLocked()) << "the slider did not take the stick";
    PullOutPad();
    Step(5);
    ExpectNothingStuck();
    const float left = music();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(music(), left) << "the slider goes on moving without its pad";

    hands = {Hand::Mouse};
    Drag(ScreenOf(Find("Options/Frame/Paper/Music/Area/Knob")), ScreenOf(Find("Options/Frame/Paper/Music")), 10);
    EXPECT_NEAR(music(), 0.5f, 0.08f) << "the mouse could not move the slider the pad let go";
}

} // namespace

namespace {

// The pad's own buttons reach the HUD without the cursor: Start pauses, Back opens the diary, Y asks for a hint.
TEST_F(GamepadGame, ThePadsOwnButtonsPauseOpenTheDiaryAndAskForAHint) {
    Enter("Gate_Courtyard");
    PadAlone();
    Settle();
    input.PressPad(*pad, "Start");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Pause"); }, 5)) << "Start does not pause";
    Settle();
    Tap("Pause/Canvas/Frame/Paper/GoOn");
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Pause"); }, 5));
    Settle();
    input.PressPad(*pad, "Back");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Diary_Gate"); }, 5)) << "Back opens no diary";
    Settle();
    input.PressPad(*pad, "B");
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Diary_Gate"); }, 5)) << "B leaves it open";
    Settle();
    int hints = 0;
    const Callback<Ref<SceneObject>, Ref<SceneObject>, bool> counted(
        [&hints](Ref<SceneObject>, Ref<SceneObject>, bool) { ++hints; });
    Adv::advHintController::OnHint.Add(counted);
    input.PressPad(*pad, "Y");
    Step(5);
    Adv::advHintController::OnHint.Remove(counted);
    EXPECT_EQ(hints, 1) << "Y asks for no hint";
}

} // namespace

namespace {

// The rose window with the pad alone: the cursor steered to each askew pane, A turning it a step, until the window is
// whole and the drawer below it opens.
TEST_F(GamepadGame, TheRoseWindowIsSetRightWithThePadAlone) {
    Enter("Mothers_Hall");
    PadAlone();
    RingTheChime();
    TapAt("Mothers_Hall", "Portraits");
    At("Mothers_RoseWindow");
    SetTheRoseWindow();
    EXPECT_TRUE(Executed("Mothers_RoseWindow", "Win"));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive()) << "the pad was the input to the end";
    ExpectNothingStuck();
    // Below it, the card box on the drawer's knob is paired with the pad too, and lets the drawer go.
    PairTheHolyCards();
    EXPECT_TRUE(Executed("Mothers_CardBox", "Win"));
    TapAt("Mothers_Drawer", "Window/Drawer");
    EXPECT_TRUE(Executed("Mothers_Drawer", "Drawer"));
}

} // namespace

namespace {

// The apothecary cabinet with the pad alone: the cursor steered to each box of the drawer of simples once its linen is
// off and to each flacon of the shelves, A opening them two by two, until both are done.
TEST_F(GamepadGame, TheApothecaryCabinetIsPairedWithThePadAlone) {
    Enter("Mothers_Hall");
    for (const auto& [scene, action] : std::vector<std::pair<const char*, const char*>>{
             {"Mothers_Table", "Casket"}, {"Mothers_CasketBolts", "Win"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    Relaunch();
    ToMainMenu();
    StartRoom("Mothers_Table");
    PadAlone();
    PairTheSimples();
    EXPECT_TRUE(Executed("Mothers_Simples", "Win"));
    PairTheFlacons();
    EXPECT_TRUE(Executed("Mothers_Flacons", "Win"));
    EXPECT_TRUE(VX::vxInputManager::Instance()->IsGamepadActive()) << "the pad was the input to the end";
    ExpectNothingStuck();
}

} // namespace
