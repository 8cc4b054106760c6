/*
 * Drives advGameplayMenuManager with two small menus and checks what it shows, what it remembers
 * for a level and which events it raises. The fixture writes the resources, launches, loads the
 * comparer and opens a level; the tests then go mostly through Show and read the outcome from the
 * manager, from MenuComparer_v2::CurrentMenu() and from counters hung on the static events.
 * AdventureMenu carries the gameplay menu component and MapMenu does not, which separates a panel
 * that can switch modes from one that cannot.
 */
#include "support/GameTest.h"
#include "support/GameplayMenuContent.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenu.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Canvas.h"

using namespace Adv;

namespace {

using Mode = advGameplayMenuManager::MenuMode;

// Keeps its own reference to the comparer beside the manager's, so a test can still ask after that
// object once the manager has let go of it.
class GameplayMenus : public GameTest {
protected:
    void SetUp() override {
        WriteResource("Interface/Nativeui/Hud.json", GameplayMenuContent::kHudRoot);
        // The component's fields name children of the panel, and the tests look the same children
        // up by name to see which are active.
        WriteResource("Menus/AdventureMenu.json", R"({"advGameplayMenu": {"HintButton": "Hint", "SkipButton": "Skip",
            "HOPanel": "HO", "Inventory": "Strip"}, "children": {"Hint": {}, "Skip": {}, "HO": {}, "Strip": {}}})");
        WriteResource("Menus/MapMenu.json", R"({"children": {"Close": {}}})");
        WriteResource("MenuComparer.json",
                      GameplayMenuContent::Comparer("Hud", {"Menus/AdventureMenu", "Menus/MapMenu"}));
        Launch();
        menus = advGameplayMenuManager::Instance();
        // Has to come before the next line, which copies the manager's comparer; tests that call
        // the comparer directly depend on that copy.
        menus->LoadComparerMenu();
        comparer = menus->mMenuComparer;
        level = LoadScene(R"({"RootObject": {}})", "Gate_Yard")->GetComponent<VX::RootObject>();
    }

    // Fixes what the tests do not vary: the fixture's level, no forced reload and no request to
    // hide the inventory. Differences between two calls come from the name, the mode and the
    // visibility alone.
    void Show(const std::string& name, Mode mode, bool visible = true) {
        menus->ShowGameplayMenu(name, level, /*forceReload=*/false, visible, nullptr, /*bHideInventory=*/false, mode);
    }

    Ref<MenuComparer_v2> comparer;
    Ref<advGameplayMenuManager> menus;
    Ref<VX::RootObject> level;
};

TEST_F(GameplayMenus, ALevelShowsItsMenuAndIsRemembered) {
    ASSERT_TRUE(comparer);
    ASSERT_TRUE(menus->GetGameplayMenuRoot());
    std::vector<bool> reloads;
    // Keeps one entry for each show, so the final check covers the order as well as the number:
    // true for the fresh panel, false for the refresh.
    advGameplayMenuManager::OnMenuShowHandler.Add([&](bool reloaded) { reloads.push_back(reloaded); });
    Show("AdventureMenu", Mode::Adventure);
    const Ref<SceneObject> shown = MenuComparer_v2::CurrentMenu();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->IsWithin(menus->GetGameplayMenuRoot()));
    EXPECT_TRUE(shown->FindChild("Hint")->IsActiveSelf());
    EXPECT_FALSE(shown->FindChild("Skip")->IsActiveSelf());
    // The same menu again is only refreshed; the minigame menu is the same panel.
    Show("MinigameMenu", Mode::Minigame);
    EXPECT_EQ(MenuComparer_v2::CurrentMenu(), shown);
    EXPECT_TRUE(shown->FindChild("Skip")->IsActiveSelf());
    EXPECT_FALSE(shown->FindChild("Hint")->IsActiveSelf());
    EXPECT_THAT(reloads, testing::ElementsAre(true, false));
    ASSERT_TRUE(menus->GetLevelMenu(level));
    // The record still carries the name the panel was first shown under, although MinigameMenu was
    // asked for last; its mode does follow the second call.
    EXPECT_EQ(menus->GetLevelMenu(level)->MenuName, "AdventureMenu");
    EXPECT_EQ(menus->GetLevelMenu(level)->mode, Mode::Minigame);
    EXPECT_FALSE(menus->GetLevelMenu(nullptr));
}

TEST_F(GameplayMenus, ModeChangesAreAnnouncedOnlyWhenTheModeChanges) {
    int changes = 0;
    int unloads = 0;
    advGameplayMenuManager::OnBeforeModeChange.Add([&] { ++changes; });
    advGameplayMenuManager::OnBeforeMenuUnload.Add([&] { ++unloads; });
    // The mode count runs like this: a fresh panel in HO gives 0, HO again still 0, HO to
    // Adventure 1. MapMenu then leaves it at 1, because a replaced panel counts as an unload and
    // not as a mode change.
    Show("AdventureMenu", Mode::HO);
    EXPECT_EQ(changes, 0) << "a fresh panel raises nothing";
    Show("AdventureMenu", Mode::HO);
    EXPECT_EQ(changes, 0);
    Show("AdventureMenu", Mode::Adventure);
    EXPECT_EQ(changes, 1);
    Show("MapMenu", Mode::HO);
    // One unload in the whole test: the first panel replaced nothing, the repeated shows kept it,
    // and MapMenu takes its place.
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(changes, 1);
    // A panel without the gameplay menu component cannot switch modes or the inventory.
    ExpectError("SetHOMode: CurrentGameplayMenu == null!");
    ExpectError("SetInventoryVisible: CurrentGameplayMenu == null!");
}

TEST_F(GameplayMenus, AHiddenShowStillAppliesModeAndRecord) {
    // The root is hidden beforehand, so the check below can tell that a show with visible=false
    // does not bring it back.
    menus->SetMenuVisible(false);
    int shows = 0;
    advGameplayMenuManager::OnMenuShowHandler.Add([&](bool) { ++shows; });
    Show("AdventureMenu", Mode::HO, /*visible=*/false);
    EXPECT_EQ(shows, 0);
    EXPECT_FALSE(menus->GetGameplayMenuRoot()->IsActiveSelf());
    // The panel is built even though it is not shown: a call that skipped the loading would leave
    // no current menu to read the mode from.
    EXPECT_EQ(menus->CurrentMenu()->CurrentMode, advGameplayMenu::Modes::HO);
    EXPECT_TRUE(menus->GetLevelMenu(level));
}

TEST_F(GameplayMenus, HidingRaisesOnlyWhenTheStateChangesButByCameraAlways) {
    int changes = 0;
    advGameplayMenuManager::OnBeforeVisibleChanged.Add([&](bool) { ++changes; });
    // The root starts out visible, so this call changes nothing. The first false after it counts
    // once and the second not at all, which makes 1.
    menus->SetMenuVisible(true);
    menus->SetMenuVisible(false);
    menus->SetMenuVisible(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(menus->GetGameplayMenuRoot()->IsActiveSelf());
    // Brings the count to 2. The three SetMenuVisible2 calls below add one each, the repeated true
    // included, and so reach 5.
    menus->SetMenuVisible(true);
    const Ref<Camera> camera = menus->GetGameplayMenuRoot()->GetComponentInChildren<Camera>();
    // This call switches off the camera and the canvas under the root, where SetMenuVisible
    // deactivates the root object itself.
    menus->SetMenuVisible2(false);
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_FALSE(menus->GetGameplayMenuRoot()->GetComponentInChildren<UI::Canvas>()->IsEnabled())
        << "the canvas would otherwise go on drawing over the screen";
    menus->SetMenuVisible2(true);
    menus->SetMenuVisible2(true);
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(changes, 5);
}

TEST_F(GameplayMenus, TheHideInterfaceCheatScalesTheHudAway) {
    Step();
    Show("AdventureMenu", Mode::Adventure);
    VX::CheatsManager::OnCheat.Raise("qxjzv", true);
    EXPECT_EQ(menus->GetGameplayMenuRoot()->LocalScale(), Vec3(0, 0, 0));
    // Scale and visibility are separate states, so showing the menu while the cheat is on must not
    // bring the HUD back.
    menus->SetMenuVisible(true);
    EXPECT_EQ(menus->GetGameplayMenuRoot()->LocalScale(), Vec3(0, 0, 0));
    // A different cheat goes off in between; the scale is back at 1 once the cheat that zeroed it
    // is off too.
    VX::CheatsManager::OnCheat.Raise("debug", false);
    VX::CheatsManager::OnCheat.Raise("qxjzv", false);
    EXPECT_EQ(menus->GetGameplayMenuRoot()->LocalScale(), Vec3(1, 1, 1));
}

TEST_F(GameplayMenus, AClosedLevelForgetsItsMenuAndAResetForgetsAll) {
    Step();
    Show("AdventureMenu", Mode::Adventure);
    // The event is raised by hand instead of closing the scene, so the loss of the record is the
    // work of whoever listens to it.
    VX::GameManager::OnLevelDeactivated.Raise(level, false);
    EXPECT_FALSE(menus->GetLevelMenu(level));
    Show("MapMenu", Mode::Adventure);
    menus->ResetMenuComparer();
    EXPECT_FALSE(menus->mMenuComparer);
    EXPECT_FALSE(menus->CurrentMenuName().has_value());
    EXPECT_FALSE(menus->GetLevelMenu(level));
    // After a frame the comparer object itself is gone, and the fixture's reference to it reads as
    // empty although nobody assigned to it.
    Step();
    EXPECT_FALSE(comparer);
    // The next menu brings the comparer back.
    Show("AdventureMenu", Mode::Adventure);
    EXPECT_TRUE(menus->mMenuComparer);
    ExpectError("CurrentGameplayMenu == null!", 2);
}

TEST_F(GameplayMenus, AnUnknownMenuKeepsTheShownPanel) {
    Show("AdventureMenu", Mode::Adventure);
    const Ref<SceneObject> shown = MenuComparer_v2::CurrentMenu();
    // Goes to the comparer directly, past the manager, whose Show would merely refresh a panel
    // that is already up.
    comparer->LoadPanel("Lantern");
    EXPECT_EQ(MenuComparer_v2::CurrentMenu(), shown);
    ExpectError("MenuComparer LoadPanel cant find menu Lantern");
    // The same name again is a fresh copy.
    comparer->LoadPanel("AdventureMenu");
    // The replaced copy is looked at after a frame. By then `shown` reads as empty, while
    // CurrentMenu() gives the new panel of the same name.
    Step();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(MenuComparer_v2::CurrentMenu());
}

} // namespace
