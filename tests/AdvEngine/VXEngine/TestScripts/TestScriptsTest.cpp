/*
 * Runs the small test scripts inside a stepped game and checks them by what they log, what they
 * change in the scene and which scenes they load. The scripts that need objects get them from
 * scenes written inline as JSON; a test then steps frames so that the components wake and react.
 * Resources and scenes that a script looks up by name are written before Start(). Input comes
 * through InputDriver or a virtual pad, so that it takes the same way as a player's, and the log
 * is counted from the start of the test, so a count includes the lines of earlier calls.
 */
#include "AdvEngine/VXEngine/TestScripts/TestScripts.h"
#include "AdvEngine/Platforms/SteamManagerV2.h"
#include "AdvEngine/VXEngine/Achievements/Achievements.h"
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/TestScripts/AchievementsTestMenu.h"
#include "AdvEngine/VXEngine/TestScripts/InputNavigator.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/Input/InputMap.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/TextField.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

using TestScriptsTest = GameManagerFixture;

// The stopwatch drops the fraction of a millisecond.
TEST_F(TestScriptsTest, TheStopwatchLogsWholeMilliseconds) {
    Start();
    const TimerTester timer;
    // Setting the clock forward instead of sleeping makes the elapsed time known: 1500
    // microseconds are 1.5 ms, which must be logged as 1, where rounding would give 2.
    Time::SetUtcNow(Time::UtcNow() + std::chrono::microseconds(1500));
    timer.Stop("Hall");
    EXPECT_EQ(CountLogged("Load time of Hall : 1 milliseconds"), 1);
}

TEST_F(TestScriptsTest, ThePathProbeAnswersWhetherAFileIsThere) {
    Start();
    data.Write("probe.txt", "x");
    EXPECT_TRUE(DelMy::IsValidPath((data.Path() / "probe.txt").string()));
    EXPECT_EQ(CountLogged("] - True"), 1);
    EXPECT_EQ(CountLogged(">>>>> #2 [IsValidPath( ... )]. isDir: False"), 1);
    EXPECT_FALSE(DelMy::IsValidPath((data.Path() / "missing.txt").string()));
    // The bracket and dash keep this text from matching the earlier "isDir: False" line, which
    // also ends in False.
    EXPECT_EQ(CountLogged("] - False"), 1);
    // The count is still 1 from the first call; a second line would mean that the missing file had
    // gone on to the directory check.
    EXPECT_EQ(CountLogged("isDir"), 1) << "a missing file answers at once";
}

// The life-cycle probe names each step as it comes, and ticks every frame; the mouse probe logs each press; the
// filter probe logs, as an error, whether its object has the colour-adjust filter.
TEST_F(TestScriptsTest, ProbesLogWhatHappens) {
    // Both errors are announced before the scene loads, because the two Test probes log while it
    // comes up: "Plain" lacks the filter and "Filtered" has it.
    ExpectError("Test: colour-adjust filter not found");
    ExpectError("Test: colour-adjust filter found");
    const Ref<SceneObject> top = LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "children": {
        "Sequence": {"TestSequence": {}},
        "Mouse": {"TestXBox": {}},
        "Plain": {"Test": {}},
        "Filtered": {"Test": {}, "ColorAdjustFilter": {}}}})");
    Step(3);
    for (const char* step : {"TestSequence: Awake", "TestSequence: OnEnable", "TestSequence: Start"})
        EXPECT_EQ(CountLogged(step), 1) << step;
    // One tick for each of the three frames stepped; a lower bound, so a further frame run during
    // loading does no harm.
    EXPECT_GE(CountLogged("Tic"), 3);
    // The driver gets a way to step the game, so that frames can pass while it plays out a press.
    InputDriver hands{[this] { Step(); }};
    hands.Click({100, 100});
    EXPECT_EQ(CountLogged("Mouse button down"), 1);
    Destroy(top->FindChild("Sequence"));
    // The destruction gets a frame to go through before its two messages are looked for.
    Step();
    EXPECT_EQ(CountLogged("TestSequence: OnDisable"), 1);
    EXPECT_EQ(CountLogged("TestSequence: OnDestroy"), 1);
}

// Tab moves from a field to the one below it, which takes the caret; with nothing below, Tab does nothing.
TEST_F(TestScriptsTest, TabWalksDownThroughTheFields) {
    // Canvas positions grow upwards, so "Lower" at y -100 is the field below "Upper" at y 100.
    const Ref<SceneObject> top = LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {},
      "children": {
        "Events": {"EventSystem": {}, "PointerInputModule": {}, "InputNavigator": {}},
        "Upper": {"RectTransform": {"AnchoredPosition": [0, 100], "SizeDelta": [300, 40]}, "Image": {},
                  "TextField": {"TextComponent": "Text"},
                  "children": {"Text": {"RectTransform": {"SizeDelta": [300, 40]}, "Text": {}}}},
        "Lower": {"RectTransform": {"AnchoredPosition": [0, -100], "SizeDelta": [300, 40]}, "Image": {},
                  "TextField": {"TextComponent": "Text"},
                  "children": {"Text": {"RectTransform": {"SizeDelta": [300, 40]}, "Text": {}}}}}})");
    Step(2);
    const Ref<UI::EventSystem> events = top->FindChild("Events")->GetComponent<UI::EventSystem>();
    // Tab moves on from the event system's selection, so the first field has to be selected by
    // hand.
    events->SetSelected(top->FindChild("Upper"));
    InputDriver hands{[this] { Step(); }};
    hands.PressKey(Key::Tab);
    EXPECT_EQ(events->CurrentSelected(), top->FindChild("Lower"));
    // Being selected is not enough for typing: the field must have focus as well.
    EXPECT_TRUE(top->FindChild("Lower")->GetComponent<UI::TextField>()->IsFocused());
    hands.PressKey(Key::Tab);
    // The selection neither wraps round to "Upper" nor gets cleared.
    EXPECT_EQ(events->CurrentSelected(), top->FindChild("Lower"));
}

// The achievements menu hides until the store has reported; then it lists this platform's achievements and grants or
// takes back the chosen one.
TEST_F(TestScriptsTest, TheAchievementsMenuGrantsTheChosenOne) {
    WriteResource("References.json", R"({"$type": "Adv.References", "Achievements": "Trophies"})");
    WriteResource("Trophies.json", R"({"$type": "VX.Achievements", "_name": "Trophies", "Items": [
        {"$type": "VX.Achievement", "$name": "First", "_name": "First", "_collection": "Trophies"},
        {"$type": "VX.Achievement", "$name": "Console", "_name": "Console", "_platforms": "Console"},
        {"$type": "VX.Achievement", "$name": "Second", "_name": "Second", "_collection": "Trophies"}]})");
    Start();
    constexpr std::string_view kMenu = R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {}, "children": {
        "Menu": {"AchievementsTestMenu": {"Dropdown": "List"},
                 "children": {"List": {"RectTransform": {"SizeDelta": [200, 40]}, "Dropdown": {}}}}}})";
    // The store's flag is not set yet, so this copy of the menu switches itself off.
    const Ref<SceneObject> hidden = LoadScene(kMenu, "Hidden");
    Step(2);
    EXPECT_FALSE(hidden->FindChild("Menu")->IsActiveSelf());

    *SteamManagerV2::IschievementReceived = true;
    // A second copy is loaded because the first has already hidden itself; this one wakes with the
    // flag set.
    const Ref<SceneObject> shown = LoadScene(kMenu, "Shown");
    Step(2);
    const Ref<AchievementsTestMenu> menu = shown->FindChild("Menu")->GetComponent<AchievementsTestMenu>();
    ASSERT_TRUE(menu->Owner().IsActiveSelf());
    ASSERT_EQ(menu->Dropdown->Options.size(), 2u) << "only this platform's";
    // "Console" is for another platform and drops out, so option 1 is "Second", though it stands
    // third among the items.
    EXPECT_EQ(menu->Dropdown->Options[1].Text, "Second");
    // The chosen number counts options, not items: used directly on the items, 1 would hit
    // "Console".
    menu->Dropdown->SetValue(1);
    menu->Add();
    EXPECT_TRUE(Achievements::GetInstance()->IsItemCollected("Second"));
    EXPECT_FALSE(Achievements::GetInstance()->IsItemCollected("First"));
    menu->Remove();
    EXPECT_FALSE(Achievements::GetInstance()->IsItemCollected("Second"));
}

// The loader shows the performance-test panel while it lives.
TEST_F(TestScriptsTest, ThePerformancePanelLivesWithItsLoader) {
    WriteScene("PerformanceTest", R"({"RootObject": {"sceneType": "Interface"}})");
    Start();
    const Ref<SceneObject> top = LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "children": {
        "Loader": {"QV2.RunPerformanceTest": {}}}})");
    EXPECT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("PerformanceTest"); }, 5));
    // Only the loader goes and its scene stays, so the panel's unloading must come from the
    // loader's own end.
    Destroy(top->FindChild("Loader"));
    EXPECT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("PerformanceTest"); }, 5));
}

} // namespace

namespace {

// The joystick test's player walks with the stick and fires to its right with A.
TEST_F(TestScriptsTest, TheJoystickPlayerWalksAndFires) {
    WriteResource("Bullet.json", R"({"Rigidbody": {}})");
    Start();
    TouchManager::Instance();
    vxInputManager::Instance();
    GamepadManager::Instance();
    // The stick is later pushed to 1, well beyond the dead zone of 0.25, so the push counts.
    ASSERT_TRUE(InputMap::Configure(R"({"deadZone": 0.25, "players": [{"id": 0, "name": "Default"}], "actions": [
        {"id": 0, "name": "Move Horizontal"}, {"id": 1, "name": "Move Vertical"}, {"id": 2, "name": "Fire"}],
        "maps": [{"elements": [{"element": "LeftStickX", "action": "Move Horizontal"},
                               {"element": "LeftStickY", "action": "Move Vertical"},
                               {"element": "A", "action": "Fire"}]}]})"));
    VirtualGamepad pad;
    const Ref<SceneObject> top = LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "children": {
        "Player": {"position": [100, 100, 0], "CharacterController": {},
                   "TestJoystick": {"bulletPrefab": "@Bullet", "moveSpeed": 30}}}})");
    Step(2);
    const Ref<SceneObject> player = top->FindChild("Player");
    pad.Set("LeftStickX", 1);
    StepSeconds(1);
    pad.Set("LeftStickX", 0);
    // A frame with the stick back at 0 brings the player to rest before its position is read.
    Step();
    // At speed 30 for one second the player goes from 100 to 130; the 1.5 of slack equals 0.05
    // seconds of walking.
    EXPECT_NEAR(player->Position().x, 130, 1.5);
    EXPECT_FLOAT_EQ(player->Position().y, 100);

    InputDriver hands{[this] { Step(); }};
    hands.PressPad(pad, "A");
    // The player has a CharacterController and no Rigidbody, so the bodies found are the bullets.
    const std::vector<Ref<Rigidbody>> bullets = FindComponents<Rigidbody>();
    ASSERT_EQ(bullets.size(), 1u) << "one shot for one press";
    EXPECT_FLOAT_EQ(bullets[0]->Velocity.x, 15);
    // The bullet starts about 1 unit to the right; at speed 15 the slack of 2 covers roughly 0.13
    // seconds of flight since the shot.
    EXPECT_NEAR(bullets[0]->Owner().Position().x, player->Position().x + 1, 2) << "from the player's right";
}

} // namespace
