// The diary's gamepad tutorial step: once per profile, for a pad player past the diary's first step, never on Expert.
#include "../../Tutorials/TutorialsFixture.h"

#include "AdvEngine/VXEngine/Collections/CollectionButtons.h"
#include "AdvEngine/VXEngine/Input/Gamepad/DiaryTutorialGamepad.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"
#include "support/InputDriver.h"

#include <optional>

using namespace VX;

namespace {

class DiaryTutorialGamepadTest : public TutorialsFixture {
protected:
    // The resources are written in the constructor, which runs before the test body calls Start.
    // The pad stage sits between two others, so moving on from it and stopping at the next one can
    // both be seen.
    DiaryTutorialGamepadTest() {
        WriteResource("Tutorials/Manager.json", R"({"$type": "TutorialsManager", "Tutorials": ["Tutorials/Diary"]})");
        WriteResource("Tutorials/Diary.json", R"({"$type": "Tutorial", "_tutotialName": "Diary", "TutorialStages": [
            {"$type": "TutorialStage", "_stageName": "Diary_Open", "_stagePrefab": "@Tutorials/Stage"},
            {"$type": "TutorialStage", "_stageName": "Diary_Pad", "_stagePrefab": "@Tutorials/Stage"},
            {"$type": "TutorialStage", "_stageName": "Diary_Tabs", "_stagePrefab": "@Tutorials/Stage"}]})");
    }

    /// A profile past the diary's first step, with the pad in use.
    void StartWithThePad() {
        Start();
        TouchManager::Instance();
        GamepadManager::Instance();
        pad.emplace();
        Step(2);
        hands.PressPad(*pad, "RightShoulder");
        ASSERT_TRUE(vxInputManager::Instance()->IsGamepadActive());
        Profile::SaveLocalVar(DiaryTutorialGamepad::StartedVar, true, DiaryTutorialGamepad::Location);
    }

    void OpenDiary() {
        LoadScene(R"({"DiaryTutorialGamepad": {}})", "Diary");
        // The wait gives the diary's component time to start its step, or to show that it does
        // not.
        StepSeconds(0.4);
    }

    // Asks whether the variable exists, not what value it holds.
    static bool Continued() {
        return Profile::IsLocalVarExist(DiaryTutorialGamepad::ContinuedVar, DiaryTutorialGamepad::Location);
    }

    // Empty until StartWithThePad creates the pad, after the managers.
    std::optional<VirtualGamepad> pad;
    InputDriver hands{[this] { Step(); }};
};

TEST_F(DiaryTutorialGamepadTest, ShowsItsStepOnceAndATabClickMovesOn) {
    StartWithThePad();
    OpenDiary();
    EXPECT_EQ(Shown(), "Diary_Pad");
    EXPECT_TRUE(Continued());
    CollectionMode::OnModeClick.Raise(nullptr);
    EXPECT_EQ(Shown(), "Diary_Tabs");
    EXPECT_FALSE(Flag("Diary_Pad_done")) << "moving on marks nothing done";
    // The second tab click comes when Diary_Tabs is already showing, so it must not skip a further
    // stage.
    CollectionMode::OnModeClick.Raise(nullptr);
    EXPECT_EQ(Shown(), "Diary_Tabs") << "only the pad step answers a tab";

    Engine::Destroy(Find("Diary"));
    Step();
    EXPECT_FALSE(manager->IsTutorialStarted()) << "closing the diary closes its tutorial";
    EXPECT_FALSE(manager->IsTutorialEnded("Diary"));

    OpenDiary();
    EXPECT_FALSE(manager->IsTutorialStarted()) << "once per profile";
}

// Each part breaks one condition and restores it before the next, so a refusal has a single cause.
// The mouse comes last because its click takes the active input away from the pad.
TEST_F(DiaryTutorialGamepadTest, NeverOnExpertNorWithoutThePadNorBeforeTheFirstStep) {
    StartWithThePad();
    game->SetDifficulty(GameManager::GameDifficulty::Expert);
    OpenDiary();
    EXPECT_FALSE(manager->IsTutorialStarted());
    Engine::Destroy(Find("Diary"));
    game->SetDifficulty(GameManager::GameDifficulty::Casual);

    Profile::DeleteLocalVar(DiaryTutorialGamepad::StartedVar, DiaryTutorialGamepad::Location);
    OpenDiary();
    EXPECT_FALSE(manager->IsTutorialStarted());
    Engine::Destroy(Find("Diary"));
    Profile::SaveLocalVar(DiaryTutorialGamepad::StartedVar, true, DiaryTutorialGamepad::Location);

    hands.Click({600, 400});
    OpenDiary();
    EXPECT_FALSE(manager->IsTutorialStarted()) << "the mouse player has no pad step";
    // A refused opening must not store the variable, or the player would lose the step without
    // having seen it.
    EXPECT_FALSE(Continued());
}

} // namespace
