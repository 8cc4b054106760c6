/*
 * Calls HitTest directly with points and radii, without touches, and checks its three answers:
 * whether it hits, how far the centre is and whether the point is inside. One scene serves all the
 * tests, with world units equal to pixels, so the expected numbers follow from positions and
 * sizes.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"

using namespace VX;

namespace {

// The camera shows world units as screen pixels. The camera looks along +z, so smaller z lies in front.
constexpr std::string_view kShapes = R"({"children": {
    "Camera": {"position": [640, 360, -10], "Camera": {}},
    "Tile": {"position": [300, 300, 0], "BoxCollider2D": {"Size": [100, 50]}, "DragableObject": {}},
    "Both": {"position": [600, 300, 0], "BoxCollider2D": {"Size": [20, 20]}, "BoxCollider": {"Size": [200, 200, 1]},
             "DragableObject": {}},
    "Crate": {"position": [900, 300, 5], "BoxCollider": {"Size": [100, 100, 10]}, "DragableObject": {}},
    "Lid": {"position": [900, 300, -5], "BoxCollider": {"Size": [100, 100, 2]}},
    "Ghost": {"position": [100, 600, 0], "DragableObject": {"DontCheskHit": true}}}})";

class HitTesterTest : public GameTest {
protected:
    void SetUp() override {
        LoadScene(kShapes);
        Step();
    }

    struct Hit {
        bool hit = false;
        // Differs from a real distance, so Ghost's 0 is known to come from HitTest.
        float distance = -1;
        bool inside = false;
    };

    static Hit Test(std::string_view name, Vec2 at, float radius) {
        Hit result;
        result.hit =
            Find<DragableObject>(fmt::format("Test/{}", name))->HitTest(at, radius, result.distance, result.inside);
        return result;
    }
};

TEST_F(HitTesterTest, ARadiusReachesAColliderWithTheDistanceToItsCentre) {
    // 20 across and 10 along from the centre at (300, 300): the root of 500, about 22.36.
    const Hit inside = Test("Tile", {320, 310}, 0);
    EXPECT_TRUE(inside.hit);
    EXPECT_TRUE(inside.inside);
    EXPECT_NEAR(inside.distance, std::sqrt(20.0f * 20 + 10 * 10), 0.01);

    EXPECT_FALSE(Test("Tile", {353, 300}, 0).hit) << "3 pixels beside the edge, without a radius";
    const Hit near = Test("Tile", {353, 300}, 5);
    EXPECT_TRUE(near.hit);
    EXPECT_FALSE(near.inside);
    EXPECT_NEAR(near.distance, 53, 0.01) << "to the centre, not to the edge";
    // The edge is at 350, so 360 is 10 pixels off and out of reach of 5, where 353 was within it.
    EXPECT_FALSE(Test("Tile", {360, 300}, 5).hit);
}

TEST_F(HitTesterTest, TwoDCollidersHideThreeDOnesAndANoTestObjectIsHitEverywhere) {
    // x 650 lies in the 3D box, 500..700, but outside the 2D one, 590..610.
    EXPECT_FALSE(Test("Both", {650, 300}, 0).hit) << "only the small 2D box counts";
    EXPECT_TRUE(Test("Both", {600, 300}, 0).hit);

    const Hit ghost = Test("Ghost", {1200, 20}, 0);
    EXPECT_TRUE(ghost.hit);
    EXPECT_EQ(ghost.distance, 0);
    EXPECT_FALSE(ghost.inside);
}

TEST_F(HitTesterTest, ThreeDObjectsThatIgnorePriorityAreHitOnlyWhereNothingLiesInFront) {
    // Lid fills z -6..-4, between the camera at -10 and the Crate at 0..10, yet it matters only
    // once priority is ignored.
    EXPECT_TRUE(Test("Crate", {900, 300}, 0).hit);
    Find<DragableObject>("Test/Crate")->SetIgnorePriority(true);
    EXPECT_FALSE(Test("Crate", {900, 300}, 0).hit) << "the lid lies in front";
    Find("Test/Lid")->SetActive(false);
    EXPECT_TRUE(Test("Crate", {900, 300}, 0).hit);
}

} // namespace
