/*
 * Drives panel scenes with a virtual pad and checks where the cross goes: to a menu whose root
 * carries GamepadArrowsAvailability, to a panel laid over that menu, or nowhere when the scene
 * lacks the component. The fixture's constructor writes the scenes, then Start launches Boot,
 * creates the pad, loads the named panel and makes the pad the active input. The tests press
 * elements over a few frames and read the outcome from the current event system, the input
 * manager's flags and the click counters on the menu's buttons.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/ExtendedInputMapInputModule.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadNavigationSystem.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/UI/EventSystem.h"
#include "support/InputDriver.h"

#include <optional>

using namespace VX;

namespace NavigationTests {

class Pressed : public ButtonHandler {
public:
    int clicks = 0;
    void OnButtonClick() override { ++clicks; }
};

} // namespace NavigationTests

// kMenu attaches this class to both of its buttons under the name NavigationTests.Pressed, so a
// rename here has to be made in the scene text too.
ENGINE_TYPE(NavigationTests::Pressed, VX::ButtonHandler);

namespace {

// A menu whose cross may walk it, with a plain event system that names its first element, and one that may not.
constexpr std::string_view kMenu = R"({"RootObject": {"sceneType": "Interface"}, "GamepadArrowsAvailability": {},
  "children": {
    "Events": {"EventSystem": {"FirstSelected": "../Canvas/Lower"}, "PointerInputModule": {}},
    "Canvas": {"Canvas": {}, "children": {
      "Upper": {"RectTransform": {"AnchoredPosition": [0, 100], "SizeDelta": [200, 60]},
                "Image": {}, "Button": {}, "ButtonBase": {}, "NavigationTests.Pressed": {}},
      "Lower": {"RectTransform": {"AnchoredPosition": [0, -100], "SizeDelta": [200, 60]},
                "Image": {}, "Button": {}, "ButtonBase": {}, "NavigationTests.Pressed": {}}}}}})";
// Leaves out both things the cross relies on in kMenu: GamepadArrowsAvailability on the root and a
// FirstSelected element.
constexpr std::string_view kClosed = R"({"RootObject": {"sceneType": "Interface"}, "children": {
    "Events": {"EventSystem": {}, "PointerInputModule": {}},
    "Canvas": {"Canvas": {}, "children": {
      "Only": {"RectTransform": {"SizeDelta": [200, 60]}, "Image": {}, "Button": {}, "ButtonBase": {}}}}}})";

// The button lies at y -250, below the menu's buttons at 100 and -100, so a step up from it would
// land on Lower if the menu behind took part in the walk.
constexpr std::string_view kOver = R"({"RootObject": {"sceneType": "Interface"}, "GamepadArrowsAvailability": {},
  "children": {
    "Events": {"EventSystem": {"FirstSelected": "../Canvas/Only"}, "PointerInputModule": {}},
    "Canvas": {"Canvas": {"SortOrder": 10}, "children": {
      "Only": {"RectTransform": {"AnchoredPosition": [0, -250], "SizeDelta": [200, 60]},
               "Image": {}, "Button": {}, "ButtonBase": {}}}}}})";

class GamepadNavigationSystemTest : public GameTest {
protected:
    // Start launches and loads these scenes by name, so they have to be written before it runs.
    GamepadNavigationSystemTest() {
        WriteScene("Boot", R"({"RootObject": {"sceneType": "Interface"}})");
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": ["VX.GameManager"]})");
        WriteScene("Menu", kMenu);
        WriteScene("Closed", kClosed);
        WriteScene("Over", kOver);
    }

    void Start(const char* scene) {
        Launch("Boot");
        input = vxInputManager::Instance();
        GamepadManager::Instance();
        pad.emplace();
        Step(2);
        GameScenesManager::Instance()->LoadPanel(scene);
        ASSERT_TRUE(StepUntil([scene] { return ScenesLoader::IsSceneLoaded(scene); }, 5));
        Step(2);
        // Makes the pad the active input with an element that is neither the cross nor A, so a
        // test begins with no step walked and no click counted.
        hands.PressPad(*pad, "RightShoulder");
        ASSERT_TRUE(input->IsGamepadActive());
    }
    static Ref<SceneObject> Selected() { return UI::EventSystem::Current()->CurrentSelected(); }
    static int Clicks(std::string_view name) {
        return Find<NavigationTests::Pressed>(std::string("Menu/Canvas/") + std::string(name))->clicks;
    }

    Ref<vxInputManager> input;
    std::optional<VirtualGamepad> pad;
    InputDriver hands{[this] { Step(); }};
};

// The menu's plain event system gives way to the gamepad's, keeping the element it names first; the cross selects
// it, walks to the other, and A presses the selected one.
TEST_F(GamepadNavigationSystemTest, TheCrossWalksAMenuThatAllowsIt) {
    Start("Menu");
    const Ref<SceneObject> events = Find("Menu/Events");
    ASSERT_TRUE(events);
    EXPECT_TRUE(events->GetComponent<ExtendedInputMapInputModule>());
    // Inactive objects are counted as well: a plain event system merely switched off beside the
    // new one would make this 2.
    EXPECT_EQ(Find("Menu")->GetComponentsInChildren<UI::EventSystem>(Inactive::Include).size(), 1u);
    EXPECT_EQ(events->GetComponent<UI::EventSystem>()->FirstSelected, Find("Menu/Canvas/Lower"));

    // The first press enters the walk at FirstSelected and does not step on from it, hence Lower.
    // The next press, up, goes from y -100 to Upper at y 100.
    hands.PressPad(*pad, "DPadDown");
    Step(2);
    ASSERT_TRUE(input->IsGamepadArrowsSelect());
    EXPECT_EQ(Selected(), Find("Menu/Canvas/Lower"));
    hands.PressPad(*pad, "DPadUp");
    Step(2);
    EXPECT_EQ(Selected(), Find("Menu/Canvas/Upper"));
    hands.PressPad(*pad, "A");
    Step(2);
    // Both counters matter: a press handled twice would give Upper 2, and one sent to the first
    // element would show up on Lower.
    EXPECT_EQ(Clicks("Upper"), 1);
    EXPECT_EQ(Clicks("Lower"), 0);

    // The stick takes the cursor back and drops the selection; the cross brings it back where it was.
    pad->Set("LeftStickX", 0.9f);
    Step(3);
    pad->Set("LeftStickX", 0);
    Step(2);
    EXPECT_FALSE(input->IsGamepadArrowsSelect());
    EXPECT_FALSE(Selected());
    // The current selection is empty by now, but the last one is kept apart from it, and that is
    // what the cross restores below.
    EXPECT_EQ(GamepadNavigationSystem::LastSelectedObject(), Find("Menu/Canvas/Upper"));
    // Both buttons share the same x, so left has no neighbour to move to and the press shows the
    // restoring alone: Upper comes back, not FirstSelected, which is Lower.
    pad->Press("DPadLeft");
    Step(2);
    pad->Release("DPadLeft");
    Step(2);
    EXPECT_TRUE(input->IsGamepadArrowsSelect());
    EXPECT_EQ(Selected(), Find("Menu/Canvas/Upper"));
}

// A panel over the menu keeps the cross to itself: the menu's buttons behind it are not reached.
TEST_F(GamepadNavigationSystemTest, APanelKeepsTheCrossToItself) {
    Start("Menu");
    GameScenesManager::Instance()->LoadPanel("Over");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Over"); }, 5));
    Step(2);
    hands.PressPad(*pad, "DPadUp");
    Step(4);
    ASSERT_TRUE(input->IsGamepadArrowsSelect());
    EXPECT_EQ(Selected(), Find("Over/Canvas/Only"));
    // The press before this one only picked the panel's first element. This one would leave it for
    // Lower, the nearest button above, if the menu were within reach.
    hands.PressPad(*pad, "DPadUp");
    Step(4);
    EXPECT_EQ(Selected(), Find("Over/Canvas/Only"));
}

TEST_F(GamepadNavigationSystemTest, AMenuWithoutLeaveKeepsTheCursor) {
    Start("Closed");
    // The cross is held for three frames and then let go, so neither the press, the hold nor the
    // release may turn the arrow selection on.
    pad->Press("DPadDown");
    Step(3);
    pad->Release("DPadDown");
    Step();
    EXPECT_FALSE(input->GamepadArrowsAvailable);
    EXPECT_FALSE(input->IsGamepadArrowsSelect());
}

} // namespace
