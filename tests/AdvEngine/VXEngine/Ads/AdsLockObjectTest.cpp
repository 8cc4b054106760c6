/*
 * Loads a button with an ads gate and checks at three difficulties that, with ads off, the gate
 * reports no ads, leaves the click alone and shows the free look.
 */
#include "../Application/GameManagerFixture.h"

#include "AdvEngine/VXEngine/Ads/AdsLockObject.h"

using namespace VX;

namespace {

using AdsLock = GameManagerFixture;

TEST_F(AdsLock, WithAdsOffTheGateNeverLocksNorTakesAClickAtAnyDifficulty) {
    Start();
    // Free starts inactive, so finding it active later proves that the gate switched it on.
    const Ref<SceneObject> button = LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "children": {
        "Skip": {"AdsLockObject": {"ObjectType": "Skip", "AdsVisible": "Locked", "AdsNotVisible": "Free"},
                 "children": {"Locked": {}, "Free": {"active": false}}}}})",
                                              "Menu")
                                        ->FindChild("Skip");
    const Ref<AdsLockObject> gate = button->GetComponent<AdsLockObject>();
    for (GameManager::GameDifficulty difficulty :
         {GameManager::GameDifficulty::Casual, GameManager::GameDifficulty::Hard,
          GameManager::GameDifficulty::Expert}) {
        // The difficulty changes under a live gate and no frame is stepped before the checks.
        game->SetDifficulty(difficulty);
        EXPECT_FALSE(gate->IsAdsEnabled());
        EXPECT_FALSE(gate->OnClick());
        EXPECT_FALSE(button->FindChild("Locked")->IsActiveSelf());
        EXPECT_TRUE(button->FindChild("Free")->IsActiveSelf());
    }
}

} // namespace
