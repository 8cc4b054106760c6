/*
 * Starts the door tutorial by hand at stage 0, loads the peephole scene and expects stage 1 after
 * one frame. Raising the zoom-close event, with no second scene given, must then mark the tutorial
 * as ended.
 */
#include "_AddressableAssets/Part1/Intro/IntroGlazokZoom.h"

#include "../IntroFixture.h"

#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

using namespace VX;

namespace {

class IntroGlazokZoomTest : public IntroFixture {
protected:
    void SetUp() override { Start(); }
};

TEST_F(IntroGlazokZoomTest, LookingThroughIsTheNextStageAndClosingAnyZoomEndsIt) {
    manager->TutorialStart("IntroDoor");
    ASSERT_EQ(Stage(), 0);
    const Ref<SceneObject> zoom =
        LoadScene(R"({"RootObject": {"sceneType": "GameLevel"}, "IntroGlazokZoom": {}})", "Intro_Peephole");
    Step();
    EXPECT_EQ(Stage(), 1);
    GameManager::OnZoomClose.Raise(zoom->GetComponent<RootObject>(), nullptr);
    EXPECT_TRUE(manager->GetTutorial("IntroDoor")->Ended());
}

} // namespace
