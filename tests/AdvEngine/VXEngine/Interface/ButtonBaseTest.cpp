/*
 * Checks how ButtonBase joins the buttons and toggles beneath it into one wrapper and reports to a
 * ButtonHandler on the same object. Clicks are mostly raised straight on a child's OnClick,
 * without a pointer, so what reaches the handler depends on the wrapper's own rules: one click a
 * frame, and none while it or the whole interface is locked. A counting handler records the
 * outcome for the tests to compare.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"
#include "AdvEngine/VXEngine/Interface/ProgressUGUI.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Toggle.h"

using namespace VX;

namespace ButtonTests {

/// Counts what its button tells it.
class CountingHandler : public ButtonHandler {
public:
    int clicks = 0;
    std::vector<bool> toggles;

    void OnButtonClick() override { ++clicks; }
    void OnToggleStateChange(bool isOn) override { toggles.push_back(isOn); }
};

} // namespace ButtonTests

// Registers the handler together with its base, so that scene text can create it by the name
// CountingHandler.
ENGINE_TYPE(ButtonTests::CountingHandler, VX::ButtonHandler);

using namespace ButtonTests;

namespace {

class Buttons : public GameTest {
protected:
    // The wrapper and the handler sit on Pair, the parent of the two buttons and the toggle, so
    // all three controls report to the same place.
    Ref<CountingHandler> LoadButton() {
        LoadScene(R"({"children": {"Canvas": {"Canvas": {}, "children": {"Pair": {
            "CountingHandler": {}, "ButtonBase": {},
            "children": {"Left": {"Image": {}, "Button": {}}, "Right": {"Image": {}, "Button": {}},
                         "Switch": {"Image": {}, "Toggle": {}}}}}}}})");
        return Find<CountingHandler>("Test/Canvas/Pair");
    }
    // Raises the event itself, so neither pointer input nor the button's interactable flag takes
    // part.
    static void ClickRaw(std::string_view path) { Find<UI::Button>(path)->OnClick.Raise(); }
};

TEST_F(Buttons, TheButtonsOfOneWrapperGiveOneClickAFrame) {
    const Ref<CountingHandler> handler = LoadButton();
    ClickRaw("Test/Canvas/Pair/Left");
    ClickRaw("Test/Canvas/Pair/Right");
    EXPECT_EQ(handler->clicks, 1);
    // A new frame clears the click guard. Without this step the next click would be dropped like
    // the one on Right above.
    Step();
    ClickRaw("Test/Canvas/Pair/Right");
    EXPECT_EQ(handler->clicks, 2);
}

TEST_F(Buttons, ALockedButtonRaisesNothingAndStillUsesUpTheFrame) {
    const Ref<CountingHandler> handler = LoadButton();
    const Ref<ButtonBase> button = handler->Button();
    std::vector<bool> enabled;
    button->OnButtonEnabled.Add([&](Ref<ButtonBase>, bool on) { enabled.push_back(on); });
    button->SetLocked(true);
    ClickRaw("Test/Canvas/Pair/Left");
    button->SetLocked(false);
    // No frame has passed since the refused click on Left, which already used up this frame's
    // click. This one is therefore dropped although the lock is gone.
    ClickRaw("Test/Canvas/Pair/Right");
    EXPECT_EQ(handler->clicks, 0);
    // Writing the lock raises the enabled event every time, changed or not.
    button->SetLocked(false);
    EXPECT_THAT(enabled, testing::ElementsAre(false, true, true));

    // The interface's own lock locks every button; a locked interface lets no click through.
    Step();
    InteractionLocker::SetGlobalInteraction(false, &button->Owner());
    // The button's own lock was last written as false, so this true comes from the interface lock
    // alone. The same owner takes and releases that lock.
    EXPECT_TRUE(button->Locked());
    EXPECT_FALSE(button->IsButtonEnabled());
    ClickRaw("Test/Canvas/Pair/Left");
    EXPECT_EQ(handler->clicks, 0);
    InteractionLocker::SetGlobalInteraction(true, &button->Owner());
    EXPECT_FALSE(button->Locked());
}

TEST_F(Buttons, AProgrammaticClickFlipsTheTogglesAndClicks) {
    const Ref<CountingHandler> handler = LoadButton();
    handler->Click();
    EXPECT_EQ(handler->clicks, 1);
    // The toggle starts off, so one flip reports a single true. That report and the click both
    // arrive within the same frame.
    EXPECT_THAT(handler->toggles, testing::ElementsAre(true));
    EXPECT_TRUE(Find<UI::Toggle>("Test/Canvas/Pair/Switch")->IsOn());
}

TEST_F(Buttons, DisablingReachesEveryControlUnlessAlwaysClickable) {
    const Ref<CountingHandler> handler = LoadButton();
    handler->SetButtonEnabled(false, false);
    EXPECT_FALSE(Find<UI::Button>("Test/Canvas/Pair/Right")->IsInteractable());
    EXPECT_FALSE(Find<UI::Toggle>("Test/Canvas/Pair/Switch")->IsInteractable());
    EXPECT_FALSE(handler->Button()->IsButtonEnabled());

    // The controls are enabled again first, because the first half left them off. With the flag
    // set, the second disabling then leaves Right interactable.
    handler->SetButtonEnabled(true, false);
    handler->Button()->AlwaysClickAllow = true;
    handler->SetButtonEnabled(false, false);
    EXPECT_TRUE(Find<UI::Button>("Test/Canvas/Pair/Right")->IsInteractable());
}

TEST_F(Buttons, AHandlerWithoutAButtonStaysUnwired) {
    LoadScene(R"({"CountingHandler": {}})", "Lone");
    const Ref<CountingHandler> handler = Find<CountingHandler>("Lone");
    // With no ButtonBase on the object the handler's button stays empty. Disabling it then has to
    // pass quietly, and the normal colour falls back to opaque white.
    EXPECT_FALSE(handler->Button());
    handler->SetButtonEnabled(false, false);
    EXPECT_EQ(handler->GetNormalColor(), (Rgba{1, 1, 1, 1}));
}

} // namespace
