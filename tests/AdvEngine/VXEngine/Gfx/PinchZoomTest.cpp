#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Gfx/MovableScreenNew.h"
#include "AdvEngine/VXEngine/Gfx/ZoomParentNew.h"
#include "AdvEngine/VXEngine/Gfx/ZoomableScreenNew.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/ZoomableObject.h"

using namespace VX;

namespace {

// Built as the session builds its pinch-zoom object: a full-screen box at the screen's centre.
constexpr std::string_view kPinchZoom = R"({"children": {"PinchZoom": {"position": [640, 360, 0],
    "BoxCollider2D": {"Size": [1280, 720]}, "DragableObject": {}, "ZoomableObject": {
        "DontCheskHit": true, "Priority": -1000, "ZoomSpeed": 0.003, "MinZoom": [1, 1, 1], "MaxZoom": [2, 2, 2]},
    "MovableScreenNew": {}, "ZoomableScreenNew": {}, "ZoomParentNew": {}}}})";

class PinchZoomTest : public GameTest {
protected:
    void SetUp() override {
        LoadScene(kPinchZoom);
        Step(2); // The screen takes its bounds a frame after its first.
        zoomable = Find<ZoomableObject>("Test/PinchZoom");
        Find<ZoomableScreenNew>("Test/PinchZoom")->OnZoomScreen.Add([this](auto, float current, float previous, Vec2) {
            steps.emplace_back(current, previous);
        });
    }

    Vec3 Scale() const { return Find("Test/PinchZoom")->LocalScale(); }

    Ref<ZoomableObject> zoomable;
    std::vector<std::pair<float, float>> steps;
};

TEST_F(PinchZoomTest, TheScreenTakesItsDraggableAndStaysOnTheScreen) {
    const Ref<DragableObject> dragable = Find<DragableObject>("Test/PinchZoom");
    EXPECT_TRUE(dragable->DontCheckHit());
    EXPECT_EQ(dragable->Priority(), -1000);
    EXPECT_FALSE(dragable->ReturnBack);
    EXPECT_TRUE(Find<MovableScreenNew>("Test/PinchZoom")->IsInitialized());

    // At zoom 1 the only place that covers the screen is the first one.
    Find("Test/PinchZoom")->SetPosition({700, 300, 0});
    Find<MovableScreenNew>("Test/PinchZoom")->CheckBounds();
    EXPECT_EQ(Find("Test/PinchZoom")->Position(), Vec3(640, 360, 0));
}

TEST_F(PinchZoomTest, PinchStepsAreClampedAndResetZoomsOut) {
    zoomable->ZoomOut(100, {}, {640, 360});
    EXPECT_NEAR(Scale().x, 1.3f, 1e-5);
    zoomable->ZoomOut(1000, {}, {640, 360});
    EXPECT_EQ(Scale(), Vec3(2));
    zoomable->ZoomIn(50, {}, {640, 360});
    EXPECT_NEAR(Scale().y, 1.85f, 1e-5);

    // Zoomed in around a point off the centre, the object moves so that the point stays put, and within bounds.
    zoomable->ZoomOut(50, {}, {900, 500});
    const Vec3 position = Find("Test/PinchZoom")->Position();
    EXPECT_NEAR(position.x, 900 + 2 / 1.85f * (640 - 900), 0.01);
    EXPECT_NEAR(position.y, 500 + 2 / 1.85f * (360 - 500), 0.01);

    Find<ZoomParentNew>("Test/PinchZoom")->ResetZoom();
    EXPECT_EQ(Scale(), Vec3(1));
    EXPECT_EQ(Find("Test/PinchZoom")->Position(), Vec3(640, 360, 0));
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_FLOAT_EQ(steps.back().first, 1);
    EXPECT_FLOAT_EQ(steps.back().second, 2);
}

} // namespace
