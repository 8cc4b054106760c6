#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

/// The shipped options panel over a scene that is the main menu or a room in play.
class OptionsButtonsTest : public GameManagerFixture {
protected:
    OptionsButtonsTest() {
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
          {"$type": "Adv.advAction", "$name": "Mode", "_name": "HOModeSelect", "_sceneName": "Gate_Start"}]})");
        WriteScene("Menu", R"({"RootObject": {"sceneType": "Interface"},
            "qvAHOActivateByDefault": {"HOModeSelectActionName": "HOModeSelect",
                                       "HOModeSelectActionSceneName": "Gate_Start"},
            "children": {"Room": {"tag": "MainMenu"}}})");
        WriteScene("Room", R"({"RootObject": {"sceneType": "GameLevel"}, "children": {
            "MenuButton": {"tag": "MenuBtn", "Button": {}, "ButtonBase": {}}}})");
    }

    void Start() {
        GameManagerFixture::Start();
        Step();
    }

    void Open(const char* scene) {
        ASSERT_NO_FATAL_FAILURE(OpenPanel(scene));
        ASSERT_TRUE(StepUntil([] { return InteractionLocker::Enabled(); }, 5));
        Step(3);
    }
    void Close(const char* scene) { ClosePanel(scene); }

    static std::string Control(std::string_view name) { return "Options/Frame/Paper/" + std::string(name); }
    void Press(std::string_view path) {
        const Ref<UI::RectTransform> rect = Find<UI::RectTransform>(path);
        input.Click(rect->Owner().Position2D() + rect->LocalRect().Center());
    }
    static bool ModeExecuted() {
        return Adv::advActionsManager::GetInstance()->GetAction("Gate_Start", "HOModeSelect")->IsExecuted();
    }

    InputDriver input{[this] { Step(); }};
};

// From the main menu the options lead to the credits; in play to the achievements and back to the menu, and the
// gameplay menu's own button cannot open them again underneath.
TEST_F(OptionsButtonsTest, TheOptionsOfferWhatSuitsWhereTheyWereOpened) {
    Start();
    Open("Menu");
    Open("Options");
    EXPECT_TRUE(Find(Control("Credits"))->IsActiveSelf());
    EXPECT_FALSE(Find(Control("InPlay"))->IsActiveSelf());
    Close("Options");
    Close("Menu");

    Open("Room");
    Open("Options");
    EXPECT_FALSE(Find(Control("Credits"))->IsActiveSelf());
    EXPECT_TRUE(Find(Control("InPlay"))->IsActiveSelf());
    const Ref<ButtonBase> menuButton = Find<ButtonBase>("Room/MenuButton");
    EXPECT_FALSE(menuButton->IsButtonEnabled());
    Close("Options");
    Step();
    EXPECT_TRUE(menuButton->IsButtonEnabled());
}

// Subtitles are on until switched off; a subtitle holder made afterwards shows its lines accordingly.
TEST_F(OptionsButtonsTest, SubtitlesStayOnUntilSwitchedOffAndHoldersFollow) {
    Start();
    Open("Options");
    EXPECT_TRUE(Find<UI::Toggle>(Control("Subtitles"))->IsOn());
    Press(Control("Subtitles"));
    EXPECT_FALSE(Profile::LoadGlobalVar<bool>("SubtitlesOn", false));
    Close("Options");
    LoadScene(R"({"Subtitles": {}, "children": {"Line": {"Text": {}}, "Later": {"active": false, "Text": {}}}})");
    EXPECT_FALSE(Find<UI::Text>("Test/Line")->IsEnabled());
    EXPECT_FALSE(Find<UI::Text>("Test/Later")->IsEnabled());
}

// A profile's first menu gives it the drag-to-use search; the player's choice in the options is taken when they
// close, and a later menu does not undo it.
TEST_F(OptionsButtonsTest, TheSearchModeStartsDragToUseAndKeepsThePlayersChoice) {
    Start();
    Open("Menu");
    EXPECT_TRUE(ModeExecuted());
    Open("Options");
    const Ref<UI::Slider> search = Find<UI::Slider>(Control("Search"));
    EXPECT_EQ(search->Value(), 0);
    search->SetValue(1);
    Close("Options");
    EXPECT_FALSE(ModeExecuted());
    Close("Menu");

    Relaunch();
    Start();
    Open("Menu");
    EXPECT_FALSE(ModeExecuted()) << "a second visit of the menu keeps the classic search";
    Open("Options");
    EXPECT_EQ(Find<UI::Slider>(Control("Search"))->Value(), 1);
}

// The credits play, then the main menu comes back: with the options open when they were asked for there, plain
// after the story's end. The end panel can be closed over the menu, but in play leads only on to the credits.
TEST_F(OptionsButtonsTest, TheCreditsComeBackToTheMainMenu) {
    // In place of the shipped clip, which is long.
    WriteScene("Cutscenes/Main_Credits", R"({"RootObject": {"sceneType": "Cutscene"},
                                  "advCutscene": {"FixedDuration": true, "Duration": 1, "InterfaceSceneName": ""}})");
    WriteScene("MainMenu", R"({"RootObject": {"sceneType": "Interface"}, "children": {"Room": {"tag": "MainMenu"}}})");
    struct Case {
        const char* over;
        const char* panel;
        const char* button;
        bool sealShown;
        bool optionsAfter;
    };
    for (const Case& test : {Case{"Room", "GameComplete", "GameComplete/Canvas/Frame/Paper/Credits", false, false},
                             Case{"MainMenu", "GameComplete", "GameComplete/Canvas/Frame/Paper/Credits", true, false},
                             Case{"MainMenu", "Options", "Options/Frame/Paper/Credits", true, true}}) {
        SCOPED_TRACE(std::string(test.panel) + " over " + test.over);
        Start();
        Open(test.over);
        Open(test.panel);
        if (std::string_view(test.panel) == "GameComplete")
            EXPECT_EQ(Find("GameComplete/Canvas/Frame/Close")->IsActiveSelf(), test.sealShown);
        Press(test.button);
        ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Main_Credits"); }, 5));
        ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Main_Credits"); }, 10));
        ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("MainMenu"); }, 5));
        StepSeconds(1);
        EXPECT_EQ(ScenesLoader::IsSceneLoaded("Options"), test.optionsAfter);
        EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Room"));
        Quit();
    }
}

} // namespace
