/*
 * Loads a desk scene whose one button opens the "Options" panel, clicks it and counts the scenes
 * that come up. Loading spreads over frames, so the cases raise a click, step the game and wait
 * with StepUntil before they count. They cover a repeated click during a load, a panel limited to
 * one copy, and a panel that the gameplay menu shows in place of a scene.
 */
#include "AdvEngine/VXEngine/Interface/Button_AddPanel.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/UI/Button.h"
#include "support/GameTest.h"
#include "support/GameplayMenuContent.h"
#include "support/InputDriver.h"

#include <fmt/format.h>

using namespace VX;

namespace {

// The button has no anchored offset, so it lies at the middle of the canvas.
constexpr Vec2 kOpen{640, 360};

class AddPanel : public GameTest {
protected:
    /// A desk scene with one button that opens `panel`, with the button's other settings.
    Ref<Button_AddPanel> LoadDesk(std::string_view settings) {
        WriteScene("Options", R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {}})");
        // `settings` lands right after the scene name, so it has to be empty or begin with a
        // comma. The doubled braces come out of fmt as single ones.
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "Interface"}}, "Canvas": {{}}, "children": {{
            "Events": {{"EventSystem": {{}}, "PointerInputModule": {{}}}},
            "Open": {{"RectTransform": {{"SizeDelta": [200, 60]}}, "Image": {{}}, "Button": {{}}, "ButtonBase": {{}},
                      "Button_AddPanel": {{"SceneName": "Options" {}}}}}}}}})",
                              settings),
                  "Desk");
        StepUntil([] { return InteractionLocker::Enabled(); }, 1);
        return Find<Button_AddPanel>("Desk/Open");
    }
    // Counts by name, because two copies of one panel share it and IsSceneLoaded could not tell
    // one from two.
    static int CountLoaded(std::string_view name) {
        return static_cast<int>(
            std::ranges::count_if(ScenesLoader::GetLoadedScenesByType(RootObject::SceneType::Any),
                                  [&](const Ref<RootObject>& root) { return root->Owner().Name() == name; }));
    }
    InputDriver input{[this] { Step(); }};
};

TEST_F(AddPanel, OneLoadAtATimeAndAnotherAfterItFinished) {
    const Ref<Button_AddPanel> button = LoadDesk("");
    Find<UI::Button>("Desk/Open")->OnClick.Raise();
    EXPECT_TRUE(button->IsLoading());
    Step();
    // This click comes one frame into the first load; had it been taken, the count below would go
    // past one.
    Find<UI::Button>("Desk/Open")->OnClick.Raise();
    ASSERT_TRUE(StepUntil([&] { return !button->IsLoading(); }, 5));
    EXPECT_EQ(CountLoaded("Options"), 1);

    StepUntil([] { return InteractionLocker::Enabled(); }, 1);
    input.Click(kOpen);
    ASSERT_TRUE(StepUntil([&] { return CountLoaded("Options") == 2; }, 5));
}

TEST_F(AddPanel, ASingleScenePanelIsNotAskedForTwiceWhilePendingOrShown) {
    LoadDesk(R"(, "SingleScene": true)");
    Find<UI::Button>("Desk/Open")->OnClick.Raise();
    Step();
    // A second button of the same panel, while the first load is still pending.
    const Ref<Button_AddPanel> twin = Instantiate(Find("Desk/Open"), Find("Desk"))->GetComponent<Button_AddPanel>();
    // The twin has started no load itself, so its refusal has to rest on the pending scene and not
    // on its own state.
    twin->OnButtonClick();
    EXPECT_FALSE(twin->IsLoading());
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Options"); }, 5));
    // A few more frames give a wrongly accepted second load time to show in the count.
    Step(3);
    EXPECT_EQ(CountLoaded("Options"), 1);
    // A gamepad's button reaches the opener under the panel it opened: the panel is not stacked on itself.
    twin->OnButtonClick();
    Step(10);
    EXPECT_EQ(CountLoaded("Options"), 1);
}

TEST_F(AddPanel, APanelShownAsTheGameplayMenuLeavesTheButtonFree) {
    // The gameplay menu's comparer shows "Options" itself: the load yields no operation to wait for.
    WriteResource("Interface/Nativeui/Hud.json", GameplayMenuContent::kHudRoot);
    // LoadDesk also writes a scene called "Options", so the last check has a real scene that could
    // have been loaded by mistake.
    WriteResource("Menus/Options.json", R"({"Canvas": {}})");
    WriteResource("MenuComparer.json", GameplayMenuContent::Comparer("Hud", {"Menus/Options"}));
    const Ref<Button_AddPanel> button = LoadDesk(R"(, "UnloadAllScenes": true)");
    Adv::advGameplayMenuManager::Instance()->LoadComparerMenu();
    Find<UI::Button>("Desk/Open")->OnClick.Raise();
    EXPECT_FALSE(button->IsLoading());
    EXPECT_TRUE(Adv::MenuComparer_v2::CurrentMenu());
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Desk"); }, 5));
    Step(3);
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Options"));
}

} // namespace
