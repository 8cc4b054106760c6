#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Interface/ProgressUGUI.h"
#include "Engine/UI/Image.h"

using namespace VX;

namespace {

using ProgressBars = GameTest;

TEST_F(ProgressBars, ShowAFractionByScaleOrByFill) {
    LoadScene(R"({"children": {"Scaled": {"ProgressBase": {}},
                               "Canvas": {"Canvas": {}, "children": {"Filled": {"Image": {"Type": "Filled"}, "ProgressUGUI": {}}}}}})");
    Find<ProgressBase>("Test/Scaled")->SetProgress(0.25f);
    EXPECT_EQ(Find("Test/Scaled")->LocalScale(), Vec3(0.25f, 1, 1));
    Find<ProgressUGUI>("Test/Canvas/Filled")->SetProgress(0.75f);
    EXPECT_FLOAT_EQ(Find<UI::Image>("Test/Canvas/Filled")->FillAmount(), 0.75f);
}

} // namespace
