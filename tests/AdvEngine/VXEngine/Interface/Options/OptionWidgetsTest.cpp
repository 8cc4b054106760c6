/*
 * Opens an options panel and works its controls by pointer or by direct call, then compares what
 * they show with what the game has stored. SetUp writes the texts and the panel, launches the game
 * and waits for the profile; Open and Close then load and unload the panel, which matters because
 * difficulty choices are reported at closing. Two cases relaunch the game to prove that a value
 * was saved. The sound boxes and the scrollbar sender use small scenes of their own.
 */
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Interface/Options/BrightnessSelector.h"
#include "AdvEngine/VXEngine/Interface/Options/DifficultySelector.h"
#include "AdvEngine/VXEngine/Interface/Options/ScrollbarEventSender.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

using namespace VX;
using Difficulty = GameManager::GameDifficulty;

namespace {

// The options panel as content builds it: each control at its own place on an overlay canvas.
constexpr std::string_view kOptions = R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {}, "children": {
    "Events": {"EventSystem": {}, "PointerInputModule": {}},
    "Difficulty": {"RectTransform": {"AnchoredPosition": [0, 200], "SizeDelta": [300, 40]}, "Text": {},
                   "Localize": {}, "DifficultySelector": {"DifficultyLabel": ".", "DifficultyTextPrefix": "Level_"}},
    "Prev": {"RectTransform": {"AnchoredPosition": [-250, 200], "SizeDelta": [60, 60]}, "Image": {}, "Button": {},
             "ButtonBase": {}, "ButtonDifficultyPrev": {"Difficulty": "../Difficulty"}},
    "Next": {"RectTransform": {"AnchoredPosition": [250, 200], "SizeDelta": [60, 60]}, "Image": {}, "Button": {},
             "ButtonBase": {}, "ButtonDifficultyNext": {"Difficulty": "../Difficulty"}},
    "Expert": {"RectTransform": {"AnchoredPosition": [0, 120], "SizeDelta": [60, 60]}, "Image": {}, "Toggle": {},
               "ButtonBase": {}, "ToggleDifficultySelect": {"difficultyToSelect": "Expert"}},
    "Brightness": {"RectTransform": {"AnchoredPosition": [0, 0], "SizeDelta": [400, 40]}, "Image": {},
                   "Scrollbar": {"HandleRect": "Handle", "OnValueChanged": "->OnSliderValueChange"},
                   "BrightnessSelector": {},
                   "children": {"Handle": {"RectTransform": {}, "Image": {}}}},
    "Fullscreen": {"RectTransform": {"AnchoredPosition": [0, -120], "SizeDelta": [60, 60]}, "Image": {},
                   "Toggle": {}, "ButtonBase": {}, "CheckboxFullscreen": {}}}})";

// Click points are the anchored offsets added to the canvas middle at (640, 360), with y pointing
// up: Next at [250, 200] gives (890, 560), and Fullscreen at [0, -120] gives (640, 240).
constexpr Vec2 kNext{890, 560};
constexpr Vec2 kPrev{390, 560};
constexpr Vec2 kExpert{640, 480};
constexpr Vec2 kFullscreen{640, 240};

class OptionWidgets : public GameTest {
protected:
    void SetUp() override {
        // The keys are the selector's prefix "Level_" followed by the level's number. They are
        // written before the launch so that the texts are there when the panel asks for them.
        WriteResource("Localization/English.json", R"({"Level_0": "Casual", "Level_1": "Hard", "Level_2": "Expert"})");
        WriteScene("Options", kOptions);
        Launch();
        bool ready = false;
        Profile::Init([&ready] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
    }
    void Open() {
        GameScenesManager::Instance()->LoadPanel("Options");
        ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Options"); }, 5));
        // Being loaded is not enough: the extra frames let the controls start and take over the
        // stored values before a case reads or clicks them.
        Step(4);
    }
    // Waits until the scene is really gone, so a report made at closing has arrived by the time
    // this returns.
    void Close() {
        GameScenesManager::Instance()->UnloadByName("Options", /*force=*/true);
        ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Options"); }, 5));
    }
    static Difficulty Stored() { return GameManager::Instance()->GetDifficulty(); }
    static std::string Label() { return Find<UI::Text>("Options/Difficulty")->GetText(); }
    static Ref<UI::Scrollbar> Brightness() { return Find<UI::Scrollbar>("Options/Brightness"); }

    InputDriver input{[this] { Step(); }};
};

// The order is Casual, Hard, Expert and it wraps at both ends: Next goes from Hard to Expert and
// on to Casual, and Prev goes from Casual back to Expert.
TEST_F(OptionWidgets, TheDifficultyCyclesThroughItsButtonsAndIsStored) {
    Open();
    EXPECT_EQ(Stored(), Difficulty::Hard);
    EXPECT_EQ(Label(), "Hard");
    input.Click(kNext);
    EXPECT_EQ(Label(), "Expert");
    input.Click(kNext);
    EXPECT_EQ(Stored(), Difficulty::Casual);
    EXPECT_EQ(Label(), "Casual");
    input.Click(kPrev);
    EXPECT_EQ(Stored(), Difficulty::Expert);

    // Reached through the cycling buttons alone, the choice is not reported when the panel closes.
    int reports = 0;
    DifficultySelector::OnNewDifficultyAtClose.Add([&](Difficulty, Difficulty) { ++reports; });
    Close();
    EXPECT_EQ(reports, 0);

    // The panel stays closed after the relaunch, so the value checked at the end comes from the
    // saved profile and not from a control.
    Relaunch();
    bool ready = false;
    Profile::Init([&ready] { ready = true; });
    ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
    EXPECT_EQ(Stored(), Difficulty::Expert);
}

TEST_F(OptionWidgets, ADirectChoiceIsReportedWithTheStartingDifficultyWhenThePanelCloses) {
    std::vector<std::pair<Difficulty, Difficulty>> reports;
    DifficultySelector::OnNewDifficultyAtClose.Add(
        [&](Difficulty chosen, Difficulty before) { reports.emplace_back(chosen, before); });
    Open();
    // A direct choice, unlike the cycling buttons, is reported at closing. The pair holds the new
    // level first and then Hard, the level at opening.
    Find<DifficultySelector>("Options/Difficulty")->SelectExpert();
    Close();
    EXPECT_THAT(reports, testing::ElementsAre(std::pair{Difficulty::Expert, Difficulty::Hard}));
}

TEST_F(OptionWidgets, ADifficultyToggleSetsItsLevelOnEveryChange) {
    Open();
    input.Click(kExpert);
    EXPECT_EQ(Stored(), Difficulty::Expert);
    // Changes the level behind the toggle's back; without this it would still be Expert and the
    // second click would prove nothing.
    GameManager::Instance()->SetDifficulty(Difficulty::Casual);
    // Going off sets it too.
    input.Click(kExpert);
    EXPECT_EQ(Stored(), Difficulty::Expert);
}

TEST_F(OptionWidgets, BrightnessSnapsToTheNeutralMiddleAndIsSharedByEveryProfile) {
    // Saved before the panel opens, and with the common flag, so the value belongs to no single
    // profile.
    Profile::SaveGlobalVar(BrightnessSelector::SavedKey, 0.02f, /*bCommon=*/true);
    std::vector<float> told;
    BrightnessSelector::OnBrightnessValueChanged.Add([&](float value) { told.push_back(value); });
    Open();
    // 2 x 0.02 + 0.5 lies in the band around the middle.
    EXPECT_FLOAT_EQ(Brightness()->Value(), 0.5f);
    // Placing the bar at opening, even with a snap from 0.54 to 0.5, must not be announced as a
    // change.
    EXPECT_TRUE(told.empty());

    // 0.52 is drawn back to the middle, which stands for a brightness of (0.5 - 0.5) / 2 = 0.
    // Subscribers hear that 0 once, and the snap itself adds no second call.
    Brightness()->SetValue(0.52f);
    EXPECT_FLOAT_EQ(Brightness()->Value(), 0.5f);
    Brightness()->SetValue(0.9f);
    // Outside the band the position is kept: (0.9 - 0.5) / 2 = 0.2.
    EXPECT_THAT(told, testing::ElementsAre(0.0f, testing::FloatEq(0.2f)));
    // The end of the bar is the brightest allowed.
    Brightness()->SetValue(1.0f);
    // (1.0 - 0.5) / 2 = 0.25. After the relaunch the way back gives 2 x 0.25 + 0.5 = 1.0, the
    // position checked at the end.
    EXPECT_FLOAT_EQ(Profile::LoadGlobalVar<float>(BrightnessSelector::SavedKey, true), 0.25f);

    Close();
    Relaunch();
    bool ready = false;
    Profile::Init([&ready] { ready = true; });
    ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
    Open();
    EXPECT_FLOAT_EQ(Brightness()->Value(), 1.0f);
}

TEST_F(OptionWidgets, TheFullScreenBoxShowsAndSwitchesTheWindowMode) {
    // Set before the panel opens, because the box is expected to show the mode it finds.
    Screen::SetFullScreen(false);
    Open();
    EXPECT_FALSE(Find<UI::Toggle>("Options/Fullscreen")->IsOn());
    input.Click(kFullscreen);
    EXPECT_TRUE(Screen::IsFullScreen());
    input.Click(kFullscreen);
    EXPECT_FALSE(Screen::IsFullScreen());
}

TEST_F(OptionWidgets, TheMusicAndSoundBoxesShowAndSwitchTheSoundManager) {
    const Ref<SoundManager> sound = SoundManager::Instance();
    // The two start in opposite states, so a box wired to the wrong setting would show up at once.
    sound->SetMusicOn(true);
    sound->SetSoundOn(false);
    LoadScene(R"({"Canvas": {}, "children": {
        "Events": {"EventSystem": {}, "PointerInputModule": {}},
        "Music": {"RectTransform": {"AnchoredPosition": [-100, 0], "SizeDelta": [60, 60]}, "Image": {}, "Toggle": {},
                  "ButtonBase": {}, "CheckboxMusic": {}},
        "Sound": {"RectTransform": {"AnchoredPosition": [100, 0], "SizeDelta": [60, 60]}, "Image": {}, "Toggle": {},
                  "ButtonBase": {}, "CheckboxSound": {}}}})");
    Step(3);
    EXPECT_TRUE(Find<UI::Toggle>("Test/Music")->IsOn());
    EXPECT_FALSE(Find<UI::Toggle>("Test/Sound")->IsOn());
    // The boxes are 100 to the left and right of the middle, so x is 640 - 100 = 540 for the music
    // and 740 for the sound.
    input.Click({540, 360});
    input.Click({740, 360});
    EXPECT_FALSE(sound->IsMusicOn());
    EXPECT_TRUE(sound->IsSoundOn());
}

TEST_F(OptionWidgets, AScrollbarSenderFiresNearItsTargetOnlyOnARealChange) {
    const Ref<SceneObject> top = LoadScene(R"({"Canvas": {}, "children": {"Bar": {"Image": {}, "Scrollbar": {},
        "ScrollbarEventSender": {"ScrollBar": ".", "TargetValue": 1, "TargetValueDelta": 0.05}}}})");
    int fired = 0;
    Find<ScrollbarEventSender>("Test/Bar")->OnValueEvent.Add([&] { ++fired; });
    const Ref<ScrollbarEventSender> sender = Find<ScrollbarEventSender>("Test/Bar");
    // Values are passed in by hand without moving the bar. With target 1 and delta 0.05, 0.9 is
    // 0.1 away and must not fire.
    sender->ValueChanged(0.9f);
    EXPECT_EQ(fired, 0);
    // 0.97 is 0.03 from the target and fires. The same value again is no change, so it neither
    // fires nor logs a second time.
    sender->ValueChanged(0.97f);
    sender->ValueChanged(0.97f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(CountLogged("ScrollBar value changed 0.97"), 1);
    (void)top;
}

} // namespace
