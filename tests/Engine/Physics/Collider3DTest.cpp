/*
 * Casts a ray along z through a scene of boxes and checks which one it meets as objects are turned
 * off, flattened and moved.
 */
#include "support/GameTest.h"

#include "Engine/Physics/Collider3D.h"

using namespace Engine;

using Colliders3D = GameTest;

TEST_F(Colliders3D, BoundsAndRaysFollowTheBoxesTransform) {
    const Ref<SceneObject> top = LoadScene(R"({"children": {
      "Crate": {"position": [100, 0, 50], "rotation": [0, 0, 45], "BoxCollider": {"Size": [20, 20, 20]}},
      "Wall": {"position": [100, 0, 200], "scale": [1, 1, 0], "BoxCollider": {"Size": [500, 500, 1]}},
      "Off": {"position": [100, 0, 10], "BoxCollider": {"enabled": false}}}})");
    const Ref<BoxCollider> crate = Find<BoxCollider>("Test/Crate");
    const Bounds bounds = crate->WorldBounds();
    // Turned by 45 degrees, the square reaches half its diagonal sideways: 10 times the root of 2,
    // about 14.14.
    EXPECT_NEAR(bounds.max.x - 100, 10 * std::sqrt(2.0f), 1e-3);
    EXPECT_TRUE(NearlyEqual(bounds.Center(), Vec3(100, 0, 50)));

    const Ray down{{100, 0, -100}, {0, 0, 1}};
    const std::optional<RayHit3D> hit = Physics3D::Raycast(down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, crate);
    // The near face is at z 40, 140 from the start at -100, and so beyond the limit of 100 below.
    // The disabled box at z 10 lies nearer but is passed over.
    EXPECT_NEAR(hit->distance, 140, 1e-3);
    EXPECT_FALSE(crate->Raycast(down, 100));

    Find("Test/Crate")->SetActive(false);
    const std::optional<RayHit3D> flat = Physics3D::Raycast(down);
    ASSERT_TRUE(flat) << "a box squashed to no depth is still hit";
    EXPECT_NEAR(flat->point.z, 200, 1e-3);
    // The wall, 500 wide, now spans x 850 to 1350 and leaves the ray at x 100.
    top->SetPosition({1000, 0, 0});
    EXPECT_FALSE(Physics3D::Raycast(down));
}
