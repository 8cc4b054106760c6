/*
 * Drives a sliding hint panel through its timed opening and through clicks, reading both its open
 * flag and the height of the slide. The flag turns as soon as a click lands, while the slide needs
 * its 0.2 s, so heights are read only after a longer wait.
 */
#include "support/GameTest.h"
#include "support/InputDriver.h"

#include "_AddressableAssets/Common/Scripts/HintGameplayMenu.h"

using namespace Engine;

namespace {

class HintPanel : public GameTest {
protected:
    /// The panel slides 200 units up in 0.2 s; its button sits on the part that always shows.
    Ref<HintGameplayMenu> LoadPanel(float autoOpen) {
        // Tab is a sibling of Slide, not its child, so it stays put while the panel moves and one
        // click point serves throughout: on a 1280x720 screen, 300 below the centre is (640, 60).
        // Doubled braces are fmt's escape for the JSON's own.
        LoadScene(fmt::format(R"({{"Canvas": {{}}, "children": {{
            "Events": {{"EventSystem": {{}}, "PointerInputModule": {{}}}},
            "Slide": {{"RectTransform": {{"SizeDelta": [300, 100]}},
                "TweenAnimation": {{"EndValue": [0, 200, 0], "Relative": true, "Duration": 0.2, "AutoPlay": false}}}},
            "Tab": {{"RectTransform": {{"AnchoredPosition": [0, -300], "SizeDelta": [200, 60]}}, "Image": {{}},
                "Button": {{}}, "ButtonBase": {{}},
                "HintGameplayMenu": {{"animation": "../Slide", "AutoOpenStart": {}}}}}}}}})",
                              autoOpen));
        Step();
        return Find<HintGameplayMenu>("Test/Tab");
    }

    float SlideY() { return Find("Test/Slide")->LocalPosition().y; }

    InputDriver input{[this] { Step(); }};
};

TEST_F(HintPanel, OpensForItsTimeThenHides) {
    const Ref<HintGameplayMenu> hint = LoadPanel(1);
    EXPECT_TRUE(hint->bIsOpening);
    StepSeconds(0.5);
    EXPECT_NEAR(SlideY(), 200, 1e-3f);
    // 1.5 s in all, past the 1 s open time and the slides of 0.2 s.
    StepSeconds(1);
    EXPECT_FALSE(hint->bIsOpening);
    EXPECT_NEAR(SlideY(), 0, 1e-3f);
}

TEST_F(HintPanel, AClickDuringTheOpenTimeClosesItAndCancelsTheAutoHide) {
    const Ref<HintGameplayMenu> hint = LoadPanel(1);
    StepSeconds(0.3);
    input.Click({640, 60});
    EXPECT_FALSE(hint->bIsOpening);
    StepSeconds(0.3);
    EXPECT_NEAR(SlideY(), 0, 1e-3f);
    input.Click({640, 60});
    // Long enough to pass the moment when the first opening's 1 s would have run out.
    StepSeconds(1.5);
    EXPECT_TRUE(hint->bIsOpening) << "the cancelled auto-hide does not close it";
    EXPECT_NEAR(SlideY(), 200, 1e-3f);
}

TEST_F(HintPanel, WithNoOpenTimeItWaitsForAClick) {
    const Ref<HintGameplayMenu> hint = LoadPanel(0);
    StepSeconds(0.5);
    EXPECT_NEAR(SlideY(), 0, 1e-3f);
    input.Click({640, 60});
    StepSeconds(0.5);
    EXPECT_NEAR(SlideY(), 200, 1e-3f);
    input.Click({640, 60});
    StepSeconds(0.5);
    EXPECT_NEAR(SlideY(), 0, 1e-3f);
    EXPECT_FALSE(hint->bIsOpening);
}

} // namespace
