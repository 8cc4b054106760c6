#include "support/PictureTest.h"

#include "Engine/Graphics/Quality.h"
#include "Engine/Graphics/Screen.h"

using namespace Engine;

using QualityLevels = PictureTest;

TEST_F(QualityLevels, ARunStartsAtTheHighestAndStepsStayInRange) {
    LoadScene(R"({"children": {)" + CameraJson() + "}}");
    ASSERT_EQ(Quality::Count(), 3);
    EXPECT_EQ(Quality::Level(), 2);
    EXPECT_EQ(Quality::Name(Quality::Level()), "High");
    for (const auto& [wanted, expected] : {std::pair(1, 1), std::pair(-1, 1), std::pair(0, 0), std::pair(5, 2)}) {
        Quality::SetLevel(wanted);
        EXPECT_EQ(Quality::Level(), expected) << wanted;
    }
    EXPECT_EQ(Quality::Name(0), "Low");
    EXPECT_EQ(Quality::Name(3), "");

    // With no window the display is the size the run began with, whatever the window is set to.
    Screen::SetResolution({80, 40}, true);
    EXPECT_EQ(Screen::DisplaySize(), kScreen);
    Step(1);
}
