/*
 * Tests when the rating prompt opens: on entering a level, or on a named action within it. The
 * fixture launches, loads the profiles and gives the manager two prompt points; tests then load
 * levels or raise OnActionExecute and look for the RateApp panel. The player's answer is kept in
 * the common profile variable RateApp, which decides whether the manager may still ask.
 */
#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/RatingRequest/RatingRequestManagerV2.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"

using namespace VX;

namespace {

/// A level that asks at once, one that asks after an action, and the prompt panel.
class RatingRequestManagerV2Test : public GameTest {
protected:
    // EXPECT is used because a failing ASSERT returns from the function, which a constructor does
    // not allow.
    RatingRequestManagerV2Test() {
        WriteScene("Boot", R"({"RootObject": {"sceneType": "Interface"}})");
        for (const char* level : {"Hall", "Cellar"}) WriteScene(level, R"({"RootObject": {}})");
        WriteScene("RateApp", R"({"RootObject": {"sceneType": "Interface"}})");
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
        Launch("Boot");
        bool ready = false;
        Profile::Init([&ready] { ready = true; });
        EXPECT_TRUE(StepUntil([&ready] { return ready; }));
        // The order matters, as tests refer to these by index: 0 asks as soon as Hall is entered,
        // 1 waits in Cellar for the action open_door.
        manager->Init(nullptr, {{"", "Hall", "", false}, {"open_door", "Cellar", "", false}});
    }

    void LoadLevel(const std::string& name) {
        GameScenesManager::Instance()->Load(name, /*isAdditive=*/true, /*manualRun=*/false,
                                            RootObject::SceneType::GameLevel,
                                            /*sync=*/false);
        EXPECT_TRUE(StepUntil([name] { return bool(Find(name)); }));
        Step(2);
    }
    static bool PanelShown() { return bool(Find("RateApp")); }

    std::shared_ptr<RatingRequestManagerV2> manager = std::make_shared<RatingRequestManagerV2>();
};

} // namespace

TEST_F(RatingRequestManagerV2Test, APromptPointAsksOnceAtItsLevelOrAtItsAction) {
    LoadLevel("Cellar");
    EXPECT_FALSE(PanelShown());
    ASSERT_TRUE(manager->CurrentSetting());
    EXPECT_EQ(manager->CurrentSetting()->SceneName, "Cellar");
    const auto execute = [](const char* name) {
        const Ref<Adv::advAction> action = CreateAsset<Adv::advAction>();
        action->SetActionName(name);
        Adv::advActionsManager::OnActionExecute.Raise(action);
    };
    // An action with another name must not use up the prompt point.
    execute("other");
    EXPECT_FALSE(manager->Settings()[1].IsShowed);
    execute("open_door");
    EXPECT_TRUE(manager->Settings()[1].IsShowed);
    EXPECT_TRUE(StepUntil(&PanelShown));

    // The first panel has to be gone, or the later check in Hall would find it instead of a new
    // one.
    GameScenesManager::Instance()->UnloadByName("RateApp", /*force=*/true);
    EXPECT_TRUE(StepUntil([] { return !PanelShown(); }));
    manager->Close();
    EXPECT_FALSE(manager->CurrentSetting());

    LoadLevel("Hall");
    EXPECT_TRUE(StepUntil(&PanelShown));
    EXPECT_TRUE(manager->Settings()[0].IsShowed);
}

TEST_F(RatingRequestManagerV2Test, AnAnswerOfRatedOrNeverEndsThePrompts) {
    // Answers 0 and 2 leave the prompts on, 1 and 5 end them.
    for (const int answer : {0, 1, 2, 5}) {
        Profile::SaveGlobalVar("RateApp", answer, /*bCommon=*/true);
        EXPECT_EQ(RatingRequestManagerV2::IsNeedShow(), answer == 0 || answer == 2);
    }
    Profile::SaveGlobalVar("RateApp", 5, /*bCommon=*/true);
    LoadLevel("Hall");
    // Allows time for a prompt that should not come; checking at once could miss a late one.
    StepSeconds(2);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(manager->Settings()[0].IsShowed);
}

TEST_F(RatingRequestManagerV2Test, AGoneManagerHearsNoMoreLevels) {
    // Once the manager is released, its subscription to level changes must end with it, so
    // entering Hall opens nothing.
    manager.reset();
    LoadLevel("Hall");
    StepSeconds(1);
    EXPECT_FALSE(PanelShown());
}
