/*
 * Scrolls a list until a chosen row sits in the middle of its window and checks where the content
 * stops and whose callback runs. Tests ask for a row, step frames until the callback reports, then
 * compare the content's anchored y with a position worked out from the row layout. A later request
 * replaces a running glide, whose callback then never runs.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Interface/ScrollRectEnsureVisible.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"

using namespace Engine;

namespace {

class CentringScroll : public GameTest {
protected:
    /// A 200-high window over a list of six 100-high rows, hanging from its top.
    Ref<ScrollRectEnsureVisible> LoadList() {
        // Row n has its centre at 100n + 50 below the list's top. With 600 of content in a window
        // of 200, the content can travel from 0 to 400.
        LoadScene(R"({"Canvas": {}, "children": {
            "View": {"RectTransform": {"SizeDelta": [200, 200]}, "Image": {}, "RectMask": {},
                     "ScrollView": {"Content": "Content", "Horizontal": false},
                     "ScrollRectEnsureVisible": {"MaskTransform": "."},
                     "children": {"Content": {"RectTransform": {"AnchorMin": [0, 1], "AnchorMax": [1, 1],
                                                                "Pivot": [0.5, 1], "SizeDelta": [0, 600]},
                        "children": {
                            "Row0": {"RectTransform": {"AnchorMin": [0.5, 1], "AnchorMax": [0.5, 1],
                                                       "AnchoredPosition": [0, -50], "SizeDelta": [200, 100]}},
                            "Row3": {"RectTransform": {"AnchorMin": [0.5, 1], "AnchorMax": [0.5, 1],
                                                       "AnchoredPosition": [0, -350], "SizeDelta": [200, 100]}},
                            "Row5": {"RectTransform": {"AnchorMin": [0.5, 1], "AnchorMax": [0.5, 1],
                                                       "AnchoredPosition": [0, -550], "SizeDelta": [200, 100]}}}}}}}})");
        Step();
        return Find<ScrollRectEnsureVisible>("Test/View");
    }
    // The content hangs from its top edge, so y is 0 at the start of the list and grows as lower
    // rows come into view.
    float ContentY() { return Find<UI::RectTransform>("Test/View/Content")->AnchoredPosition().y; }
};

TEST_F(CentringScroll, GlidesARowToTheMiddleAndReports) {
    const Ref<ScrollRectEnsureVisible> scroll = LoadList();
    int finished = 0;
    scroll->CenterOnItem(Find<UI::RectTransform>("Test/View/Content/Row3"), [&] { ++finished; });
    EXPECT_EQ(ContentY(), 0) << "the glide starts a frame later";
    ASSERT_TRUE(StepUntil([&] { return finished == 1; }, 5));
    // Row 3's centre lies 350 below the top: the window's middle is 100 below it.
    EXPECT_NEAR(ContentY(), 250, 5);
}

TEST_F(CentringScroll, AGlidePastTheEndStopsThereAndANewOneCancelsTheOld) {
    const Ref<ScrollRectEnsureVisible> scroll = LoadList();
    int first = 0;
    int second = 0;
    scroll->CenterOnItem(Find<UI::RectTransform>("Test/View/Content/Row3"), [&] { ++first; });
    // Two frames let the first glide get under way, so that the next call has something to cancel.
    Step(2);
    scroll->CenterOnItem(Find<UI::RectTransform>("Test/View/Content/Row5"), [&] { ++second; });
    ASSERT_TRUE(StepUntil([&] { return second == 1; }, 5));
    EXPECT_EQ(first, 0);
    // Centring row 5 would need 550 - 100 = 450, more than the 400 available, so the list ends at
    // its bottom, where the normalised position is 0.
    EXPECT_NEAR(Find<UI::ScrollView>("Test/View")->VerticalNormalizedPosition(), 0, 1e-4f);
    EXPECT_NEAR(ContentY(), 400, 1e-2f);

    // The top row, already at the top end, goes nowhere: the first step is the last.
    scroll->CenterOnItem(Find<UI::RectTransform>("Test/View/Content/Row0"), [&] { ++first; });
    ASSERT_TRUE(StepUntil([&] { return first == 1; }, 5));
    EXPECT_NEAR(ContentY(), 0, 1e-2f);
}

} // namespace
