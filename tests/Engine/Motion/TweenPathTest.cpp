/*
 * Samples straight and curved paths by fraction and compares the points with hand-worked
 * positions. Scenes loaded from JSON supply the paths. The tests then move a parent or replace the
 * points, and sample again to see that the answers follow.
 */
#include "support/GameTest.h"

#include "Engine/Motion/TweenPath.h"

using namespace Engine;

using TweenPaths = GameTest;

TEST_F(TweenPaths, FractionsGoByDistanceAndAreClamped) {
    const Ref<SceneObject> top = LoadScene(R"({"position": [1000, 0], "children": {
      "Line": {"TweenPath": {"Points": [[0, 0], [100, 0], [100, 50]]}},
      "Held": {"TweenPath": {"Points": [[0, 0], [100, 0], [100, 50]], "Local": true}}}})");
    const Ref<TweenPath> line = Find<TweenPath>("Test/Line");
    // Loading alone does not initialize a path; the PointAt calls below do.
    EXPECT_FALSE(line->IsInitialized());
    // The legs are 100 and 50 long, so 0.8 means 120 units: the whole first leg and 20 up the
    // second. Fractions outside 0 to 1 give the end points.
    const std::pair<float, Vec3> cases[] = {{0, {0, 0, 0}},    {0.5f, {75, 0, 0}},   {0.8f, {100, 20, 0}},
                                            {1, {100, 50, 0}}, {1.5f, {100, 50, 0}}, {-2, {0, 0, 0}}};
    for (const auto& [fraction, point] : cases) EXPECT_TRUE(NearlyEqual(line->PointAt(fraction), point)) << fraction;
    EXPECT_TRUE(line->IsInitialized());
    EXPECT_FLOAT_EQ(line->Length(), 150);
    EXPECT_EQ(line->WorldPointAt(0.5f), line->PointAt(0.5f));

    // Local points are offset by the object's place: 75 + 1000 here, and 50 + 10 in y after the
    // parent moves.
    const Ref<TweenPath> held = Find<TweenPath>("Test/Held");
    EXPECT_TRUE(NearlyEqual(held->WorldPointAt(0.5f), Vec3(1075, 0, 0)));
    top->SetPosition({0, 10, 0});
    EXPECT_TRUE(NearlyEqual(held->WorldPointAt(1), Vec3(100, 60, 0)));
}

TEST_F(TweenPaths, CurvesPassThroughTheirPointsEvenlyByLength) {
    const Ref<TweenPath> arc = LoadScene(R"({"TweenPath": {"Curved": true, "Points": [[0, 0], [100, 100], [200, 0]]}})")
                                   ->GetComponent<TweenPath>();
    EXPECT_TRUE(NearlyEqual(arc->PointAt(0), Vec3(0, 0, 0)));
    EXPECT_NEAR(glm::distance(arc->PointAt(0.5f), Vec3(100, 100, 0)), 0, 0.5f);
    EXPECT_TRUE(NearlyEqual(arc->PointAt(1), Vec3(200, 0, 0)));
    // A bent curve must be longer than the two straight chords between its points.
    EXPECT_GT(arc->Length(), 2 * std::sqrt(2.0f) * 100);

    // Equal steps of fraction cover about equal distances.
    float shortest = 1e9f, longest = 0;
    for (int i = 0; i < 122; ++i) {
        const float step = glm::distance(arc->PointAt(i / 122.0f), arc->PointAt((i + 1) / 122.0f));
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    EXPECT_LT(longest / shortest, 1.05f);

    // New points replace the earlier measurements too: the middle is now 5, not a point of the old
    // arc.
    arc->SetPoints({{0, 0, 0}, {10, 0, 0}});
    EXPECT_TRUE(NearlyEqual(arc->PointAt(0.5f), Vec3(5, 0, 0)));
}
