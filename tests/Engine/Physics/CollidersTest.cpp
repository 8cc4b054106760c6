/*
 * Compares the bounds of 2D colliders and the results of point, circle, box and ray queries with
 * values worked out from small scenes. Bounds are read straight after a transform or shape
 * changes, with no frame stepped in between, so they must be current at each call. Queries are
 * then run against overlapping colliders, some disabled, inactive or on another layer, to see
 * which ones count. Although the shapes are flat, their z matters to box overlaps and to rays.
 */
#include "support/GameTest.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// Reads a collider made later in the same scene, from inside its own creation.
class ColliderBoundsReader : public Component {
public:
    Ref<Collider2D> Zone;
    Bounds seen;

private:
    // Runs on the parent while the scene is still being built, before the child's own creation
    // callbacks. Bounds must therefore not depend on any setup done there.
    void OnCreate() override { seen = Zone->WorldBounds(); }
};

} // namespace

ENGINE_TYPE(ColliderBoundsReader, Engine::Component, Zone);

using Colliders = GameTest;

TEST_F(Colliders, BoundsFollowEveryChangeAtOnce) {
    const Ref<SceneObject> top = LoadScene(R"({"ColliderBoundsReader": {"Zone": "Zone"}, "children": {
      "Zone": {"position": [100, 200, 3], "BoxCollider2D": {"Size": [40, 20], "Offset": [5, 0]}},
      "Ring": {"active": false, "position": [0, 50], "scale": [2, 3], "CircleCollider2D": {"Radius": 10}},
      "Wedge": {"rotation": 90, "PolygonCollider2D": {"Points": [[0, 0], [10, 0], [0, 20]], "enabled": false}}}})");
    // The centre is 100 + 5 in x, with half sizes of 20 and 10, which gives 85 to 125 and 190 to
    // 210.
    EXPECT_EQ(top->GetComponent<ColliderBoundsReader>()->seen, (Bounds{{85, 190, 3}, {125, 210, 3}}));

    const Ref<SceneObject> zone = Find("Test/Zone");
    const Ref<BoxCollider2D> box = zone->GetComponent<BoxCollider2D>();
    zone->SetPosition({0, 0, -1});
    EXPECT_EQ(box->WorldBounds(), (Bounds{{-15, -10, -1}, {25, 10, -1}}));
    // The parent's scale stretches the offset as well as the size: the centre goes from 5 to 10
    // and the half width from 20 to 40, so x runs from -30 to 50.
    top->SetLocalScale({2, 1, 1});
    EXPECT_EQ(box->WorldBounds(), (Bounds{{-30, -10, -1}, {50, 10, -1}}));
    box->SetSize({10, 10});
    box->Offset = {};
    EXPECT_EQ(box->WorldBounds(), (Bounds{{-10, -5, -1}, {10, 5, -1}}));
    top->SetLocalScale({1, 1, 1});

    // An inactive object's collider still answers for its own bounds: radius 10 times the scale of
    // 3 gives 30 around (0, 50).
    const Ref<CircleCollider2D> ring = Find<CircleCollider2D>("Test/Ring");
    EXPECT_EQ(ring->WorldBounds(), (Bounds{{-30, 20, 0}, {30, 80, 0}})) << "the larger scale sets the radius";
    const auto wedge = Find<PolygonCollider2D>("Test/Wedge");
    // A quarter turn takes (x, y) to (-y, x), so the corners lie at (0, 0), (0, 10) and (-20, 0).
    const Bounds turned = wedge->WorldBounds();
    EXPECT_TRUE(NearlyEqual(turned.min, Vec3(-20, 0, 0)) && NearlyEqual(turned.max, Vec3(0, 10, 0)));
    EXPECT_TRUE(wedge->OverlapPoint({-5, 2}));
    // Within the bounds but beyond the slanted side, so the test must use the polygon itself. The
    // collider answers although it is disabled.
    EXPECT_FALSE(wedge->OverlapPoint({-15, 6}));

    // The scene-wide query, unlike the calls on a single collider, passes over the inactive ring
    // until it is switched on.
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 50}));
    Find("Test/Ring")->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 50}), ring);
}

TEST_F(Colliders, QueriesSkipWhatDoesNotCountUnlessAsked) {
    const Ref<SceneObject> top = LoadScene(R"({"children": {
      "A": {"BoxCollider2D": {"Size": [10, 10]}},
      "Off": {"BoxCollider2D": {"Size": [10, 10], "enabled": false}},
      "Hidden": {"active": false, "CircleCollider2D": {"Radius": 5}},
      "Hud": {"layer": "HUD", "CircleCollider2D": {"Radius": 5}}}})");
    const Ref<Collider2D> a = Find<Collider2D>("Test/A");
    // The point (3, 3) is about 4.24 from the centre, inside both the box and the circles of
    // radius 5. The disabled and the inactive colliders are left out.
    EXPECT_THAT(Physics2D::OverlapPointAll({3, 3}), ElementsAre(a, Find<Collider2D>("Test/Hud")));
    EXPECT_THAT(Physics2D::OverlapPointAll({3, 3}, LayerMask::Of(0)), ElementsAre(a));
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, LayerMask::All(), Inactive::Include).size(), 4u);
    EXPECT_FALSE(Physics2D::OverlapPoint({5.1f, 0})) << "a box's right edge is inside, no more";

    const Ref<BoxCollider2D> added = SceneObject::Create("Late", top)->AddComponent<BoxCollider2D>();
    added->Owner().SetPosition({100, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({100, 0}), added);
    // The two radii bracket the near edge of a default-sized box centred at x 100: it is more than
    // 19 and at most 20 away from x 80.
    EXPECT_THAT(Physics2D::OverlapCircleAll({80, 0}, 20), ElementsAre(added));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({80, 0}, 19).empty());
}

TEST_F(Colliders, CircleOverlapsStopAtAHundred) {
    const Ref<SceneObject> top = LoadScene(R"({})");
    // The dots must outnumber kMostOverlaps, or the query would return them all without reaching
    // its limit.
    for (int i = 0; i < 120; ++i) SceneObject::Create("Dot", top)->AddComponent<CircleCollider2D>();
    EXPECT_EQ(Physics2D::OverlapCircleAll({}, 1).size(), size_t(Physics2D::kMostOverlaps));
}

TEST_F(Colliders, BoundsOverlapIsInclusiveAndLooksAtDepth) {
    LoadScene(R"({"children": {"Near": {"position": [0, 0, 0], "BoxCollider2D": {"Size": [10, 10]}},
      "Far": {"position": [0, 0, 50], "BoxCollider2D": {"Size": [10, 10]}}}})");
    const Ref<Collider2D> near = Find<Collider2D>("Test/Near");
    // The queried box only touches the corner at (5, 5), which is enough. Its z range holds 0 but
    // not 50, so Far is left out.
    EXPECT_THAT(Physics2D::OverlapBounds({{5, 5, -1}, {6, 6, 1}}), ElementsAre(near));
    EXPECT_EQ(Physics2D::OverlapBounds({{-100, -100, -100}, {100, 100, 100}}).size(), 2u);
    EXPECT_TRUE(near->WorldBounds().Intersects(Find<Collider2D>("Test/Far")->WorldBounds()) == false);
}

TEST_F(Colliders, RaysFindEveryColliderNearestFirst) {
    LoadScene(R"({"children": {"Back": {"position": [0, 0, 10], "BoxCollider2D": {"Size": [100, 100]}},
      "Front": {"position": [0, 0, -5], "CircleCollider2D": {"Radius": 20}},
      "Aside": {"position": [500, 0, 0], "BoxCollider2D": {"Size": [10, 10]}}}})");
    // The direction has length 2 on purpose: distances are still in world units, 95 from z -100 to
    // -5, not 47.5.
    const std::vector<RayHit2D> hits = Physics2D::RaycastAll({{10, 0, -100}, {0, 0, 2}});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, Find<Collider2D>("Test/Front"));
    EXPECT_EQ(hits[0].distance, 95);
    EXPECT_EQ(hits[1].point, Vec3(10, 0, 10));
    // Back is 110 away, so a limit of 100 leaves only Front.
    EXPECT_EQ(Physics2D::RaycastAll({{10, 0, -100}, {0, 0, 1}}, 100).size(), 1u);
    EXPECT_TRUE(Physics2D::RaycastAll({{10, 0, -100}, {0, 0, -1}}).empty());
}

TEST_F(Colliders, ARayMeetsAnObjectOnlyThroughItsOwnCollidersThatCount) {
    LoadScene(R"({"children": {"Back": {"position": [0, 0, 10], "BoxCollider2D": {"Size": [100, 100]}},
      "Front": {"position": [0, 0, -5], "CircleCollider2D": {"Radius": 20}},
      "Off": {"BoxCollider2D": {"Size": [100, 100], "enabled": false}}}})");
    const Ray through{{10, 0, -100}, {0, 0, 2}};
    EXPECT_TRUE(Physics2D::RayMeets(through, *Find("Test/Back"))) << "behind another collider";
    EXPECT_TRUE(Physics2D::RayMeets(through, *Find("Test/Front")));
    EXPECT_FALSE(Physics2D::RayMeets(through, *Find("Test/Off"))) << "a disabled collider";
    // This ray would still hit Back, which reaches x 50, but a hit on another object's collider
    // does not count for Front.
    EXPECT_FALSE(Physics2D::RayMeets({{30, 0, -100}, {0, 0, 1}}, *Find("Test/Front"))) << "beside the circle";
    EXPECT_FALSE(Physics2D::RayMeets({{10, 0, -100}, {0, 0, -1}}, *Find("Test/Back"))) << "pointing away";
}
