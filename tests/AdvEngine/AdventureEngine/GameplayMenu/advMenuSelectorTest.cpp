/*
 * Follows a level's menu as a minigame or a hidden-object stage takes it over and hands it back.
 * The level's advMenuSelector shows the menu after loading; the minigame's selector or the
 * hidden-object observer then changes the mode of the menu, and the tests read the result from
 * that mode and from which parts are active. No game is played through: the tests call the
 * selector's handlers and the observer's methods themselves.
 */
#include "support/GameTest.h"
#include "support/GameplayMenuContent.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenu.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advMenuSelector.h"
#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"
#include "AdvEngine/Minigames/Base/MinigameMenuSelector.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"

using namespace Adv;
using Modes = advGameplayMenu::Modes;

namespace {

// Writes a menu whose parts are bare objects, so being active or not is all there is to check
// about them. It launches without a scene, since each test loads a level of its own.
class LevelMenus : public GameTest {
protected:
    void SetUp() override {
        // Bare observers stand in for minigames here: they have no lists and no win action.
        AllowErrors("MinigameObserver: Difficulties list is empty!");
        AllowErrors("MinigameAction == null! in scene");
        WriteResource("Interface/Nativeui/Hud.json", GameplayMenuContent::kHudRoot);
        // The Inventory field points at a child called Dock, so a test that asks for
        // Active("Dock") is asking about the inventory.
        WriteResource("Menus/AdventureMenu.json", R"({"advGameplayMenu": {"HintButton": "Hint", "SkipButton": "Skip",
            "MinigameInstruction": "Instruction", "MinigameDifficultyGroup": "Difficulty", "HOPanel": "HO",
            "Inventory": "Dock"}, "children": {"Hint": {}, "Skip": {}, "Instruction": {}, "Difficulty": {},
            "HO": {}, "Dock": {}}})");
        WriteResource("MenuComparer.json", GameplayMenuContent::Comparer("Hud", {"Menus/AdventureMenu"}));
        Launch();
    }

    // Fetches the menu anew at each call, so no test holds on to a panel that has been replaced
    // meanwhile.
    static Ref<advGameplayMenu> Shown() { return advGameplayMenuManager::Instance()->CurrentMenu(); }
    // Call it once a menu is up, and with the name of a child written in SetUp, as both lookups
    // are used straight away.
    static bool Active(std::string_view part) {
        return MenuComparer_v2::CurrentMenu()->FindChild(part)->IsActiveSelf();
    }
};

TEST_F(LevelMenus, ALevelShowsItsMenuThenAMinigameTakesOverUntilItsWin) {
    // The two difficulties are empty entries: their number is what decides about the difficulty
    // group, as the test with a single entry shows from the other side.
    LoadScene(R"({"RootObject": {}, "advMenuSelector": {"MenuName": "AdventureMenu"}, "children": {
        "Puzzle": {"MinigameObserver": {"Difficulties": [{}, {}]},
                   "MinigameMenuSelector": {"MenuName": "MinigameMenu"}}}})",
              "Gate_Yard");
    Step();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->CurrentMode, Modes::Adventure);
    EXPECT_TRUE(Active("Hint"));
    EXPECT_TRUE(Active("Dock"));

    const Ref<Minigames::MinigameObserver> observer = Find<Minigames::MinigameObserver>("Gate_Yard/Puzzle");
    // Both flags are set by hand before the handler is called, which puts the observer in the
    // state of a running game that can be won.
    observer->IsGameActivated = true;
    observer->IsGameActivatedAndCanWin = true;
    Find<Minigames::MinigameMenuSelector>("Gate_Yard/Puzzle")->MyObserver_OnMinigameActivatedAndCanWin(observer);
    EXPECT_EQ(Shown()->CurrentMode, Modes::Minigames);
    EXPECT_TRUE(Active("Skip"));
    EXPECT_TRUE(Active("Difficulty")) << "two difficulties to choose from";
    EXPECT_FALSE(Active("Hint"));
    // The level's own selector notes that a minigame holds the menu. The note has to go again at
    // the win, or the level would go on counting its menu as taken.
    EXPECT_TRUE(Find<advMenuSelector>("Gate_Yard")->bMinigameMenuSelected);

    Find<Minigames::MinigameMenuSelector>("Gate_Yard/Puzzle")->MyObserver_OnBeforeMinigameWin(observer);
    EXPECT_EQ(Shown()->CurrentMode, Modes::Adventure);
    EXPECT_FALSE(Find<advMenuSelector>("Gate_Yard")->bMinigameMenuSelected);
    EXPECT_FALSE(Active("Skip"));
    EXPECT_TRUE(Active("Difficulty")) << "only the minigame mode switches the difficulty group";
}

// A second minigame that keeps the menu is shown in the minigames' own tests, with real actions.
TEST_F(LevelMenus, AMinigameOfOneDifficultyHidesTheGroup) {
    LoadScene(R"({"RootObject": {}, "advMenuSelector": {"MenuName": "AdventureMenu"}, "children": {
        "First": {"MinigameObserver": {"Difficulties": [{}]}, "MinigameMenuSelector": {"MenuName": "MinigameMenu"}}}})",
              "Gate_Well");
    Step();
    const Ref<Minigames::MinigameObserver> first = Find<Minigames::MinigameObserver>("Gate_Well/First");
    first->IsGameActivated = true;
    first->IsGameActivatedAndCanWin = true;
    Find<Minigames::MinigameMenuSelector>("Gate_Well/First")->MyObserver_OnMinigameActivatedAndCanWin(first);
    EXPECT_EQ(Shown()->CurrentMode, Modes::Minigames);
    // With one difficulty there is nothing to choose from. The minigame mode is what turns the
    // group off here, as the adventure mode does not touch it.
    EXPECT_FALSE(Active("Difficulty"));
}

TEST_F(LevelMenus, AHiddenObjectSceneShowsItsListWithoutTheInventory) {
    LoadScene(R"({"RootObject": {}, "advMenuSelector": {"MenuName": "AdventureMenu"}, "children": {
        "Search": {"advHOObserver": {}}}})",
              "Sisters_Pantry");
    Step();
    const Ref<advHOObserver> observer = Find<advHOObserver>("Sisters_Pantry/Search");
    // Switched on by hand first, so that the last check on it can tell a group left alone from one
    // that was hidden.
    MenuComparer_v2::CurrentMenu()->FindChild("Difficulty")->SetActive(true);
    // ShowHOMenu is a routine that waits before it switches the menu. The mode is therefore read
    // twice, once right after the start, still Adventure, and once after a frame, when it is HO.
    observer->StartRoutine(observer->ShowHOMenu());
    EXPECT_EQ(Shown()->CurrentMode, Modes::Adventure) << "the list comes a frame later";
    Step();
    EXPECT_EQ(Shown()->CurrentMode, Modes::HO);
    EXPECT_TRUE(Active("HO"));
    EXPECT_FALSE(Active("Dock"));
    EXPECT_TRUE(Active("Difficulty")) << "the hidden-object mode leaves the difficulty group alone";
    // Unlike ShowHOMenu this takes effect within the call, so the checks follow without a Step.
    observer->ShowAdventureMenu();
    EXPECT_EQ(Shown()->CurrentMode, Modes::Adventure);
    EXPECT_TRUE(Active("Dock"));
    EXPECT_FALSE(Active("HO"));
}

} // namespace
