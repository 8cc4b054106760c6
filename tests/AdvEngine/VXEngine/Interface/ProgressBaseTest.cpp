/*
 * Checks that a progress value reaches the screen as the object's horizontal scale for
 * ProgressBase and as the image's fill amount for ProgressUGUI, for active and for hidden bars.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Interface/ProgressUGUI.h"
#include "Engine/UI/Image.h"

using namespace VX;

namespace {

using ProgressBars = GameTest;

TEST_F(ProgressBars, ShowAFractionByScaleOrByFill) {
    LoadScene(R"({"children": {"Scaled": {"ProgressBase": {}},
                               "Canvas": {"Canvas": {}, "children": {"Filled": {"Image": {"Type": "Filled"}, "ProgressUGUI": {}}}}}})");
    // Only x carries the progress; y and z stay at 1, so the bar shrinks sideways.
    Find<ProgressBase>("Test/Scaled")->SetProgress(0.25f);
    EXPECT_EQ(Find("Test/Scaled")->LocalScale(), Vec3(0.25f, 1, 1));
    Find<ProgressUGUI>("Test/Canvas/Filled")->SetProgress(0.75f);
    EXPECT_FLOAT_EQ(Find<UI::Image>("Test/Canvas/Filled")->FillAmount(), 0.75f);
}

TEST_F(ProgressBars, ABarThatHasNeverRunStillShowsItsProgress) {
    // The loading screen may set the progress of a bar whose object is not yet active.
    LoadScene(R"({"children": {"Hidden": {"active": false, "children": {"Scaled": {"ProgressBase": {}},
        "Canvas": {"Canvas": {}, "children": {"Filled": {"Image": {"Type": "Filled"}, "ProgressUGUI": {}}}}}}}})");
    // No frame is stepped and the parent is inactive, so SetProgress must find what it draws on by
    // itself and not count on an earlier start-up.
    Find<ProgressBase>("Test/Hidden/Scaled")->SetProgress(0.5f);
    EXPECT_EQ(Find("Test/Hidden/Scaled")->LocalScale(), Vec3(0.5f, 1, 1));
    Find<ProgressUGUI>("Test/Hidden/Canvas/Filled")->SetProgress(0.4f);
    EXPECT_FLOAT_EQ(Find<UI::Image>("Test/Hidden/Canvas/Filled")->FillAmount(), 0.4f);
}

} // namespace
