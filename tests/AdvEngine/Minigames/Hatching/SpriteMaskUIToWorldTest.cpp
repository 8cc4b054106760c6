/*
 * Checks that a mask placed on an interface scene is copied into the level loaded last, and that
 * the original is switched off while the copy stands in for it. The fixture loads only the
 * interface; each test then loads its levels and steps before it reads the copy through Target.
 */
#include "support/GameTest.h"

#include "AdvEngine/Minigames/Hatching/SpriteMaskUIToWorld.h"
#include "Engine/Graphics/SpriteRenderer.h"

using namespace Engine;

namespace {

class MirroredMask : public GameTest {
protected:
    void SetUp() override {
        Launch();
        hud = LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "layer": "HUD", "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {"Size": 360, "CullingMask": ["HUD"], "Depth": 2}},
            "Mask": {"position": [300, 200], "SpriteMaskUIToWorld": {"Source": "Source"},
                     "children": {"Source": {"SpriteMask": {}}}}}})",
                        "Hatch");
    }
    Ref<SpriteMaskUIToWorld> Mask() { return Find<SpriteMaskUIToWorld>("Hatch/Mask"); }

    Ref<SceneObject> hud;
};

TEST_F(MirroredMask, WithoutALevelTheMaskStaysOnTheInterface) {
    Step();
    EXPECT_FALSE(Mask()->Target);
    EXPECT_TRUE(Find("Hatch/Mask/Source")->IsActiveSelf());
}

TEST_F(MirroredMask, TheCopyFollowsTheLatestLevel) {
    LoadScene(R"({"RootObject": {}, "children": {
        "Camera": {"position": [640, 360, -10], "Camera": {"Size": 360, "CullingMask": ["Default"]}}}})",
              "Gate_Yard");
    Step();
    ASSERT_TRUE(Mask()->Target);
    EXPECT_TRUE(Mask()->Target->Owner().IsWithin(Find("Gate_Yard")));
    EXPECT_FALSE(Find("Hatch/Mask/Source")->IsActiveSelf());
    // Both cameras stand at (640, 360) with size 360, so the interface point (300, 200) is the
    // same point in the level.
    EXPECT_EQ(Mask()->Target->Owner().Position(), Vec3(300, 200, 0));

    LoadScene(R"({"RootObject": {}})", "Gate_Well");
    Step();
    ASSERT_TRUE(Mask()->Target);
    EXPECT_TRUE(Mask()->Target->Owner().IsWithin(Find("Gate_Well")));
    // Inactive objects are searched too, so a copy merely switched off in the old level would fail
    // here.
    EXPECT_EQ(Find("Gate_Yard")->GetComponentsInChildren<SpriteMask>(Inactive::Include).size(), 0u);
}

} // namespace
