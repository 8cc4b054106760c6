/*
 * Checks that a scroll window follows the event system's selection while the pad is the input, and
 * that it stays on screen with its snapping switched off where the application forbids gamepads.
 * Both tests load the same list; the first selects its last entry and measures how far the content
 * moves, the second looks at the state of the window object and its snap component after loading.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadScrollElementsSnap.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/UI/EventSystem.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

// A window onto a list taller than itself; its last entry lies out of sight below.
constexpr std::string_view kList = R"({"children": {
    "Camera": {"position": [640, 360, -10], "Camera": {}},
    "Events": {"EventSystem": {}, "PointerInputModule": {"ReadSystemInput": false}},
    "Canvas": {"Canvas": {}, "children": {
      "Window": {"RectTransform": {"SizeDelta": [300, 200]}, "Image": {}, "RectMask": {},
                 "ScrollView": {"Content": "Content", "Horizontal": false},
                 "ScrollRectEnsureVisible": {"MaskTransform": "."}, "GamepadScrollElementsSnap": {},
                 "children": {"Content": {"RectTransform": {"AnchorMin": [0, 1], "AnchorMax": [1, 1], "Pivot": [0.5, 1],
                                                            "SizeDelta": [0, 800]},
                   "children": {
                     "First": {"RectTransform": {"AnchorMin": [0.5, 1], "AnchorMax": [0.5, 1], "Pivot": [0.5, 1],
                                                 "AnchoredPosition": [0, -10], "SizeDelta": [200, 60]},
                               "Image": {}, "Button": {}},
                     "Last": {"RectTransform": {"AnchorMin": [0.5, 1], "AnchorMax": [0.5, 1], "Pivot": [0.5, 1],
                                                "AnchoredPosition": [0, -700], "SizeDelta": [200, 60]},
                              "Image": {}, "Button": {}}}}}}}}}})";

using GamepadScrollElementsSnapTest = GameTest;

// The pad selecting an entry out of sight brings it into the middle of the window.
TEST_F(GamepadScrollElementsSnapTest, ASelectedEntryIsBroughtIntoSight) {
    Launch();
    TouchManager::Instance();
    GamepadManager::Instance();
    VirtualGamepad pad;
    LoadScene(kList);
    Step(2);
    // The selection has to be made with the pad as the active input, so the pad is taken up first.
    InputDriver([this] { Step(); }).PressPad(pad, "RightShoulder");
    ASSERT_TRUE(vxInputManager::Instance()->IsGamepadActive());
    const Ref<SceneObject> content = Find("Test/Canvas/Window/Content");
    // Read before the selection changes, while the content still rests with its top at the
    // window's top.
    const float before = content->Position().y;
    UI::EventSystem::Current()->SetSelected(Find("Test/Canvas/Window/Content/Last"));
    // The content is given a second of frames to travel before it is measured.
    StepSeconds(1);
    // Last spans 700 to 760 units below the content's top and the window shows 200, so the content
    // must rise 560 for the whole entry to be seen. A rise of 300 already rules out a window that
    // stayed put, without fixing the exact resting place.
    EXPECT_GT(content->Position().y, before + 300);
}

// Where gamepads are not allowed the window stays, though it no longer follows a selection.
TEST_F(GamepadScrollElementsSnapTest, WithoutGamepadsTheWindowStays) {
    // The setting has to be in place before Launch.
    WriteResource("Application.json", R"({"vxApplicationParams": {"IsGamepadEnabled": false}})");
    Launch();
    LoadScene(kList);
    Step(2);
    // The same object carries the image, the mask and the ScrollView, so switching off the object
    // instead of the one component would take the whole list away.
    EXPECT_TRUE(Find("Test/Canvas/Window")->IsActiveSelf());
    EXPECT_FALSE(Find<GamepadScrollElementsSnap>("Test/Canvas/Window")->IsEnabled());
}

} // namespace
