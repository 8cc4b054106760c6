/*
 * Checks the visible side of tutorials: the stage buttons, the text panel and the toggle that
 * skips all tutorials. Buttons are found on the stage that is shown, so a tutorial must be started
 * before StageButton() is called. Effects are read from the manager and the saved flags.
 */
#include "TutorialsFixture.h"

#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialPanel.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial_Buttons.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

using namespace VX;

namespace {

class TutorialVisualsTest : public TutorialsFixture {
protected:
    void SetUp() override {
        // The text is written before Start(), so that it is there when the game comes up.
        WriteResource("Localization/English.json", R"({"Tutorial/ID_Lamp": "Light the lamp."})");
        Start();
    }

    /// The button of that name on the shown stage.
    Ref<ButtonBase> StageButton(std::string_view name) const {
        return manager->GetCurrentStage()->CurrentStage->Owner().FindDescendant(name)->GetComponent<ButtonBase>();
    }
};

TEST_F(TutorialVisualsTest, NextOnTheLastAvailableStageLeavesTheTutorialRunningWithNothingShown) {
    // With the second and third stages already done, Next has no stage left to go to from the
    // first.
    StageOf("Lodging", 1)->SetDone(true);
    StageOf("Lodging", 2)->SetDone(true);
    ASSERT_TRUE(manager->TutorialStart("Lodging"));
    StageButton("Next")->Click();
    EXPECT_TRUE(Flag("Lodging_Lamp_done"));
    EXPECT_TRUE(manager->IsTutorialStarted("Lodging"));
    EXPECT_EQ(Shown(), "-");
}

TEST_F(TutorialVisualsTest, TheCloseSealClosesAtTheEndOfItsFrame) {
    ASSERT_TRUE(manager->TutorialStart("Lodging"));
    // The button is fetched before the click, since it is looked up through the current stage,
    // which closing takes away.
    const Ref<ButtonBase> close = StageButton("Close");
    close->Click();
    EXPECT_TRUE(manager->IsTutorialStarted()) << "not before the end of the frame";
    Step();
    EXPECT_FALSE(manager->IsTutorialStarted());
    EXPECT_TRUE(Flag("Lodging_Lamp_done"));
}

TEST_F(TutorialVisualsTest, ThePanelShowsItsTextAtOnceAndSaysWhatItLacks) {
    const Ref<SceneObject> note = LoadScene(R"({"TutorialPanel": {"textObject": "Text"}, "children": {
        "Text": {"Text": {}, "Localize": {}}, "Bare": {"Text": {}}}})");
    const Ref<TutorialPanel> panel = note->GetComponent<TutorialPanel>();
    panel->SetText("Tutorial/ID_Lamp");
    // No frame is stepped after SetText(), so the text must have changed within the call.
    EXPECT_EQ(Find<UI::Text>("Test/Text")->GetText(), "Light the lamp.");

    ExpectError("TutorialPanel: the text object has no Localize component");
    // "Bare" has a Text but no Localize, which is the case the expected error describes.
    panel->textObject = Find("Test/Bare");
    panel->SetText("Tutorial/ID_Lamp");
    ExpectError("TutorialPanel: textObject == null. Select in prefab!");
    panel->textObject = nullptr;
    panel->SetText("Tutorial/ID_Lamp");
}

TEST_F(TutorialVisualsTest, TheSkipAllToggleTurnsTutorialsOffAndOn) {
    LoadScene(R"({"children": {"Canvas": {"Canvas": {}, "children": {"SkipAll": {
        "ButtonBase": {}, "Tutorial_ToogleSkipAll": {}, "Image": {}, "Toggle": {}}}}}})");
    const Ref<UI::Toggle> toggle = Find<UI::Toggle>("Test/Canvas/SkipAll");
    // The toggle is set both ways, because the skip setting belongs to the manager and not to this
    // scene.
    toggle->SetIsOn(true);
    EXPECT_TRUE(TutorialsManager::IsTutorialsSkipped());
    toggle->SetIsOn(false);
    EXPECT_FALSE(TutorialsManager::IsTutorialsSkipped());
}

} // namespace
