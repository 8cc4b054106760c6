/*
 * Checks how scene objects turn local position, angle and scale into a world pose and back, also
 * under a parent, after a change of parent and with a zero scale. The tests build small
 * hierarchies and compare them with fixed values, with a tolerance for points because float
 * trigonometry is not exact.
 */
#include "support/GameTest.h"

using namespace Engine;

namespace {

using Transforms = GameTest;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

} // namespace

TEST_F(Transforms, AnglesReadBackAsTheyWereSetFromZeroUpTo360) {
    Launch();
    const Ref<SceneObject> object = SceneObject::Create("Dial");
    // Angles wrap into 0 up to but not including 360: 725 loses two turns and reads 5, -90 gains
    // one and reads 270, while 359.9999 must not round up to a full turn.
    const std::pair<float, float> cases[] = {{0, 0},   {90, 90},   {-90, 270}, {360, 0}, {359.9999f, 359.9999f},
                                             {725, 5}, {-0.0f, 0}, {180, 180}};
    for (const auto& [set, read] : cases) {
        object->SetLocalAngle(set);
        EXPECT_EQ(object->LocalAngle(), read) << set;
    }
    EXPECT_EQ(object->LocalEulerAngles().x, 0);
}

TEST_F(Transforms, WorldAndLocalAgreeUnderTurnedScaledAndFlatParents) {
    Launch();
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    parent->SetLocalPosition({100, 50, 0});
    parent->SetLocalAngle(90);
    parent->SetLocalScale({2, 2, 1});
    const Ref<SceneObject> child = SceneObject::Create("Child", parent);
    child->SetLocalPosition({10, 0, 5});

    // (10, 0) doubles to (20, 0), turns by 90 degrees to (0, 20) and moves by (100, 50) to (100,
    // 70).
    EXPECT_THAT(child->Position(), IsNear(Vec3(100, 70, 5)));
    EXPECT_THAT(child->InverseTransformPoint(child->Position()), IsNear(Vec3(0)));
    EXPECT_NEAR(child->EulerAngles().z, 90, 1e-4);
    child->SetPosition({80, 50, 0});
    EXPECT_THAT(child->LocalPosition(), IsNear(Vec3(0, 10, 0)));

    // A flat scale hides the object and must not poison the way back.
    parent->SetLocalScale({0, 0, 0});
    EXPECT_THAT(child->Position(), IsNear(Vec3(100, 50, 0)));
    EXPECT_FALSE(std::isnan(child->InverseTransformPoint({5, 5, 5}).x));
    parent->SetLocalScale({2, 2, 1});
    EXPECT_THAT(child->Position(), IsNear(Vec3(80, 50, 0)));
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseOrTheLocalValuesAndSiblingIndicesClamp) {
    Launch();
    const Ref<SceneObject> from = SceneObject::Create("From");
    const Ref<SceneObject> to = SceneObject::Create("To");
    to->SetLocalPosition({300, 0, 0});
    to->SetLocalAngle(180);
    const Ref<SceneObject> item = SceneObject::Create("Item", from);
    item->SetLocalPosition({10, 20, 0});
    item->SetLocalAngle(30);

    // Keeps the world pose by default, so the local angle becomes 30 - 180 = -150, read as 210,
    // and the local position (290, -20), which the next call carries over unchanged.
    item->SetParent(to);
    EXPECT_THAT(item->Position(), IsNear(Vec3(10, 20, 0)));
    EXPECT_NEAR(item->EulerAngles().z, 30, 1e-3);
    EXPECT_NEAR(item->LocalAngle(), 210, 1e-3);
    item->SetParent(from, Keep::LocalPose);
    EXPECT_THAT(item->Position(), IsNear(Vec3(290, -20, 0)));

    const Ref<SceneObject> second = SceneObject::Create("Second", from);
    const Ref<SceneObject> third = SceneObject::Create("Third", from);
    // With three children the highest index is 2, so -5 ends at 0 and 100 at 2.
    third->SetSiblingIndex(-5);
    EXPECT_EQ(third->SiblingIndex(), 0);
    third->SetSiblingIndex(100);
    EXPECT_EQ(third->SiblingIndex(), 2);
    EXPECT_EQ(from->Child(0), item);
    EXPECT_EQ(from->Child(1), second);
    EXPECT_EQ(from->FindChild("Third"), third);
    EXPECT_EQ(third->Root(), from);

    ExpectError("cannot be put below itself");
    from->SetParent(third);
    EXPECT_FALSE(from->Parent());
}
