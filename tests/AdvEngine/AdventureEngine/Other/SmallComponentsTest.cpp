/*
 * Checks three small scene components through their visible effects: an object switched off or
 * kept by its platform flag, a replay mode ended by a scene load, and a light that follows the
 * pointer. The tests share no state beyond the game that the fixture starts before each of them.
 */
#include "../../VXEngine/Application/GameManagerFixture.h"
#include "support/InputDriver.h"

#include "AdvEngine/AdventureEngine/Other/MobileObject.h"
#include "AdvEngine/AdventureEngine/Other/advFonarik.h"
#include "Engine/Graphics/Camera.h"

using namespace Adv;

namespace {

class SmallComponentsTest : public GameManagerFixture {
protected:
    void SetUp() override { Start(); }
};

TEST_F(SmallComponentsTest, AMobileObjectKeepsItsObjectOnlyWhereItBelongs) {
    LoadScene(R"({"RootObject": {}, "children": {
        "Elsewhere": {"MobileObject": {"isMobileObject": false}},
        "Here": {"MobileObject": {}}}})");
    Step();
    EXPECT_FALSE(Find("Test/Elsewhere")->IsActiveSelf());
    EXPECT_TRUE(Find("Test/Here")->IsActiveSelf());
    // Switched off by hand first, so the call has something to undo: SetState also turns an object
    // on and doesn't just hide the ones that don't belong.
    Find("Test/Here")->SetActive(false);
    Find<MobileObject>("Test/Here")->SetState();
    EXPECT_TRUE(Find("Test/Here")->IsActiveSelf());
}

TEST_F(SmallComponentsTest, AReplayEndsWhenASceneWithAModeChangerLoads) {
    // The mode and its scene list are both filled before the load, because the component has to
    // clear the two together.
    game->SetIsSingleLevelMode(true);
    game->ScenesInSingleLevelMode = {"Hall"};
    LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "SingleLevelModeChanger": {}})", "Gallery");
    EXPECT_FALSE(game->IsSingleLevelMode());
    EXPECT_TRUE(game->ScenesInSingleLevelMode.empty());
}

TEST_F(SmallComponentsTest, AFlashlightFollowsThePointer) {
    LoadScene(R"({"RootObject": {}, "children": {
        "Camera": {"Camera": {}},
        "Light": {"position": [5, 5, 3], "advFonarik": {"MyCamera": "../Camera"}}}})");
    InputDriver input([this] { Step(); });
    input.Click({400, 300});
    // A second click elsewhere shows that the light keeps following and doesn't stay at the first
    // point.
    input.Click({410, 320});
    const Engine::Vec3 light = Find("Test/Light")->Position();
    const Engine::Vec3 pointer = Find<Engine::Camera>("Test/Camera")->ScreenToWorld({410, 320, 0});
    EXPECT_NEAR(light.x, pointer.x, 0.01);
    EXPECT_NEAR(light.y, pointer.y, 0.01);
    // The light started at depth 3; following the pointer also puts it at depth 0.
    EXPECT_EQ(light.z, 0);
}

TEST_F(SmallComponentsTest, AFlashlightWithNoCameraStaysAndSaysSoEachFrame) {
    AllowErrors("advFonarik Lost: camera not founded! ");
    LoadScene(R"({"RootObject": {}, "children": {"Lost": {"position": [7, 7], "advFonarik": {}}}})");
    Step(3);
    EXPECT_EQ(Find("Test/Lost")->Position2D(), Engine::Vec2(7, 7));
    // Three frames give at least three messages, so the error is repeated and not reported once.
    EXPECT_GE(CountLogged("advFonarik Lost: camera not founded! "), 3);
}

} // namespace
