/*
 * Checks the application object's static interface: its parameters, pausing, focus, time scale,
 * window size and command line. Start chooses the template and content folders, launches, and then
 * registers a listener that collects pause changes in pauseReports. Whatever the launch reads,
 * such as options and resources, has to be set before Start. Pause requests are counted and take
 * effect only at the end of the frame, so those tests step before they look at the state. Time
 * stops are counted as well, but act immediately.
 */
#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/HO/advAdventureParams.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Application/vxApplicationParams.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/InputInjection.h"

using namespace VX;

namespace {

// WideScreenK and WrongHintCount are given values that tests compare against. WrongItemHintID is
// left out on purpose of the JSON, so a test that reads it sees a value the template did not
// supply.
constexpr std::string_view kApplication = R"({
    "vxApplicationParams": {"SaveCompanyName": "Vale Works", "SaveProductName": "Mourn Vale", "WideScreenK": 0.5,
                            "IsGamepadEnabled": true},
    "advAdventureParams": {"WrongHintCount": 5, "InitialLocations": ["Intro_Room"]}})";

class vxApplicationTest : public GameTest {
protected:
    /// With an empty template, none at all.
    void Start(std::string_view applicationTemplate = kApplication) {
        // The template has to be in place before the launch. The listener and the ticket come
        // after it, as they belong to the running game.
        UseTemplate(applicationTemplate);
        Launch();
        vxApplication::OnGamePaused.Add([this](bool paused) { pauseReports.push_back(paused); });
        ticket = SceneObject::Create("Ticket");
        ASSERT_TRUE(vxApplication::Instance());
    }

    /// Without one, the game's own template is left out too.
    void UseTemplate(std::string_view applicationTemplate) {
        if (!applicationTemplate.empty()) {
            WriteResource("Application.json", applicationTemplate);
            options.contentFolders = {content.Path(), ShippedContent()};
        } else {
            // Removing a file that does not exist is no error, so this works both on a fresh
            // folder and after a case that wrote a template.
            std::filesystem::remove(content.Path() / "resources/Application.json");
            options.contentFolders = {content.Path()};
        }
    }

    std::vector<bool> pauseReports;
    Ref<SceneObject> ticket;
};

TEST_F(vxApplicationTest, TheTemplateIsLoadedOnceUnderTheApplication) {
    Start();
    const Ref<vxApplicationParams> params = vxApplication::Params();
    ASSERT_TRUE(params);
    EXPECT_EQ(params->SaveProductName, "Mourn Vale");
    EXPECT_EQ(vxApplication::AdventureParams()->WrongHintCount, 5);
    // The template does not name this field, so a partly filled block keeps the values for what it
    // omits.
    EXPECT_EQ(vxApplication::AdventureParams()->WrongItemHintID, "Panels/ID_Adventure_Wrong_click");
    EXPECT_TRUE(params->Owner().IsWithin(&vxApplication::Instance()->Owner()));
    EXPECT_EQ(vxApplication::Params(), params);
    EXPECT_TRUE(vxApplication::IsGamepadEnabled());
    // The company name is compared with the last folder of the path, with or without a closing
    // slash. The product name does not count as a match.
    EXPECT_TRUE(vxApplication::IsCompanyNameExist("/home/player/.local/share/Vale Works"));
    EXPECT_TRUE(vxApplication::IsCompanyNameExist("/home/player/.local/share/Vale Works/"));
    EXPECT_FALSE(vxApplication::IsCompanyNameExist("/home/player/.local/share/Mourn Vale"));
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_EQ(vxApplication::Instance()->deviceUniqueIdentifier().size(), 32u);
}

TEST_F(vxApplicationTest, WithoutTheTemplateEveryQueryFallsBack) {
    ExpectError("Application.prefab is not loaded! Check it exist!");
    // At 1024 x 768 the wide-screen query is false without a template too. A 1280 x 720 window
    // would count as wide even then.
    options.size = Vec2i(1024, 768);
    Start(/*applicationTemplate=*/"");
    EXPECT_FALSE(vxApplication::Params());
    EXPECT_FALSE(vxApplication::AdventureParams());
    EXPECT_FALSE(vxApplication::IsGamepadEnabled());
    EXPECT_FALSE(vxApplication::IsCompanyNameExist("/anything"));
    EXPECT_FALSE(vxApplication::IsWideScreen());
}

TEST_F(vxApplicationTest, WideScreensByTheAuthoredRatio) {
    // The expected values fit height divided by width, wide when below a limit. With WideScreenK
    // at 0.5, 720 / 1280 = 0.5625 is not wide and 900 / 2000 = 0.45 is. Without a template 0.5625
    // is wide and 768 / 1024 = 0.75 is not, so the fallback limit lies between those two.
    const struct {
        Vec2i size;
        bool withTemplate;
        bool wide;
    } cases[] = {
        {{1280, 720}, false, true}, {{1024, 768}, false, false}, {{1280, 720}, true, false}, {{2000, 900}, true, true}};
    for (const auto& each : cases) {
        options.size = each.size;
        if (!each.withTemplate) AllowErrors("Application.prefab is not loaded!");
        UseTemplate(each.withTemplate ? kApplication : "");
        Launch();
        EXPECT_EQ(vxApplication::IsWideScreen(), each.wide) << each.size.x << " x " << each.size.y;
        // Each case needs its own launch, because size and content folders are taken from the
        // options; quitting here clears the way for the next.
        Quit();
    }
}

TEST_F(vxApplicationTest, APauseHeldTwiceNeedsTwoResumes) {
    Start();
    // Holds add up even for the same ticket: two pauses give a count of 2, the first resume leaves
    // 1 and the game stays paused, the second leaves 0.
    vxApplication::SetPause(ticket, true);
    vxApplication::SetPause(ticket, true);
    EXPECT_FALSE(vxApplication::IsPaused()) << "the state follows at the end of the frame";
    Step();
    EXPECT_TRUE(vxApplication::IsPaused());
    vxApplication::SetPause(ticket, false);
    Step();
    EXPECT_TRUE(vxApplication::IsPaused());
    // Listeners hear of changes of the state, not of requests, so two holds give a single report.
    EXPECT_THAT(pauseReports, testing::ElementsAre(true));
    vxApplication::SetPause(ticket, false);
    Step();
    EXPECT_FALSE(vxApplication::IsPaused());
    EXPECT_THAT(pauseReports, testing::ElementsAre(true, false));
}

TEST_F(vxApplicationTest, APauseTakenBackInItsFrameChangesNothing) {
    Start();
    vxApplication::SetPause(ticket, true);
    // Both requests fall in the same frame, so the count is back at zero when the state is worked
    // out and no listener is called.
    vxApplication::SetPause(ticket, false);
    Step();
    EXPECT_FALSE(vxApplication::IsPaused());
    EXPECT_TRUE(pauseReports.empty());

    // Resumes without a pause only warn.
    vxApplication::SetPause(ticket, false);
    // Now one ticket holds a pause and another object tries to release it. That gives the second
    // warning, about the ticket, and the pause stays. The resume before it found no pause at all
    // and gave the first.
    vxApplication::SetPause(ticket, true);
    vxApplication::SetPause(SceneObject::Create("Other"), false);
    Step();
    EXPECT_EQ(CountLogged("Turning off pause while it's already turned off."), 1);
    EXPECT_EQ(CountLogged("Turning off pause while it's already turned off for current ticket."), 1);
    EXPECT_TRUE(vxApplication::IsPaused());
}

TEST_F(vxApplicationTest, FocusLossOpensThePausePanelOnceTheMenuHasStarted) {
    WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
    WriteScene("PausePanel", R"({"RootObject": {"sceneType": "Interface"}})");
    Start(R"({"vxApplicationParams": {"IsGlobalPausePanel": true, "GlobalPauseSceneName": "PausePanel"}})");
    // Three frames follow each change of focus, which leaves time for the panel's scene to load
    // before the test looks for it.
    const auto loseFocus = [this] {
        InputInjection::Focus(false);
        Step(3);
        InputInjection::Focus(true);
        Step(3);
    };
    loseFocus();
    EXPECT_FALSE(Find("PausePanel")) << "not before the main menu has started";

    vxApplication::SetIsAppLoaded(true);
    loseFocus();
    EXPECT_TRUE(Find("PausePanel"));
    loseFocus();
    // A panel that is shown is not loaded again.
    int panels = 0;
    // The comparison adds 1 for each top object of that name, so a second copy of the panel would
    // give 2.
    for (const Ref<SceneObject>& top : Scenes::TopObjects()) panels += top->Name() == "PausePanel";
    EXPECT_EQ(panels, 1);
}

TEST_F(vxApplicationTest, FocusStopsTimeUnlessTheScaleWasSetByHand) {
    Start();
    std::vector<bool> focus;
    vxApplication::OnGameFocused.Add([&](bool focused) { focus.push_back(focused); });
    InputInjection::Focus(false);
    Step(2);
    EXPECT_FALSE(vxApplication::IsFocus());
    EXPECT_EQ(Time::Scale(), 0);
    InputInjection::Focus(true);
    Step(2);
    EXPECT_EQ(Time::Scale(), 1);

    // A scale set by hand must still be 0.5 after focus returns, where the automatic handling
    // would put back 1. Listeners are told of the focus changes in both halves.
    vxApplication::SetTimeScaleManual(0.5f);
    InputInjection::Focus(false);
    Step(2);
    InputInjection::Focus(true);
    Step(2);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_THAT(focus, testing::ElementsAre(false, true, false, true));
}

TEST_F(vxApplicationTest, TimeStopsAreCountedAndNotClamped) {
    Start();
    // The count goes 1, 2, 1 and time still stands; the next release brings it to 0 and time runs.
    vxApplication::StopTime(true);
    vxApplication::StopTime(true);
    vxApplication::StopTime(false);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(vxApplication::IsTimeScaleManual());
    vxApplication::StopTime(false);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(vxApplication::IsTimeScaleManual());
    // An extra release takes the count to -1. The following stop only brings it back to 0, so time
    // keeps running, and it takes one more stop to reach 1 and halt it. Unbalanced calls therefore
    // have a lasting effect.
    vxApplication::StopTime(false);
    vxApplication::StopTime(true);
    EXPECT_EQ(Time::Scale(), 1);
    vxApplication::StopTime(true);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(vxApplicationTest, AWindowSmallerThanTheDisplay) {
    options.size = Vec2i(1920, 1080);
    Start();
    vxApplication::CalcNewScreenSize(false);
    // The window keeps the display's proportions: 930 x 1920 / 1080 = 1653.3, in whole pixels
    // 1653.
    EXPECT_EQ(Screen::Size(), Vec2i(1653, 930));
    EXPECT_EQ(CountLogged("Change to window mode 1920 1080 new size"), 1);

    int calls = 0;
    // The callback's argument is added up, so 3 is the total handed over and not the number of
    // calls. The steps must come before the test ends, as the callback refers to a local variable.
    vxApplication::Instance()->AddScreenShotInWindows([&](int count) { calls += count; }, 3);
    Step(2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Screen::Size(), Vec2i(1653, 930)) << "back to the size before";
}

// A key is read from the program's own command line; one it does not name gives nothing.
TEST_F(vxApplicationTest, TheCommandLineTable) {
    options.arguments = {"--offscreen", "-Test", "WholeGameTests"};
    Start();
    using Table = std::map<std::string, std::string>;
    EXPECT_EQ(vxApplication::ParseCommandLineArgs({"-a", "1", "-b"}), (Table{{"a", "1"}, {"b", ""}}));
    // A value before any key is stored under the empty key. When a key is followed by several
    // values the last one wins, so "-a 1 2" gives 2.
    EXPECT_EQ(vxApplication::ParseCommandLineArgs({"lone", "-a", "1", "2"}), (Table{{"", "lone"}, {"a", "2"}}));
    std::string value = "old";
    EXPECT_TRUE(vxApplication::GetCommandLineArg("Test", value));
    EXPECT_EQ(value, "WholeGameTests");
    // A failed lookup also empties the output, so a caller cannot keep a default in the variable
    // across the call.
    EXPECT_FALSE(vxApplication::GetCommandLineArg("Seed", value));
    EXPECT_EQ(value, "");
}

TEST_F(vxApplicationTest, ARootTellsItsOwnPause) {
    WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
    Start();
    // A null root is logged as an error and answered with false; it does not crash.
    ExpectError("vxApplication:: IsPause: root_obj == null");
    EXPECT_FALSE(vxApplication::IsPause(nullptr));
    const Ref<RootObject> root =
        LoadScene(R"({"RootObject": {"sceneType": "Interface"}})", "Panel")->GetComponent<RootObject>();
    // Only the root's own flag is set here. No ticket holds a pause, so the answer does not depend
    // on the game's overall pause.
    root->bPaused = true;
    EXPECT_TRUE(vxApplication::IsPause(root));
}

} // namespace
