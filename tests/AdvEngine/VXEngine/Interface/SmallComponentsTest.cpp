/*
 * Exercises several small components and helpers that share little but the need for a launched
 * game with a ready profile, which SetUp provides. Each test loads a tiny scene, changes one
 * global thing such as the difficulty or the language, and reads back an object's active state or
 * a saved variable. Difficulty, language and profile are global to the game and not part of a
 * scene, so the order of setting them and loading scenes decides what a test proves.
 */
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/DifficultySpriteState.h"
#include "AdvEngine/VXEngine/ExtentionMetods/BehaviourExtentions.h"
#include "AdvEngine/VXEngine/ExtentionMetods/TransformExtentions.h"
#include "AdvEngine/VXEngine/Interface/ButtonSaveLanguage.h"
#include "AdvEngine/VXEngine/Interface/GamepadObjectActivator.h"
#include "AdvEngine/VXEngine/Interface/ObjectDestroyer.h"
#include "AdvEngine/VXEngine/Localizations/LocalizationsPlatform.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/UI/LanguageSwitch.h"
#include "Engine/UI/Localization.h"
#include "support/GameTest.h"

using namespace VX;
using Difficulty = GameManager::GameDifficulty;

namespace {

class SmallComponents : public GameTest {
protected:
    void SetUp() override {
        Launch();
        bool ready = false;
        Profile::Init([&ready] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
    }
};

TEST_F(SmallComponents, ADifficultyPictureFollowsTheDifficultyEvenWhileHidden) {
    // The difficulty is set before loading, so the first check covers the state that the pictures
    // take on at start.
    GameManager::Instance()->SetDifficulty(Difficulty::Expert);
    LoadScene(R"({"children": {"Easy": {"DifficultySpriteState": {"difficulty": "Casual"}},
                               "Hard": {"DifficultySpriteState": {"difficulty": "Expert"}}}})");
    Step();
    EXPECT_FALSE(Find("Test/Easy")->IsActiveSelf());
    EXPECT_TRUE(Find("Test/Hard")->IsActiveSelf());
    // No frame is stepped after this change. The Easy picture is inactive at this moment and still
    // has to hear of it, or it could never show itself again.
    GameManager::Instance()->SetDifficulty(Difficulty::Casual);
    EXPECT_TRUE(Find("Test/Easy")->IsActiveSelf());
    EXPECT_FALSE(Find("Test/Hard")->IsActiveSelf());
}

TEST_F(SmallComponents, WaitingForRoutinesEndsWhenTheLastHasEnded) {
    const Ref<SceneObject> top = LoadScene(R"({"ObjectDestroyer": {}})");
    // The destroyer serves here merely as a component on which routines can run.
    Component& host = *top->GetComponent<ObjectDestroyer>();
    EXPECT_TRUE(BehaviourExtentions::WaitForRoutines(host, {}).IsDone());
    const Routine both = BehaviourExtentions::WaitForRoutines(host, {Seconds(0.1f), Seconds(0.5f)});
    // At 0.3 s the 0.1 s wait is over but the 0.5 s one is not; at 0.6 s both are.
    StepSeconds(0.3);
    EXPECT_FALSE(both.IsDone());
    StepSeconds(0.3);
    EXPECT_TRUE(both.IsDone());
}

TEST_F(SmallComponents, FindingByNameStartsWithTheObjectItself) {
    LoadScene(R"({"children": {"Shelf": {"children": {"Box": {"active": false, "children": {"Key": {}}}}}}})");
    EXPECT_EQ(TransformExtentions::FindRecursively(Find("Test/Shelf"), "Shelf"), Find("Test/Shelf"));
    // The search from a given object passes through the inactive Box, unlike the global one below.
    EXPECT_EQ(TransformExtentions::FindRecursively(Find("Test"), "Key"), Find("Test/Shelf/Box/Key"));
    // Hidden objects are not found from afar.
    EXPECT_FALSE(TransformExtentions::FindGlobal("Key"));
    EXPECT_EQ(TransformExtentions::FindGlobal("Shelf"), Find("Test/Shelf"));
}

TEST_F(SmallComponents, TheInputVariantShownIsTheOneInUse) {
    LoadScene(R"({"GamepadObjectActivator": {"GamepadObject": "Pad"}, "children": {"Pad": {}}})");
    Step();
    EXPECT_FALSE(Find("Test/Pad")->IsActiveSelf());
}

TEST_F(SmallComponents, ALanguageButtonSavesItsLanguageOnlyOnceEnabled) {
    // The language file has to exist before the reload, which makes Deutsch available to the calls
    // below.
    WriteResource("Localization/Deutsch.json", R"({"Menu/Options": "Einstellungen"})");
    UI::Localization::Reload();
    LoadScene(R"({"ButtonSaveLanguage": {"_language": "Deutsch"}})");
    UI::Localization::SetCurrentLanguage("Deutsch");
    // The button's language is already current, yet nothing is saved, because the button has not
    // been enabled.
    EXPECT_FALSE(Profile::IsGlobalVarExist(LocalizationsPlatform::SELECTED_LANG_VAR, true));
    Find<ButtonSaveLanguage>("Test")->Enable();
    // A second enabling must do no harm. After the change to English the saved value is still the
    // button's own Deutsch, not the current language.
    Find<ButtonSaveLanguage>("Test")->Enable();
    UI::Localization::SetCurrentLanguage("English");
    EXPECT_EQ(Profile::LoadGlobalVar<std::string>(LocalizationsPlatform::SELECTED_LANG_VAR, true), "Deutsch");

    // A button with a language switch takes the switch's language, and its switch is what saves it.
    LoadScene(R"({"LanguageSwitch": {"Language": "Deutsch"}, "ButtonSaveLanguage": {}})", "Switch");
    // Deutsch is already saved from above, so it is overwritten with English; otherwise the last
    // check would pass even if the switch saved nothing.
    Profile::SaveGlobalVar(LocalizationsPlatform::SELECTED_LANG_VAR, std::string("English"), true);
    Find<ButtonSaveLanguage>("Switch")->Enable();
    Find<UI::LanguageSwitch>("Switch")->ApplyLanguage();
    EXPECT_EQ(UI::Localization::CurrentLanguage(), "Deutsch");
    EXPECT_EQ(Profile::LoadGlobalVar<std::string>(LocalizationsPlatform::SELECTED_LANG_VAR, true), "Deutsch");
}

} // namespace
