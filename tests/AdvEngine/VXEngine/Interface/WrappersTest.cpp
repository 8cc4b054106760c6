/*
 * Checks thin components that stand between game code and engine parts: text access, font scaling,
 * slider steps, pausing panels and message boxes. Tests drive the wrapper and then look at the
 * wrapped engine object, or at global state such as the time scale, to see that the effect
 * arrived. Beyond plain forwarding, they pin down the edge cases: a missing text, a useless screen
 * density, a step past the slider's end, two overlapping pauses and a box closed twice.
 */
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Interface/DialoguesWidget.h"
#include "AdvEngine/VXEngine/Interface/UISliderButton.h"
#include "AdvEngine/VXEngine/Interface/vxPanel.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "AdvEngine/VXEngine/Mobile/TextAdaptationMobile.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/WorldText.h"
#include "support/GameTest.h"

using namespace VX;

namespace {

class Wrappers : public GameTest {};

TEST_F(Wrappers, TextWrapperPrefersInterfaceTextAndMissesNothingWithoutOne) {
    LoadScene(R"({"children": {"Both": {"Text": {"Text": "ui", "FontSize": 20}, "WorldText": {"Text": "world"}},
                               "World": {"WorldText": {"Text": "world"}}, "Bare": {}}})");
    const Ref<vxText> both = vxText::Create(Find("Test/Both"));
    EXPECT_EQ(both->GetText(), "ui");
    both->SetText("changed");
    EXPECT_EQ(Find<UI::Text>("Test/Both")->GetText(), "changed");
    // Writing goes to the interface text alone; the world text on the same object keeps its own
    // words.
    EXPECT_EQ(Find<UI::WorldText>("Test/Both")->GetText(), "world");
    // A fractional size must come back unrounded.
    both->SetFontSize(13.7f);
    EXPECT_FLOAT_EQ(both->GetFontSize(), 13.7f);

    EXPECT_EQ(vxText::Create(Find("Test/World"))->GetText(), "world");
    const Ref<vxText> bare = vxText::Create(Find("Test/Bare"));
    // With no text to wrap, writing is silently dropped and reading gives fixed values: empty
    // text, opaque black and size 0.
    bare->SetText("nothing");
    EXPECT_EQ(bare->GetText(), "");
    EXPECT_EQ(bare->GetColor(), (Rgba{0, 0, 0, 1}));
    EXPECT_EQ(bare->GetFontSize(), 0);
    // An empty term empties the text and needs no localiser.
    bare->SetLocalizedText("");
    both->SetLocalizedText("");
    EXPECT_EQ(both->GetText(), "");
    // Without a localiser the term's text is shown as it is now.
    const Ref<vxText> world = vxText::Create(Find("Test/World"));
    world->SetLocalizedText("Menu/Options");
    EXPECT_EQ(world->GetText(), "Options");
    // The root has no text of its own, so the answer is the first child that has one.
    EXPECT_EQ(vxText::FindTextInChildren(Find("Test"), true), Find("Test/Both"));
}

TEST_F(Wrappers, FontsGrowOnSmallPhysicalScreens) {
    LoadScene(R"({"TextAdaptationMobile": {}})");
    const Ref<TextAdaptationMobile> adapt = Find<TextAdaptationMobile>("Test");
    const Vec2 phone{1920, 1080};
    // The factor falls as the diagonal in inches grows. Here 2203 pixels / 440 is about 5.0
    // inches, and 1.75 - 0.75 * 5.0 / 15 is about 1.5, so 20 becomes 30.
    EXPECT_NEAR(adapt->AdjustFontSize(20, phone, 440), 20 * (1.75f - 0.75f * std::hypot(1920.f, 1080.f) / 440 / 15),
                1e-4);
    EXPECT_NEAR(adapt->AdjustFontSize(20, phone, 440) / 20, 1.5f, 0.01f);
    // A density of 0 gives no physical size to divide by, so the font is left alone.
    EXPECT_EQ(adapt->AdjustFontSize(20, phone, 0), 20);
    // At a density of 20 the diagonal would be about 110 inches and the factor about -3.8; the
    // size stays 20 and does not shrink or turn negative.
    EXPECT_EQ(adapt->AdjustFontSize(20, phone, 20), 20);
    adapt->ManualParams = true;
    EXPECT_FLOAT_EQ(adapt->AdjustFontSize(20, phone, 440), 30);
    // At 200 the diagonal is about 11 inches. The formula above would give about 24, so 25 shows
    // that the manual parameters are in use.
    EXPECT_FLOAT_EQ(adapt->AdjustFontSize(20, phone, 200), 25);
}

TEST_F(Wrappers, SliderStepsGoToTheEndNearIt) {
    LoadScene(R"({"Canvas": {}, "children": {"Bar": {"Image": {}, "Slider": {}, "UISliderButton": {
        "AchiveSlider": ".", "step": 0.2}}}})");
    const Ref<UISliderButton> steps = Find<UISliderButton>("Test/Bar");
    const Ref<UI::Slider> slider = Find<UI::Slider>("Test/Bar");
    const struct {
        float from;
        bool down;
        float to;
    } cases[] = {{0.95f, true, 1}, {0.5f, true, 0.7f}, {0.08f, false, 0}, {0.5f, false, 0.3f}};
    // PressDown raises the value and PressUp lowers it. 0.95 + 0.2 passes the end and becomes 1,
    // 0.08 - 0.2 becomes 0, and from 0.5 a full step fits either way.
    for (const auto& [from, down, to] : cases) {
        slider->SetValue(from);
        down ? steps->PressDown() : steps->PressUp();
        EXPECT_FLOAT_EQ(slider->Value(), to) << from;
    }
}

TEST_F(Wrappers, APausingPanelHoldsThePauseExactlyWhileEnabled) {
    LoadScene(R"({"children": {"Quiet": {"vxPanel": {}}, "Pause": {"active": false, "vxPanel": {"SetPause": true}},
                               "Stop": {"active": false, "vxPanel": {"SetPauseAll": true}}}})");
    // The pause takes hold at the end of the frame, through the application object that the game makes at start.
    vxApplication::Instance();
    Step();
    EXPECT_FALSE(vxApplication::IsPaused());
    Find("Test/Pause")->SetActive(true);
    Step();
    EXPECT_TRUE(vxApplication::IsPaused());
    // The second panel takes its pause before the first lets go, so one holder remains and closing
    // the first must not resume the game.
    Find("Test/Stop")->SetActive(true);
    Find("Test/Pause")->SetActive(false);
    Step();
    EXPECT_TRUE(vxApplication::IsPaused());
    EXPECT_EQ(Time::Scale(), 0);
    // With the last holder gone, the pause ends and time runs at its normal scale again.
    Find("Test/Stop")->SetActive(false);
    Step();
    EXPECT_FALSE(vxApplication::IsPaused());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Wrappers, AMessageRunsItsActionOnceWhenClosed) {
    WriteResource("Localization/English.json", R"({"Panels/ID_Saved": "The register is safe."})");
    LoadScene(R"({"Canvas": {}, "children": {"Box": {"active": false, "DialoguesWidget": {"MessageText": "Text"},
        "children": {"Text": {"Text": {}}}}}})");
    const Ref<DialoguesWidget> box = Find<DialoguesWidget>("Test/Box");
    int closed = 0;
    // The box starts inactive, so ShowMessage has to activate it as well as look up the term's
    // text.
    box->ShowMessage("Panels/ID_Saved", [&] { ++closed; });
    EXPECT_TRUE(Find("Test/Box")->IsActiveSelf());
    EXPECT_EQ(Find<UI::Text>("Test/Box/Text")->GetText(), "The register is safe.");
    box->OnClose();
    // The second close finds the action already used up, so the count stays at 1.
    box->OnClose();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Find("Test/Box")->IsActiveSelf());
}

} // namespace
