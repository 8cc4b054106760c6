#include "AdvEngine/Minigames/WellRoom.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenu.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advMenuSelector.h"
#include "AdvEngine/AdventureEngine/HO/advAdventureParams.h"
#include "AdvEngine/Minigames/AHO/AHOController.h"
#include "AdvEngine/Minigames/Actions/ActionsController.h"
#include "AdvEngine/Minigames/Base/MinigameMenuSelector.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"

using namespace Minigames;
using Modes = advGameplayMenu::Modes;

namespace {

class MinigameMenus : public WellRoom {
protected:
    static Modes Mode() { return advGameplayMenuManager::Instance()->CurrentMenu()->CurrentMode; }
    static bool LevelStandsBack() { return Find<advMenuSelector>("Gate_Well")->bMinigameMenuSelected; }

    /// The left lever, and a second minigame "Bucket" of `controller` that the right lever solves.
    void OpenWithSecond(std::string_view controller) {
        Open(R"("../Levers:ActionsController")",
             fmt::format(R"(, "Levers": {{"ActionsController": {{"ActionsToExecute": ["Left:advActionMB"]}},
                                          "children": {{{}}}}},
                "Bucket": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": ["../Pail:{}"]}}],
                                                  "MinigameAction": "../Win2"}}}},
                "Win2": {{"advActionMB": {{"Action": "Actions#Win2", "ManualExecute": true}}}},
                "Pail": {{"{}": {{{}}}, "children": {{{}}}}})",
                         Zone("Left", kLeft), controller, controller,
                         controller == "AHOController" ? R"("FinishAction": "Right")"
                                                       : R"("ActionsToExecute": ["Right:advActionMB"])",
                         Zone("Right", kRight)),
             "", R"(, "MinigameMenuSelector": {"MenuName": "MinigameMenu"})");
    }
};

TEST_F(MinigameMenus, TheMinigamesMenuShowsWhileItRunsAndTheLevelsComesBackAtItsWin) {
    Open(R"("../Levers:ActionsController")",
         fmt::format(R"(, "Levers": {{"ActionsController": {{"ActionsToExecute": ["Left:advActionMB"]}},
                                      "children": {{{}}}}})",
                     Zone("Left", kLeft)),
         "", R"(, "MinigameMenuSelector": {"MenuName": "MinigameMenu"})");
    EXPECT_EQ(Mode(), Modes::Minigames);
    EXPECT_TRUE(LevelStandsBack());
    EXPECT_TRUE(MenuComparer_v2::CurrentMenu()->FindChild("Skip")->IsActiveSelf());

    input.Click(kLeft);
    EXPECT_EQ(Mode(), Modes::Adventure);
    EXPECT_FALSE(LevelStandsBack());
}

TEST_F(MinigameMenus, ASecondMinigameReadyToPlayKeepsTheMenuButAHiddenObjectStageDoesNot) {
    struct Case {
        std::string_view controller;
        Modes after;
    };
    for (const Case& test : {Case{"ActionsController", Modes::Minigames}, Case{"AHOController", Modes::Adventure}}) {
        SCOPED_TRACE(test.controller);
        Start(/*relaunch=*/true);
        Profile::DeleteLocalVar("Left_executed", "Gate_Well");
        Profile::DeleteLocalVar("Well_Win_executed", "Gate_Well");
        Profile::DeleteLocalVar("Well_Win2_executed", "Gate_Well");
        OpenWithSecond(test.controller);
        input.Click(kLeft);
        ASSERT_TRUE(well->bWin);
        EXPECT_EQ(Mode(), test.after);
    }
}

TEST_F(MinigameMenus, AnObserverWithoutASelectorGetsOneForTheAdventureMenu) {
    Open(R"()", "");
    const Ref<MinigameMenuSelector> selector = Find<MinigameMenuSelector>("Gate_Well/Well");
    ASSERT_TRUE(selector);
    EXPECT_EQ(selector->MenuName, "AdventureMenu");
    EXPECT_EQ(selector->MyObserver, well);
}

TEST_F(MinigameMenus, OnAWideScreenAGameWithWideMenusShowsTheWideAdventurePanel) {
    WriteResource("Menus/AdventureMenu_Wide.json", R"({"advGameplayMenu": {}})");
    WriteResource("MenuComparer.json",
                  GameplayMenuContent::Comparer("Hud", {"Menus/AdventureMenu", "Menus/AdventureMenu_Wide"}));
    Start(/*relaunch=*/true);
    const Ref<advAdventureParams> params = vxApplication::AdventureParams();
    ASSERT_TRUE(params);
    ASSERT_TRUE(vxApplication::IsWideScreen()) << "1280 x 720 is wide";
    Open(R"()", "", "", R"(, "MinigameMenuSelector": {"MenuName": "MinigameMenu"})");
    const Ref<MinigameMenuSelector> selector = Find<MinigameMenuSelector>("Gate_Well/Well");
    EXPECT_EQ(selector->GetMenuName(), "MinigameMenu") << "a game without wide menus";

    params->UseWideScreenGamelayMenu = true;
    EXPECT_EQ(selector->GetMenuName(), "MinigameMenu_Wide");
    selector->MyObserver_OnMinigameActivatedAndCanWin(well);
    EXPECT_EQ(advGameplayMenuManager::Instance()->CurrentMenuName(), "AdventureMenu_Wide");
    params->UseWideScreenGamelayMenu = false;
}

} // namespace
