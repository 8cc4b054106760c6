// The HUD and panel pieces that adapt the game's own screens to the pad: what shows for which input, the diary's act
// arrows and its pad tutorial step, the controller panel that holds the scenes below it, and settings copied onto
// clones.
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Collections/CollectionButtons.h"
#include "AdvEngine/VXEngine/Input/Gamepad/CloneGamepadObjectComponents.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadSettings.h"
#include "AdvEngine/VXEngine/Input/Gamepad/qvControllerSettings.h"
#include "AdvEngine/VXEngine/Input/Gamepad/qvDiaryActSelector.h"
#include "AdvEngine/VXEngine/Input/Gamepad/qvGamepadInventoryScrollBtn.h"
#include "AdvEngine/VXEngine/Input/Gamepad/qvInputMapInventoryState.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "Engine/Input/InputInjection.h"
#include "support/InputDriver.h"

#include <fmt/format.h>

#include <optional>

using namespace VX;

namespace {

class GamepadHud : public GameTest {
protected:
    void SetUp() override {
        Launch();
        TouchManager::Instance();
        GamepadManager::Instance();
        pad.emplace();
        Step(2);
    }

    static bool Shown(std::string_view path) { return Find(path)->IsActiveSelf(); }

    /// An interface scene of buttons by name; those listed as off are disabled from the start.
    Ref<SceneObject> LoadButtons(const std::vector<std::string>& names, std::string_view scene,
                                 std::string_view rootExtra = "") {
        std::string children;
        int x = -500;
        for (const std::string& name : names) {
            children += fmt::format(R"("{}": {{"RectTransform": {{"AnchoredPosition": [{}, 0], "SizeDelta": [80, 60]}},
                "Image": {{}}, "Button": {{}}, "ButtonBase": {{}}}},)",
                                    name, x);
            x += 120;
        }
        if (!children.empty()) children.pop_back();
        return LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "Interface"}}, "Canvas": {{}}{},
            "children": {{{}}}}})",
                                     rootExtra, children),
                         scene);
    }

    std::optional<VirtualGamepad> pad;
    InputDriver hands{[this] { Step(); }};
};

// The HUD swaps its strips with the input; a mouse-only hint goes with the pad and comes back when the mouse does,
// although it was hidden meanwhile.
TEST_F(GamepadHud, TheStripsAndTheMouseHintsFollowTheInput) {
    LoadScene(R"({"qvInputMapInventoryState": {"MouseInventory": "Mouse", "GamepadInventory": "Pad"},
        "children": {"Mouse": {}, "Pad": {}, "Hint": {"NonGamepadObject": {}}}})",
              "Hud");
    std::vector<bool> told;
    qvInputMapInventoryState::OnActivate.Add(Callback<bool>([&](bool gamepad) { told.push_back(gamepad); }));
    Step();
    const Ref<qvInputMapInventoryState> state = Find<qvInputMapInventoryState>("Hud");
    EXPECT_EQ(*qvInputMapInventoryState::staticState, state);
    EXPECT_TRUE(Shown("Hud/Mouse"));
    EXPECT_FALSE(Shown("Hud/Pad"));
    EXPECT_TRUE(Shown("Hud/Hint"));
    EXPECT_EQ(state->GetInventory(true), Find("Hud/Mouse"));
    EXPECT_EQ(state->GetInventory(false), Find("Hud/Pad"));

    hands.PressPad(*pad, "B");
    EXPECT_FALSE(Shown("Hud/Mouse"));
    EXPECT_TRUE(Shown("Hud/Pad"));
    EXPECT_FALSE(Shown("Hud/Hint"));
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(told.back());

    hands.Click({600, 400});
    Step();
    EXPECT_TRUE(Shown("Hud/Mouse"));
    EXPECT_FALSE(Shown("Hud/Pad"));
    EXPECT_TRUE(Shown("Hud/Hint"));
    EXPECT_FALSE(told.back());

    vxInputManager::Instance()->LockChangeState = true;
    Engine::Destroy(Find("Hud"));
    Step();
    EXPECT_FALSE(*qvInputMapInventoryState::staticState);
    EXPECT_FALSE(vxInputManager::Instance()->LockChangeState) << "a HUD that goes leaves the input free to change";
}

// The scroll button asks for a scroll, except while something is held.
TEST_F(GamepadHud, TheScrollButtonAsksOnlyWhileNothingIsHeld) {
    LoadButtons({"Scroll"}, "Hud");
    Find("Hud/Scroll")->AddComponent<qvGamepadInventoryScrollBtn>();
    LoadScene(R"({"children": {"Camera": {"position": [640, 360, -10], "Camera": {}},
        "Piece": {"position": [200, 200], "DragableObject": {}, "BoxCollider2D": {"Size": [100, 100]}}}})",
              "Yard");
    int asked = 0;
    qvGamepadInventoryScrollBtn::OnInventoryScroll.Add(Callback<>([&] { ++asked; }));
    Step(2);
    Find<ButtonBase>("Hud/Scroll")->Click();
    EXPECT_EQ(asked, 1);

    Engine::InputInjection::MouseButton({200, 200}, 0, true);
    Step();
    for (int x = 220; x <= 300; x += 20) {
        Engine::InputInjection::MouseMove({x, 200});
        Step();
    }
    Step();
    ASSERT_GT(GestureManager::IfExists()->GetCapturedCount(), 0);
    Find<ButtonBase>("Hud/Scroll")->Click();
    EXPECT_EQ(asked, 1) << "a piece in the hand";
    Engine::InputInjection::MouseButton({300, 200}, 0, false);
    Step(2);
    Find<ButtonBase>("Hud/Scroll")->Click();
    EXPECT_EQ(asked, 2);
}

// Which act the arrows open, with act 2 shown: each goes to the nearest enabled act on its side, and no further.
TEST_F(GamepadHud, TheActArrowsOpenTheNearestEnabledActOnTheirSide) {
    struct Case {
        std::vector<bool> enabled;
        bool previous;
        int clicked;
    };
    const std::vector<Case> cases{
        {{true, false, true}, true, 0},   {{true, false, true}, false, 2},        {{false, true, true}, true, -1},
        {{true, true, false}, false, -1}, {{true, false, false, true}, false, 3}, {{false, true, true, true}, false, 1},
        {{true, true, true}, false, 1}, // all enabled: the first counts as shown
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        const Case& test = cases[c];
        std::vector<std::string> names;
        for (size_t i = 0; i < test.enabled.size(); ++i) names.push_back(fmt::format("Act{}", i));
        names.push_back("Arrow");
        const std::string scene = fmt::format("Diary{}", c);
        LoadButtons(names, scene);
        std::vector<Ref<ButtonBase>> acts;
        int clicked = -1;
        for (size_t i = 0; i < test.enabled.size(); ++i) {
            const Ref<ButtonBase> act = Find<ButtonBase>(scene + "/" + names[i]);
            act->OnClickEvent.Add(Callback<>([&clicked, i] { clicked = static_cast<int>(i); }));
            act->SetButtonEnabled(test.enabled[i]);
            acts.push_back(act);
        }
        const Ref<qvDiaryActSelector> arrow = Find(scene + "/Arrow")->AddComponent<qvDiaryActSelector>();
        arrow->ActsButtons = acts;
        arrow->IsPrevious = test.previous;
        Step(3);
        Find<ButtonBase>(scene + "/Arrow")->Click();
        EXPECT_EQ(clicked, test.clicked) << "case " << c;
        Engine::Destroy(Find(scene));
        Step();
    }
}

// With a single act the arrows go one frame after they start; with none listed a click says so.
TEST_F(GamepadHud, ActArrowsHideWithASingleActAndComplainWithNone) {
    LoadButtons({"Act0", "Act1", "Prev", "Next"}, "Diary");
    Find("Diary/Act1")->SetActive(false);
    const Ref<qvDiaryActSelector> prev = Find("Diary/Prev")->AddComponent<qvDiaryActSelector>();
    prev->ActsButtons = {Find<ButtonBase>("Diary/Act0"), Find<ButtonBase>("Diary/Act1")};
    const Ref<qvDiaryActSelector> next = Find("Diary/Next")->AddComponent<qvDiaryActSelector>();
    Step();
    EXPECT_TRUE(Shown("Diary/Prev"));
    Step(2);
    EXPECT_FALSE(Shown("Diary/Prev"));
    EXPECT_FALSE(Shown("Diary/Next"));

    ExpectError("qvDiaryActSelector:: ActsButtons.Count == 0!");
    next->OnButtonClick();
}

// The controller panel holds the buttons of the scenes below it once it has settled, leaves its own alone, and gives
// back only those it took: one that was off before stays off.
TEST_F(GamepadHud, TheControllerPanelHoldsTheScenesBelowItUntilItCloses) {
    LoadButtons({"Play", "Options", "Quit"}, "Menu");
    Find<ButtonBase>("Menu/Quit")->SetButtonEnabled(false);
    LoadButtons({"Back"}, "Controls", R"(, "qvControllerSettings": {})");
    StepSeconds(1.0);
    EXPECT_TRUE(Find<ButtonBase>("Menu/Play")->IsButtonEnabled()) << "not before the panel has settled";
    StepSeconds(0.3);
    EXPECT_FALSE(Find<ButtonBase>("Menu/Play")->IsButtonEnabled());
    EXPECT_FALSE(Find<ButtonBase>("Menu/Options")->IsButtonEnabled());
    EXPECT_TRUE(Find<ButtonBase>("Controls/Back")->IsButtonEnabled());
    EXPECT_EQ(Find<qvControllerSettings>("Controls")->DisabledButtons.size(), 2u);

    Engine::Destroy(Find("Menu/Options"));
    Step();
    Engine::Destroy(Find("Controls"));
    Step();
    EXPECT_TRUE(Find<ButtonBase>("Menu/Play")->IsButtonEnabled());
    EXPECT_FALSE(Find<ButtonBase>("Menu/Quit")->IsButtonEnabled());
}

// Settings go to the same-named objects of each clone, inactive ones too, with an anchor for the icon; a second copy
// reuses the anchor.
TEST_F(GamepadHud, ClonedObjectsGetTheSettingsAndOneIconAnchor) {
    LoadScene(R"({"children": {
        "Source": {"CloneGamepadObjectComponents": {"DestObjects": ["../CloneA", "../CloneB", "../Missing"]},
                   "children": {"Lid": {"GamepadObjectSettings": {"Settings": {"ActionName": "HintClick",
                                        "IconPoint": "Point", "InputType": "Press"}},
                                "children": {"Point": {"position": [12, 34], "scale": [2, 2, 1]}}}}},
        "CloneA": {"children": {"Box": {"children": {"Lid": {}}}}},
        "CloneB": {"children": {"Lid": {"active": false}}},
        "Missing": {}}})");
    Step();
    const auto settingsOf = [](std::string_view path) { return Find<GamepadObjectSettings>(path); };
    const Ref<GamepadObjectSettings> lidA = settingsOf("Test/CloneA/Box/Lid");
    ASSERT_TRUE(lidA);
    EXPECT_EQ(lidA->Settings.ActionName, "HintClick");
    EXPECT_EQ(lidA->Settings.InputType, InputEventType::Press);
    const Ref<SceneObject> anchorA = lidA->Settings.IconPoint;
    ASSERT_TRUE(anchorA);
    EXPECT_EQ(anchorA->Name(), "GamepadAnchor");
    EXPECT_EQ(anchorA->Parent(), Find("Test/CloneA/Box/Lid"));
    EXPECT_EQ(anchorA->LocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(Vec2(anchorA->LocalPosition()), Vec2(12, 34));
    ASSERT_TRUE(settingsOf("Test/CloneB/Lid")) << "inactive objects get them too";
    EXPECT_EQ(settingsOf("Test/Source/Lid")->Settings.IconPoint, Find("Test/Source/Lid/Point"))
        << "the source keeps its own";

    lidA->Settings.ActionName = "Changed";
    Find<CloneGamepadObjectComponents>("Test/Source")->AddSettingsToDestObjects();
    EXPECT_EQ(lidA->Settings.ActionName, "HintClick");
    EXPECT_EQ(lidA->Settings.IconPoint, anchorA) << "the anchor is reused";
    EXPECT_EQ(Find("Test/CloneA/Box/Lid")->GetComponents<GamepadObjectSettings>().size(), 1u);
}

} // namespace
