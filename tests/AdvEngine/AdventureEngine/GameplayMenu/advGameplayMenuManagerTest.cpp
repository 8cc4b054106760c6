#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

using namespace Adv;

namespace {

class GameplayMenus : public GameTest {
protected:
    void SetUp() override {
        WriteResource("Menus/Adventure.json", R"({"children": {"Hint": {}}})");
        WriteResource("Menus/Minigame.json", R"({"children": {"Skip": {}}})");
        Launch();
        const Ref<SceneObject> hud = SceneObject::Create("Hud");
        comparer = hud->AddComponent<MenuComparer_v2>();
        comparer->menuList = {Resources::Load<SceneObject>("Menus/Adventure"),
                              Resources::Load<SceneObject>("Menus/Minigame")};
        menus = advGameplayMenuManager::Instance();
        menus->mMenuComparer = comparer;
        level = LoadScene(R"({"RootObject": {}})", "Gate_Yard")->GetComponent<VX::RootObject>();
    }

    Ref<MenuComparer_v2> comparer;
    Ref<advGameplayMenuManager> menus;
    Ref<VX::RootObject> level;
};

TEST_F(GameplayMenus, ALevelShowsItsMenuAndIsRemembered) {
    const std::string adventure = comparer->menuList[0]->Name();
    ASSERT_TRUE(comparer->GetMenuByName(adventure));
    EXPECT_FALSE(comparer->GetMenuByName("Nothing"));

    std::vector<bool> reloads;
    advGameplayMenuManager::OnMenuShowHandler.Add([&](bool reloaded) { reloads.push_back(reloaded); });
    menus->ShowGameplayMenu(adventure, level, false, true, nullptr, false, advGameplayMenuManager::MenuMode::Adventure);
    const Ref<SceneObject> shown = comparer->CurrentMenu();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->FindChild("Hint"));
    // The same menu again is only refreshed.
    menus->ShowGameplayMenu(adventure, level, false, true, nullptr, false, advGameplayMenuManager::MenuMode::HO);
    EXPECT_EQ(comparer->CurrentMenu(), shown);
    EXPECT_THAT(reloads, testing::ElementsAre(true, false));
    ASSERT_TRUE(menus->GetLevelMenu(level));
    EXPECT_EQ(menus->GetLevelMenu(level)->mode, advGameplayMenuManager::MenuMode::HO);
    EXPECT_FALSE(menus->GetLevelMenu(nullptr));
}

TEST_F(GameplayMenus, HidingRaisesOnlyWhenTheStateChanges) {
    int changes = 0;
    advGameplayMenuManager::OnBeforeVisibleChanged.Add([&](bool) { ++changes; });
    menus->SetMenuVisible(true);
    menus->SetMenuVisible(false);
    menus->SetMenuVisible(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(comparer->Owner().IsActiveSelf());
}

TEST_F(GameplayMenus, AResetForgetsTheComparerAndTheLevels) {
    menus->ShowGameplayMenu(comparer->menuList[0]->Name(), level, false, true, nullptr, false,
                            advGameplayMenuManager::MenuMode::Adventure);
    menus->ResetMenuComparer();
    EXPECT_FALSE(menus->mMenuComparer);
    EXPECT_FALSE(menus->CurrentMenuName().has_value());
    EXPECT_FALSE(menus->GetLevelMenu(level));
    Step();
    EXPECT_FALSE(comparer);
}

} // namespace
