/*
 * Opens and closes a sliding pane by hovering, by its two toggles, by direct calls and by story
 * actions, and checks its state, height and remembered lock. Start() runs first and LoadHud()
 * next, which stores the pane that the checks read. A slide takes 0.3 s, after which a stand time
 * counts down until the pane closes, unless it is locked. The waits are therefore either just long
 * enough for a slide or longer than a stand time.
 */
#include "../../Map/MapFixture.h"
#include "support/InputDriver.h"

#include "AdvEngine/AdventureEngine/Interface/DockingPane/advDockingPane.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/UI/Toggle.h"

using namespace Adv;
using States = advDockingPane::States;
using VX::vxInputManager;

namespace {

/// The strip's pane along the bottom edge: closed it shows a 20-unit edge, open it rises 100 units. The open toggle
/// stands at the top left, the lock toggle at the top right.
constexpr std::string_view Hud = R"({"RootObject": {"sceneType": "Interface"}, "children": {
    "Camera": {"position": [640, 360, -10], "Camera": {}},
    "Strip": {"position": [640, -40, 0],
              "advDockingPane": {"PositionOpened": [640, 60, 0], "PositionClosed": [640, -40, 0],
                                 "OverZone": "Edge", "OverEndZone": "Whole"},
              "children": {"Edge": {"position": [0, 50, 0], "BoxCollider2D": {"Size": [1280, 20]}},
                           "Whole": {"BoxCollider2D": {"Size": [1280, 200]}}}},
    "Canvas": {"Canvas": {}, "children": {
        "Events": {"EventSystem": {}, "PointerInputModule": {}},
        "Open": {"RectTransform": {"AnchoredPosition": [-540, 300], "SizeDelta": [80, 80]}, "Image": {},
                 "Toggle": {}, "ButtonBase": {}, "advButton_OpenDockingPane": {"DockingPane": "../../Strip"}},
        "Lock": {"RectTransform": {"AnchoredPosition": [540, 300], "SizeDelta": [80, 80]}, "Image": {},
                 "Toggle": {}, "ButtonBase": {}, "advButton_LockDockingPane": {"DockingPane": "../../Strip"}}}}}})";

// Screen points of toggles anchored to the canvas centre (640, 360): 640 - 540 = 100 and 360 + 300
// = 660 here, 640 + 540 = 1180 for the lock.
constexpr Vec2 OpenToggle{100, 660};
constexpr Vec2 LockToggle{1180, 660};

class DockingPane : public MapFixture {
protected:
    Ref<advDockingPane> LoadHud() {
        // Parks the pointer well above the pane before it loads, so that hovering can't open it at
        // the start.
        Engine::InputInjection::MouseMove({640, 400});
        LoadScene(Hud, "HUD");
        Step();
        // Also sets the member, which has to be refreshed after a relaunch because the old pane is
        // gone.
        return pane = Find<advDockingPane>("HUD/Strip");
    }

    float Height() const { return pane->Owner().Position().y; }
    bool OpenToggleOn() const { return Find<Engine::UI::Toggle>("HUD/Canvas/Open")->IsOn(); }

    Ref<advDockingPane> pane;
    InputDriver input{[this] { Step(); }};
};

TEST_F(DockingPane, HoveringTheEdgeOpensItAndLeavingItClosesIt) {
    Start();
    // Hovering is a mouse gesture, so this test chooses the input method itself; the others work
    // by clicks and calls.
    vxInputManager::Instance()->SetCurrentInputMethod(vxInputManager::InputMethod::Mouse);
    LoadHud();
    EXPECT_EQ(pane->State(), States::Closing) << "nothing saved: it starts closed";
    StepSeconds(0.5);
    EXPECT_EQ(pane->State(), States::Closed);

    // Closed, the strip is at y = -40 and its edge 50 higher, at 10; being 20 high, the edge
    // covers 0 to 20.
    Engine::InputInjection::MouseMove({640, 10});
    StepSeconds(1);
    EXPECT_EQ(pane->State(), States::Opened);
    EXPECT_FLOAT_EQ(Height(), 60);
    EXPECT_TRUE(OpenToggleOn());
    // Open, the strip is at y = 60 and the whole zone, 200 high, covers -40 to 160. The edge now
    // spans 100 to 120, so at 150 it is the whole zone that holds the pane open.
    Engine::InputInjection::MouseMove({640, 150});
    StepSeconds(1);
    EXPECT_EQ(pane->State(), States::Opened) << "the pointer is still over the open pane";
    Engine::InputInjection::MouseMove({640, 400});
    StepSeconds(0.5);
    EXPECT_EQ(pane->State(), States::Closed);
    EXPECT_FLOAT_EQ(Height(), -40);
    EXPECT_FALSE(OpenToggleOn());
}

TEST_F(DockingPane, TheOpenButtonOpensItForItsStandTimeAndTheCounterOnlyGrows) {
    Start();
    LoadHud();
    StepSeconds(0.5);
    input.Click(OpenToggle);
    StepSeconds(1);
    EXPECT_EQ(pane->State(), States::Opened);
    // Open() returns the time the slide will take, hence 0 here. The 5 s asked for are less than
    // what remains and don't shorten it.
    EXPECT_FLOAT_EQ(pane->Open(5), 0) << "already open";
    EXPECT_GT(pane->StandTimeCounter, 9) << "the longer stand time stays";
    // Brackets the stand time: about 9 s after the click it is still open, about 11 s after it is
    // closed.
    StepSeconds(8);
    EXPECT_EQ(pane->State(), States::Opened);
    StepSeconds(2);
    EXPECT_EQ(pane->State(), States::Closed);
    EXPECT_FALSE(OpenToggleOn());

    // Opened while hidden, it only remembers; shown again, it opens.
    pane->Owner().SetActive(false);
    // The slide time is reported and the state changes even though the inactive pane doesn't move.
    EXPECT_FLOAT_EQ(pane->SetOpened(true, 1), 0.3f);
    EXPECT_EQ(pane->State(), States::Opening);
    EXPECT_FLOAT_EQ(Height(), -40);
    pane->Owner().SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(pane->State(), States::Opened);
    // Enabling gives it the stand time of a tap; the count-down waits for the slide.
    EXPECT_NEAR(pane->StandTimeCounter, pane->StandTimeButtonClick - 0.7f, 0.05f);
}

TEST_F(DockingPane, ALockedPaneStaysOpenAcrossARelaunchUntilClosedWhichUnlocksIt) {
    Start();
    LoadHud();
    StepSeconds(0.5);
    input.Click(LockToggle);
    // Far beyond the stand time of a tap, so the lock alone can be what keeps the pane open.
    StepSeconds(30);
    EXPECT_EQ(pane->State(), States::Opened);
    EXPECT_TRUE(pane->Locked());

    Start(/*relaunch=*/true);
    LoadHud();
    StepSeconds(30);
    EXPECT_EQ(pane->State(), States::Opened);
    EXPECT_TRUE(pane->Locked());
    EXPECT_TRUE(Find<Engine::UI::Toggle>("HUD/Canvas/Lock")->IsOn());
    // The pane is open, so this press of the open toggle closes it, and closing drops the lock as
    // well.
    input.Click(OpenToggle);
    StepSeconds(0.5);
    EXPECT_EQ(pane->State(), States::Closed);
    EXPECT_FALSE(pane->Locked());
    EXPECT_FALSE(Find<Engine::UI::Toggle>("HUD/Canvas/Lock")->IsOn());
}

TEST_F(DockingPane, AnImportantActionClosesItWhenAZoneLiesUnderItButAMoveDoesNot) {
    Start();
    // The zone covers y from 50 to 150 and so lies behind the open pane, which reaches 160.
    LoadScene(R"({"RootObject": {}, "children": {
        "Drawer": {"position": [640, 100], "BoxCollider2D": {"Size": [100, 100]}, "ClickableObject": {},
                   "advActionMB": {"Action": "Actions#TakeKey"}}}})",
              "Hall_Drawer");
    LoadHud();
    // A stand time of 60 s rules out that the pane closes by itself during the test.
    pane->Open(60);
    StepSeconds(1);
    Action("Hall", "ToYard")->OnExecuted();
    Step();
    EXPECT_EQ(pane->State(), States::Opened);
    // Taking the coin makes the key in the drawer, low on the screen, something to do.
    Action("Hall", "TakeCoin")->OnExecuted();
    // Checked without a step in between: the pane starts to close within the OnExecuted() call.
    EXPECT_EQ(pane->State(), States::Closing);
}

} // namespace
