/*
 * Checks the conversions between world, screen and viewport, and which cameras count. Both tests
 * load cameras from JSON and compare numbers, so nothing needs to be drawn.
 */
#include "support/GameTest.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"

#include <glm/ext/matrix_transform.hpp>

using namespace Engine;

// Without a picture: the screen is the run's size, 1280 x 720.
using Cameras = GameTest;

TEST_F(Cameras, ConversionsFollowViewportSizeAndASetProjection) {
    // Scene sits at the centre of the screen with its default size, so one unit is one pixel and
    // world and screen x and y agree. Screen z is the distance from the camera, here 10.
    LoadScene(R"({"children": {
      "Scene": {"position": [640, 360, -10], "Camera": {}},
      "Inventory": {"position": [0, 0, -10], "Camera": {"Size": 100, "Viewport": [0.75, 0, 0.25, 0.5]}}}})");
    const Ref<Camera> scene = Find<Camera>("Test/Scene");
    const Ref<Camera> inventory = Find<Camera>("Test/Inventory");
    EXPECT_TRUE(NearlyEqual(scene->WorldToScreen({100, 50, 0}), Vec3(100, 50, 10)));
    EXPECT_TRUE(NearlyEqual(scene->ScreenToWorld({100, 50, 10}), Vec3(100, 50, 0)));
    // Its rectangle is 320 x 360 pixels from (960, 0), showing 200 units of height.
    EXPECT_TRUE(NearlyEqual(inventory->WorldToScreen({0, 0, 0}), Vec3(1120, 180, 10)));
    // 360 pixels for 200 units is 1.8 per unit, so 100 units up is 180 + 180 = 360.
    EXPECT_TRUE(NearlyEqual(inventory->WorldToScreen({0, 100, 0}), Vec3(1120, 360, 10)));
    EXPECT_TRUE(NearlyEqual(inventory->WorldToViewport({0, -100, 0}), Vec3(0.5f, 0, 10)));

    // A point carried from one to the other lands where the other shows the same screen point.
    const Vec3 carried = Camera::Carry({0, 50, 0}, *inventory, *scene);
    EXPECT_TRUE(NearlyEqual(carried, Vec3(1120, 270, 0)));

    // Doubles distances from the centre: x = 740 lies 100 to the right of 640 and now appears at
    // 640 + 200 = 840. The inverse and the rays must follow the set matrix as well.
    scene->SetProjection(scene->DefaultProjection() * glm::scale(Mat4(1), Vec3(2, 2, 1)));
    EXPECT_TRUE(NearlyEqual(scene->WorldToScreen({740, 360, 0}), Vec3(840, 360, 10)));
    EXPECT_TRUE(NearlyEqual(scene->ScreenToWorld({840, 360, 10}), Vec3(740, 360, 0)));
    const Ray ray = scene->ScreenPointToRay({840, 560});
    EXPECT_TRUE(NearlyEqual(Vec2(ray.origin), Vec2(740, 460)));
    EXPECT_TRUE(NearlyEqual(ray.direction, Vec3(0, 0, 1)));
    EXPECT_TRUE(
        NearlyEqual(Camera::Carry({740, 460, 0}, *scene, *inventory), inventory->ScreenToWorld({840, 560, 10})));
    scene->ResetProjection();
    EXPECT_TRUE(NearlyEqual(scene->WorldToScreen({740, 360, 0}), Vec3(740, 360, 10)));
}

TEST_F(Cameras, OnlyEnabledCamerasOnActiveObjectsCountAndNothingBreaksAtZeroSize) {
    LoadScene(R"({"children": {
      "Late": {"Camera": {"Depth": 2}}, "Early": {"Camera": {"Depth": -1}},
      "Off": {"Camera": {"enabled": false}}, "Hidden": {"active": false, "Camera": {}}}})");
    // Sorted by Depth, -1 before 2, and not by place in the tree.
    EXPECT_THAT(Camera::AllEnabled(), testing::ElementsAre(Find<Camera>("Test/Early"), Find<Camera>("Test/Late")));
    Find("Test/Early")->SetActive(false);
    EXPECT_EQ(Camera::Main(), Find<Camera>("Test/Late"));

    EXPECT_EQ(Screen::Size(), Vec2i(1280, 720));
    Screen::SetResolution({0, 0}, true);
    EXPECT_TRUE(Screen::IsFullScreen());
    const Ref<Camera> late = Find<Camera>("Test/Late");
    // No height to show would mean dividing by zero; the results must stay finite, and frames must
    // still run.
    late->SetSize(0);
    for (const Vec3& point :
         {late->ScreenToWorld({5, 5, 1}), late->WorldToScreen({5, 5, 0}), late->ScreenPointToRay({1, 1}).direction}) {
        EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
    }
    Step(2);
}
