/*
 * Follows the hint effect's flying pointers, bursts and back arrow from launch to removal. The
 * first test starts a hint by clicking the doll, the others call OnHint() directly with a target
 * and, where wanted, an item. `EffectsIsRunning` shows what is alive at a chosen moment, and an
 * effect's parent tells which scene it is heading for. The times rest on a flight of about one
 * second and on the 0.4 s burst and 0.3 s arrow of the fixture's resources.
 */
#include "HintFixture.h"

#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"

using namespace Adv;

namespace {

using HintEffectTest = HintFixture;

TEST_F(HintEffectTest, ThePointerFliesToTheTargetBurstsThereAndEnds) {
    Play();
    const Ref<advHintEffect> effect = Find<advHintEffect>("Hud/HintEffect");
    input.Click(Doll);
    ASSERT_THAT(answers, testing::ElementsAre("TakeCoin"));
    Step();
    ASSERT_EQ(effect->EffectsIsRunning.size(), 1u) << "the flight starts in the next frame";
    // Kept as a reference to test later: it turns false once the effect is destroyed, even though
    // another effect then takes index 0.
    const Ref<vxEffect> pointer = effect->EffectsIsRunning[0];
    EXPECT_EQ(pointer->Owner().Parent(), Find("Hall")) << "beside the target, in its scene";

    // Just after the one-second flight and well inside the burst's 0.4 s; the next wait of 0.6 s
    // outlasts the burst.
    StepSeconds(1.05);
    const Vec3 target = ClickableObject::GetHintPosition(Find("Hall/TakeCoin"));
    EXPECT_FALSE(pointer) << "the pointer ends on arrival";
    ASSERT_EQ(effect->EffectsIsRunning.size(), 1u) << "and the burst shows";
    const Ref<vxEffect> burst = effect->EffectsIsRunning[0];
    EXPECT_NEAR(burst->Owner().Position().x, target.x, 1);
    EXPECT_NEAR(burst->Owner().Position().y, target.y, 1);
    StepSeconds(0.6);
    EXPECT_TRUE(effect->EffectsIsRunning.empty());
    EXPECT_FALSE(burst);
}

TEST_F(HintEffectTest, WithAnItemThePointerVisitsItFirstAndTwoPointersFlyWhenNotInSeries) {
    Play();
    // The item gets a scene of its own, so the pointer's parent reveals whether it flies to the
    // item or to the target.
    LoadScene(R"({"children": {"Camera": {"position": [640, 360, -10], "Camera": {}},
        "Key": {"position": [100, 100], "ClickableObject": {}, "BoxCollider2D": {"Size": [40, 40]}}}})",
              "Shelf");
    const Ref<advHintEffect> effect = Find<advHintEffect>("Hud/HintEffect");
    // Named `gate`, but it is the coin's zone in the hall.
    const Ref<SceneObject> gate = Find("Hall/TakeCoin");
    const Ref<SceneObject> key = Find("Shelf/Key");

    effect->OnHint(gate, key, false);
    Step();
    ASSERT_EQ(effect->EffectsIsRunning.size(), 1u);
    EXPECT_EQ(effect->EffectsIsRunning[0]->Owner().Parent(), Find("Shelf")) << "the item first";
    StepSeconds(1.05);
    ASSERT_EQ(effect->EffectsIsRunning.size(), 2u) << "the burst at the item and the pointer on to the target";
    EXPECT_EQ(effect->EffectsIsRunning[1]->Owner().Parent(), Find("Hall"));
    // Covers the second flight of about 1 s and the 0.4 s burst after it, 1.4 s in all.
    StepSeconds(1.6);
    EXPECT_TRUE(effect->EffectsIsRunning.empty());

    effect->InSeries = false;
    effect->OnHint(gate, key, false);
    Step();
    EXPECT_EQ(effect->EffectsIsRunning.size(), 2u) << "one to each, at once";
    // Switching the effect off takes its pointers and bursts with it.
    effect->SetEnabled(false);
    // The list is empty at once; the objects themselves are looked for after a further frame.
    EXPECT_TRUE(effect->EffectsIsRunning.empty());
    Step();
    EXPECT_EQ(Find("Hall")->FindChild("Pointer"), nullptr);
}

TEST_F(HintEffectTest, AHintThroughABackZoneGoesToTheBackButtonAndShowsTheArrowAtTheZone) {
    Play();
    // The Back cursor marks the zone as a way back. Zone, button and the provider's answer lie far
    // apart, at x = 300, 1200 and 10, so a position tells which of them was used.
    LoadScene(R"({"children": {"Camera": {"position": [640, 360, -10], "Camera": {}},
        "Out": {"position": [300, 200], "ClickableObject": {"Cursor": "Input/Cursors#Back"},
                "BoxCollider2D": {"Size": [80, 80]}},
        "BackButton": {"position": [1200, 60]}}})",
              "Closet");
    const Ref<advHintEffect> effect = Find<advHintEffect>("Hud/HintEffect");
    advHintEffect::SetOnMoveBackTarget(Find("Closet/BackButton"));
    Vec3 asked{};
    // The provider receives the zone's position and may replace it; returning true makes the arrow
    // appear at the new place.
    advHintEffect::SetBackDelegate([&asked](Ref<SceneObject>, Vec3& position) {
        asked = position;
        position = Vec3{10, 20, 0};
        return true;
    });

    effect->OnHint(Find("Closet/Out"), nullptr, false);
    EXPECT_TRUE(effect->bMoveBack);
    StepSeconds(1.2);
    ASSERT_EQ(effect->EffectsIsRunning.size(), 1u);
    EXPECT_NEAR(effect->EffectsIsRunning[0]->Owner().Position().x, 1200, 1) << "the burst at the back button";
    // Now 1.7 s after the hint. An arrow that lives 0.3 s and is still here began no sooner than
    // 1.4 s, so it follows the burst and doesn't accompany it.
    StepSeconds(0.5);
    const Ref<SceneObject> arrow = Find("Closet/Out/BackArrow");
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(asked.x, 300, 1) << "the provider got the zone's centre";
    EXPECT_NEAR(arrow->Position().x, 10, 0.01);
    StepSeconds(0.5);
    EXPECT_FALSE(Find("Closet/Out/BackArrow")) << "gone once its animation ended";
    // Both setters are static and outlive the test, and the delegate refers to the local `asked`,
    // so they are reset before it goes out of scope.
    advHintEffect::SetOnMoveBackTarget(nullptr);
    advHintEffect::SetBackDelegate({});
}

} // namespace
