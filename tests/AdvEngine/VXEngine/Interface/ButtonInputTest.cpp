#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"
#include "Engine/UI/Toggle.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

using namespace VX;

namespace ButtonInputTests {

/// Counts what its button tells it; may lock the interface before the click goes through.
class LockingHandler : public ButtonHandler {
public:
    int clicks = 0;
    std::vector<bool> toggles;
    bool lockBeforeClick = false;

    void OnButtonClick() override { ++clicks; }
    void OnToggleStateChange(bool isOn) override { toggles.push_back(isOn); }

private:
    void OnCreate() override {
        ButtonHandler::OnCreate();
        if (mButtonBase) mButtonBase->OnBeforeClickEvent.Add(this, &LockingHandler::BeforeClick);
    }
    void BeforeClick() {
        if (lockBeforeClick) InteractionLocker::SetGlobalInteraction(false, this);
    }
};

} // namespace ButtonInputTests

ENGINE_TYPE(ButtonInputTests::LockingHandler, VX::ButtonHandler);

using namespace ButtonInputTests;

namespace {

constexpr Vec2 kButton{540, 360};
constexpr Vec2 kToggle{740, 360};

class ButtonInput : public GameTest {
protected:
    void SetUp() override {
        LoadScene(R"({"Canvas": {}, "children": {
            "Events": {"EventSystem": {}, "PointerInputModule": {}},
            "Open": {"RectTransform": {"AnchoredPosition": [-100, 0]}, "Image": {}, "Button": {},
                     "ButtonBase": {}, "LockingHandler": {}},
            "Music": {"RectTransform": {"AnchoredPosition": [100, 0]}, "Image": {}, "Toggle": {},
                      "ButtonBase": {}, "LockingHandler": {}}}})");
        // A new scene holds the interface for its first frames.
        StepUntil([] { return InteractionLocker::Enabled(); }, 1);
        button = Find<LockingHandler>("Test/Open");
        toggle = Find<LockingHandler>("Test/Music");
    }

    Ref<LockingHandler> button;
    Ref<LockingHandler> toggle;
    InputDriver input{[this] { Step(); }};
};

TEST_F(ButtonInput, ClicksPassOnlyWhileTheInterfaceIsFreeAndTheObjectAllowed) {
    input.Click(kButton);
    EXPECT_EQ(button->clicks, 1);

    InteractionLocker::SetGlobalInteraction(false, &button->Owner());
    input.Click(kButton);
    input.Click(kToggle);
    EXPECT_EQ(button->clicks, 1);
    EXPECT_TRUE(toggle->toggles.empty());
    InteractionLocker::SetGlobalInteraction(true, &button->Owner());
    input.Click(kButton);
    EXPECT_EQ(button->clicks, 2);

    // With an allow-list that lacks it, the button counts as locked and not usable, though nothing holds the lock.
    InteractionLocker::AllowObject(&toggle->Owner(), true);
    EXPECT_TRUE(button->Button()->Locked());
    EXPECT_FALSE(button->Button()->IsButtonEnabled());
    EXPECT_FALSE(toggle->Button()->Locked());
    button->Button()->Click();
    EXPECT_EQ(button->clicks, 2);
    InteractionLocker::AllowObject(&toggle->Owner(), false);
}

TEST_F(ButtonInput, ABeforeClickHandlerThatLocksStopsThatSameClick) {
    button->lockBeforeClick = true;
    input.Click(kButton);
    EXPECT_EQ(button->clicks, 0);
    EXPECT_FALSE(InteractionLocker::Enabled());
    InteractionLocker::SetGlobalInteraction(true, button);
}

TEST_F(ButtonInput, TogglesSetFromCodeReportEvenBehindTheLock) {
    // Options set their toggles while a scene is loading, under the lock.
    InteractionLocker::SetGlobalInteraction(false, &toggle->Owner());
    toggle->SetTogglesState(true);
    toggle->SetTogglesState(false);
    EXPECT_THAT(toggle->toggles, testing::ElementsAre(true, false));
    InteractionLocker::SetGlobalInteraction(true, &toggle->Owner());

    input.Click(kToggle);
    EXPECT_THAT(toggle->toggles, testing::ElementsAre(true, false, true));
}

TEST_F(ButtonInput, ADisabledWrapperTakesOneClickAndThenNoneUntilEnabledAgain) {
    button->Button()->SetEnabled(false);
    input.Click(kButton);
    input.Click(kButton);
    // Its handler stays wired: the first click goes through, and the frame guard is never cleared.
    EXPECT_EQ(button->clicks, 1);
    button->Button()->SetEnabled(true);
    Step();
    input.Click(kButton);
    EXPECT_EQ(button->clicks, 2);
}

} // namespace
