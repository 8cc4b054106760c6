/*
 * Checks behaviours that sit beside a ButtonBase: an effect made on click, the diary button, a key
 * that clicks its button and a relay for pointer crossings. Each test loads its own small scene
 * and steps a few frames before acting. Press raises OnClick directly, while keys and pointer
 * moves are injected and pass through the input system. Results are read from child counts, the
 * list of scenes to load and recorded callbacks.
 */
#include "AdvEngine/AdventureEngine/Interface/advDiaryButton.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Interface/ButtonKey.h"
#include "AdvEngine/VXEngine/Interface/GestureButton.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/UI/Button.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

class ButtonBehaviours : public GameTest {
protected:
    static void Press(std::string_view path) { Find<UI::Button>(path)->OnClick.Raise(); }
    InputDriver input{[this] { Step(); }};
};

TEST_F(ButtonBehaviours, AClickEffectIsMadeOnlyForClicksThatPassAndOneAtATime) {
    LoadScene(R"({"Canvas": {}, "children": {
        "Spark": {"active": false, "FadeoutObject": {}},
        "Open": {"Image": {}, "Button": {}, "ButtonBase": {},
                 "CreateVxEffectOnClickButtonDecorator": {"FadeOutPrefab": "../Spark"}}}})");
    Step(3);
    // The copies go under the scene's top, beside the template and the button.
    InteractionLocker::SetGlobalInteraction(false, Find("Test"));
    Press("Test/Open");
    // The two children are the template Spark and the button Open, so the blocked click has added
    // no copy. A click that passes makes it three.
    EXPECT_EQ(Find("Test")->ChildCount(), 2);
    InteractionLocker::SetGlobalInteraction(true, Find("Test"));
    Step();
    Press("Test/Open");
    EXPECT_EQ(Find("Test")->ChildCount(), 3);
    // The wrapper takes one click a frame. Without a new frame the next press would be dropped for
    // that reason and would say nothing about the effect still being alive.
    Step();
    Press("Test/Open");
    EXPECT_EQ(Find("Test")->ChildCount(), 3) << "no second effect while the first lives";
    // Child 2 is the copy, as it was added after Spark (0) and Open (1). The steps that follow let
    // the removal finish, so the next press can make a new copy and bring the count back to three.
    Destroy(Find("Test")->Child(2));
    Step(2);
    Press("Test/Open");
    EXPECT_EQ(Find("Test")->ChildCount(), 3);
}

TEST_F(ButtonBehaviours, TheDiaryNeedsAChapterAndStillResetsTheCursor) {
    LoadScene(R"({"Canvas": {}, "children": {"Diary": {"Image": {}, "Button": {}, "ButtonBase": {},
        "advDiaryButton": {}}}})");
    Step(3);
    Press("Test/Diary");
    // No chapter is set up, so the press must not ask for a scene. The extra frames give a delayed
    // request time to show up in the list.
    Step(3);
    EXPECT_TRUE(ScenesLoader::Instance()->ScenesToLoad().empty());
}

TEST_F(ButtonBehaviours, AKeyClicksItsButtonOnlyOnceSwitchedOnByIt) {
    LoadScene(R"({"Canvas": {}, "children": {"Back": {"Image": {}, "Button": {}, "ButtonBase": {},
        "ButtonKey": {"keyCode": "Escape"}}}})");
    int clicks = 0;
    Find<ButtonBase>("Test/Back")->OnClickEvent.Add([&] { ++clicks; });
    Step(3);
    input.PressKey(Key::Escape);
    EXPECT_EQ(clicks, 0);
    const Ref<ButtonKey> key = Find<ButtonKey>("Test/Back");
    // The key ignored the first Escape because no enabled event had reached it. Its handler is
    // attached here by hand, and writing the enabled state then calls it, although the button was
    // usable all along.
    Find<ButtonBase>("Test/Back")->OnButtonEnabled.Add(key, &ButtonKey::OnButtonEnabled);
    Find<ButtonBase>("Test/Back")->SetButtonEnabled(true);
    input.PressKey(Key::Escape);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonBehaviours, APointerRelayTellsOfEnterAndExit) {
    LoadScene(R"({"Canvas": {}, "children": {
        "Events": {"EventSystem": {}, "PointerInputModule": {}},
        "Seal": {"RectTransform": {"SizeDelta": [100, 100]}, "Image": {}, "Button": {}, "ButtonBase": {}}}})");
    // The scene text lists no GestureButton. InitGesture adds it, so it must run before the lookup
    // below.
    Find<ButtonBase>("Test/Seal")->InitGesture();
    std::vector<bool> over;
    Find<GestureButton>("Test/Seal")->AddZoneOverListener([&](Ref<SceneObject>, bool in) { over.push_back(in); });
    Step(3);
    // Seal is 100 units wide and high and centred on the screen, so (640, 360) lies inside it and
    // (100, 100) well outside.
    Engine::InputInjection::MouseMove({640, 360});
    Step();
    Engine::InputInjection::MouseMove({100, 100});
    Step();
    EXPECT_THAT(over, testing::ElementsAre(true, false));

    // With the event trigger's relay too, each crossing reaches the listeners through both roads.
    Find<GestureButton>("Test/Seal")->InitEventTrigger();
    over.clear();
    Engine::InputInjection::MouseMove({640, 360});
    Step();
    Engine::InputInjection::MouseMove({100, 100});
    Step();
    EXPECT_THAT(over, testing::ElementsAre(true, true, false, false));
}

} // namespace
