#include "play/StoryTest.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/Interface/advMapButton.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/Scenes/Scenes.h"
#include "_AddressableAssets/Common/GameplayMenu/qvGameplayMenu.h"
#include "_AddressableAssets/Common/GameplayMenu/qvHintDisplayActiveZones.h"
#include "_AddressableAssets/Part1/Gate/qvGateDollZoom.h"
#include <set>

using namespace Engine;
using namespace VX;
using QV1::qvGameplayMenu;

namespace {

/// The shipped gameplay menu over the test story's hall.
class EpisodeMenu : public StoryTest {
protected:
    static Ref<qvGameplayMenu> Menu() { return qvGameplayMenu::Instance(); }
    static bool Shown(const Ref<SceneObject>& object) { return object && object->IsActiveInHierarchy(); }
    static bool LampShown() { return Shown(Menu()->HintButtonSimple); }
    static bool DollShown() { return Shown(Menu()->HintButtonDoll); }
    static Ref<SceneObject> Expert() { return Menu()->Owner().FindChild("Expert"); }
};

TEST_F(EpisodeMenu, TheMapButtonShowsOnceTheMapIsFoundAndTakesThePlayerAcrossTheMap) {
    Enter("Sisters_Hall");
    ASSERT_TRUE(Menu());
    const Ref<SceneObject> map = Menu()->MapButton;
    EXPECT_FALSE(Shown(map)) << "no map found yet";

    // The developer's map cheat shows it at once, and only while it is on.
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    cheats->SetCheatOn(CheatsManager::MapCheat, true);
    EXPECT_TRUE(Shown(map));
    cheats->SetCheatOn(CheatsManager::MapCheat, false);
    EXPECT_FALSE(Shown(map));

    // The story finds the map: the button stays, across a relaunch, and the cheat no longer decides.
    Profile::SaveGlobalVar(qvGameplayMenu::MapFoundVar, true, false);
    Menu()->OnMapFinded();
    EXPECT_TRUE(Shown(map));
    RelaunchAndContinue();
    ASSERT_TRUE(Menu());
    EXPECT_TRUE(Shown(Menu()->MapButton));

    // The map explains its marks (the red wax too, short of Expert play); the place where the player stands
    // closes it.
    Tap(Menu()->MapButton);
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Map_Sisters"); }, 5));
    Step(3);
    EXPECT_TRUE(Shown(Find("Map_Sisters/Frame/Paper/Legend")));
    EXPECT_FALSE(Shown(Find("Map_Sisters/Frame/Paper/LegendExpert")));
    Tap("Map_Sisters/Places/Sisters_Hall");
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Map_Sisters"); }, 5));
    EXPECT_EQ(CurrentRoom(), "Sisters_Hall");
}

TEST_F(EpisodeMenu, TheDollFliesFromWhereSheWasFoundToReplaceTheLampForGood) {
    Enter("Sisters_Hall");
    ASSERT_TRUE(Menu());
    EXPECT_TRUE(LampShown());
    EXPECT_FALSE(DollShown());

    // In a replay the doll gives the hints even on a profile that never found her.
    GameManager::Instance()->SetIsSingleLevelMode(true);
    Menu()->UpdateHintButtonsState();
    EXPECT_TRUE(DollShown());
    EXPECT_FALSE(LampShown());
    GameManager::Instance()->SetIsSingleLevelMode(false);
    Menu()->UpdateHintButtonsState();
    EXPECT_TRUE(LampShown());

    QV1::qvGateDollZoom::OnDollFinded.Raise(Vec3(640, 360, 0));
    EXPECT_TRUE(Profile::LoadGlobalVar<bool>(qvGameplayMenu::DollFoundVar, false));
    Step();
    const auto flying = [] {
        int count = 0;
        for (const Ref<SceneObject>& child : Menu()->Owner().Children()) {
            if (child->IsActiveInHierarchy() && child->Name().starts_with("DollFlight")) ++count;
        }
        return count;
    };
    EXPECT_EQ(flying(), 1) << "the doll is on her way";
    EXPECT_TRUE(LampShown()) << "the lamp stays until she lands";
    StepSeconds(0.7);
    EXPECT_EQ(flying(), 0);
    EXPECT_TRUE(DollShown());
    EXPECT_FALSE(LampShown());

    RelaunchAndContinue();
    ASSERT_TRUE(Menu());
    EXPECT_TRUE(DollShown());
    EXPECT_FALSE(LampShown());
}

TEST_F(EpisodeMenu, TheExpertPlateShowsAtExpertOnlyAndNeverInAReplay) {
    Enter("Sisters_Hall");
    ASSERT_TRUE(Menu());
    const Ref<GameManager> game = GameManager::Instance();
    EXPECT_FALSE(Shown(Expert()));
    game->SetDifficulty(GameManager::GameDifficulty::Expert);
    EXPECT_TRUE(Shown(Expert()));
    game->SetIsSingleLevelMode(true);
    Adv::advGameplayMenuManager::OnMenuShowHandler.Raise(false);
    EXPECT_FALSE(Shown(Expert()));
    game->SetIsSingleLevelMode(false);
    game->SetDifficulty(GameManager::GameDifficulty::Casual);
    EXPECT_FALSE(Shown(Expert()));
}

TEST_F(EpisodeMenu, ALongTouchMarksForFiveSecondsTheZonesThatCanBeUsedNow) {
    Enter("Sisters_Hall");
    // Every room has its long-touch surface, with a mark for each cursor.
    SceneObject& level = GameManager::Instance()->GetCurrentLevel()->Owner();
    const Ref<RH1::qvHintDisplayActiveZones> marks = level.GetComponentInChildren<RH1::qvHintDisplayActiveZones>();
    ASSERT_TRUE(marks);
    const auto shown = [&marks] {
        std::multiset<std::string> names;
        for (const Ref<SceneObject>& icon : marks->ActiveZonesIcons) {
            if (icon) names.insert(icon->Name().substr(0, icon->Name().find('(')));
        }
        return names;
    };
    const auto longTouch = [this](Vec2 at) {
        InputInjection::FingerDown(0, at);
        StepSeconds(1);
        InputInjection::FingerUp(0, at);
        Step(2);
    };

    // The key can be taken and the desk looked at; the casket and the lamp want what the player lacks, and the
    // door is shut.
    longTouch({60, 560});
    EXPECT_EQ(shown(), (std::multiset<std::string>{"Icon_Take", "Icon_Zoom"}));
    StepSeconds(2);
    longTouch({60, 560}); // about three seconds in: five more from here
    StepSeconds(3.5);
    EXPECT_TRUE(marks->ActiveZonesVisible);
    StepSeconds(1.6);
    EXPECT_FALSE(marks->ActiveZonesVisible);
    EXPECT_TRUE(shown().empty());

    // Using a zone puts the marks away at once.
    longTouch({60, 560});
    ASSERT_TRUE(marks->ActiveZonesVisible);
    Tap("Sisters_Hall/Key");
    EXPECT_FALSE(marks->ActiveZonesVisible);
}

} // namespace
