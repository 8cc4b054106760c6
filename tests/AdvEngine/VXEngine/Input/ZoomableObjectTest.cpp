/*
 * Zooms a map object with pinch calls and checks that its scale stays within bounds while the
 * fixture's OnZoom listener collects the centre reported for each step.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Input/ZoomableObject.h"

using namespace VX;

namespace {

class ZoomableObjectTest : public GameTest {
protected:
    void SetUp() override {
        LoadScene(R"({"children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "Map": {"position": [640, 360], "ZoomableObject": {}}}})");
        map = Find<ZoomableObject>("Test/Map");
        map->OnZoom.Add([this](Ref<ZoomableObject>, Vec2 centre) { centres.push_back(centre); });
    }

    float Scale() const { return Find("Test/Map")->LocalScale().x; }

    Ref<ZoomableObject> map;
    std::vector<Vec2> centres;
};

TEST_F(ZoomableObjectTest, PinchStepsScaleWithinTheBoundsAboutWhereThePinchBegan) {
    EXPECT_TRUE(map->ZoomStart({900, 500}, {900, 500}));
    map->ZoomIn(50, {900, 500}, {910, 510});
    EXPECT_FLOAT_EQ(Scale(), 1);
    // ZoomOut is the call that enlarges: 50 takes the scale from 1 to 1.5, and 500 more stops at
    // 3.
    map->ZoomOut(50, {900, 500}, {910, 510});
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    map->ZoomOut(500, {900, 500}, {910, 510});
    EXPECT_FLOAT_EQ(Scale(), 3);
    map->ZoomEnd({900, 500}, {910, 510});
    ASSERT_EQ(centres.size(), 3u) << "raised also when the bounds leave the scale as it was";
    // The reported centre is the pinch's start, (900, 500), and not the moved point (910, 510)
    // passed with the step.
    EXPECT_NEAR(centres[0].x, 900, 1e-3);
    EXPECT_NEAR(centres[0].y, 500, 1e-3);

    map->MinZoom = {4, 1, 1};
    map->SetZoom(Vec3(2), {0, 0});
    EXPECT_FLOAT_EQ(Scale(), 3) << "a minimum above the maximum ends at the maximum";
}

} // namespace
