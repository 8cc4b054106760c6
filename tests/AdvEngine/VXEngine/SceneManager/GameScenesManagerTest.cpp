/*
 * Drives the scene manager's public requests: loads, unloads, dedicated loads, seamless swaps and
 * panels that turn out to be menus. A request hands back an operation, or null when it is refused
 * or handled some other way, and the tests step frames until that operation is done or the root
 * has come or gone. Roots, pending requests and closing scenes are separate states, so several
 * tests look at a scene through more than one query at the same moment.
 */
#include "SceneTest.h"
#include "support/GameplayMenuContent.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"

using namespace Engine;
using namespace VX;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameScenesManagerTest : public SceneTest {
protected:
    /// Of the scenes, without the singletons root.
    static std::vector<std::string> Names(SceneType type) {
        std::vector<std::string> names;
        for (const Ref<RootObject> root : ScenesLoader::GetLoadedScenesByType(type)) {
            // The singletons root would otherwise turn up in lists asked for with SceneType::Any.
            if (root->sceneType != SceneType::Singletons) names.push_back(root->Name());
        }
        return names;
    }
};

TEST_F(GameScenesManagerTest, UnloadingEverythingRaisesItsEventOnceWhenTheLastSceneHasGone) {
    Start();
    int raised = 0;
    GameScenesManager::OnAllScenesUnload.Add([&raised] { ++raised; });
    LoadAndWait("Hall");
    LoadAndWait("Notice", SceneType::Interface);
    LoadAndWait("Pause", SceneType::Interface);

    const auto operations = Manager()->UnloadAllScenes(false);
    ASSERT_EQ(operations.size(), 3u) << "Boot, Hall and Pause; the notification stays";
    EXPECT_TRUE(ScenesLoader::HasUnloadUnderWay(Root("Pause")));
    EXPECT_FALSE(ScenesLoader::HasUnloadUnderWay(Root("Notice")));
    // The last operation returned is the one to wait for, because the event belongs to the moment
    // when the final scene has gone.
    StepUntil([&] { return operations.back()->IsDone(); });
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Root("Notice"));
    EXPECT_THAT(Names(SceneType::Any), ElementsAre("Notice"));

    // The notification is still loaded but does not count, so the event comes synchronously and
    // the total goes from 1 to 2.
    Manager()->UnloadAllScenes(false);
    EXPECT_EQ(raised, 2) << "with nothing to unload, inside the call";
}

TEST_F(GameScenesManagerTest, ASecondUnloadOfAClosingSceneIsRefused) {
    Start();
    const Ref<RootObject> hall = LoadAndWait("Hall");
    const auto unload = Manager()->Unload(hall, /*bForce=*/false, /*manualRun=*/false);
    ASSERT_TRUE(unload);
    // The first unload is still pending here, so the second request gets null and a log line
    // instead of another operation.
    EXPECT_EQ(Manager()->Unload(hall, /*bForce=*/false, /*manualRun=*/false), nullptr);
    EXPECT_EQ(CountLogged("trying to unload the same scene twice"), 1);
    // Two queries differ during closing: the list by type already omits the level, while a lookup
    // of its root still finds it.
    EXPECT_THAT(Names(SceneType::GameLevel), IsEmpty()) << "a level whose unload exists is left out";
    EXPECT_TRUE(Root("Hall")) << "still there while its fade-outs play";
    StepUntil([&] { return unload->IsDone(); });
    EXPECT_FALSE(Root("Hall"));
}

TEST_F(GameScenesManagerTest, UnloadByNameWithForceDeactivatesTheSceneAtOnce) {
    Start();
    const Ref<RootObject> pause = LoadAndWait("Pause", SceneType::Interface);
    EXPECT_EQ(Manager()->UnloadByName("Nowhere", true), nullptr);
    Manager()->UnloadByName("Pause", /*force=*/true);
    // Deactivation happens inside the call but destruction does not, so the root can still be read
    // here.
    EXPECT_FALSE(pause->Owner().IsActiveSelf());
    StepUntil([] { return !Root("Pause"); });
}

TEST_F(GameScenesManagerTest, ADedicatedLoadWithNothingBeforeItStartsAtOnce) {
    Start();
    // Even the boot scene goes, which leaves the dedicated load no unload to wait for.
    Manager()->UnloadAllScenes(false);
    Step(2);
    // No scene is called Gone, so the unload half of the request reports a null scene, yet the
    // load must go ahead.
    ExpectError("SceneManager.UnloadScene: Scene = null");
    const auto load = Manager()->DedicatedLoad("Pause", SceneType::Interface, "Gone", /*additive=*/false,
                                               /*force=*/true, /*sync=*/false);
    ASSERT_TRUE(load);
    StepUntil([] { return bool(Root("Pause")); });
}

TEST_F(GameScenesManagerTest, ANameThatTheGameplayMenuKnowsShowsThatMenuAndLoadsNoScene) {
    WriteResource("HUD_Main.json", R"({"children": {"Bar": {}}})");
    WriteResource("Interface/Nativeui/Hud.json", GameplayMenuContent::kHudRoot);
    WriteResource("MenuComparer.json", GameplayMenuContent::Comparer("Hud", {"HUD_Main"}));
    Start();
    Adv::advGameplayMenuManager::Instance()->LoadComparerMenu();

    // Null here means that the name was answered by a menu, not that the request failed; a caller
    // has no operation to wait on.
    EXPECT_EQ(Manager()->LoadPanel("HUD_Main"), nullptr);
    EXPECT_TRUE(Adv::MenuComparer_v2::CurrentMenu());
    EXPECT_EQ(Manager()->DedicatedLoad("HUD_Main", SceneType::Interface, "Boot", false, true, false), nullptr);
    EXPECT_FALSE(Loader()->IsSceneToLoad("HUD_Main"));
}

TEST_F(GameScenesManagerTest, ADedicatedLoadWaitsForTheOtherScenesToGo) {
    Start();
    LoadAndWait("Hall");
    LoadAndWait("Pause", SceneType::Interface);
    // Only Pause is named, yet Boot and Hall must be gone as well by the time the load is done.
    const auto load = Manager()->DedicatedLoad("Library", SceneType::GameLevel, "Pause", /*additive=*/false,
                                               /*force=*/false, /*sync=*/false);
    StepUntil([&] { return load->IsDone(); });
    EXPECT_THAT(Names(SceneType::Any), ElementsAre("Library"));
}

TEST_F(GameScenesManagerTest, ASeamlessSwapKeepsTheMainSceneUntilTheNewOneHasLoaded) {
    Start();
    const Ref<RootObject> hall = LoadAndWait("Hall");
    const auto load = Manager()->SeamlessSwapSceneLoad("Library", SceneType::GameLevel, "Hall", false);
    // The old level is marked as closing within the request, though its root goes only after the
    // new one has loaded.
    EXPECT_TRUE(hall->bClosing);
    StepUntil([&] { return load->IsDone(); });
    EXPECT_TRUE(Root("Library"));
    StepUntil([] { return !Root("Hall"); }, 1);
}

TEST_F(GameScenesManagerTest, ARequestGivesItsTypeToTheRootThatAnswersIt) {
    Start();
    // Two requests for one name are pending together. They are answered in the order made, so the
    // first root becomes a Cutscene and the second an Interface; mixing them up would swap the
    // types.
    Manager()->Load("Hall", true, false, SceneType::Cutscene, false);
    Manager()->Load("Hall", true, false, SceneType::Interface, false);
    // With the flag set a pending request counts as loaded; without it a root must exist.
    EXPECT_TRUE(ScenesLoader::IsSceneLoaded("Hall", /*withPreloadScene=*/true));
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Hall"));
    StepUntil([] { return !Loader()->IsSceneToLoad("Hall"); });
    const auto roots = ScenesLoader::GetLoadedScenesByType(SceneType::Any);
    std::vector<SceneType> types;
    for (const Ref<RootObject> root : roots) {
        if (root->Name() == "Hall") types.push_back(root->sceneType);
    }
    EXPECT_THAT(types, ElementsAre(SceneType::Cutscene, SceneType::Interface));
    EXPECT_EQ(ScenesLoader::GetSceneName(nullptr), "NULL");
    EXPECT_EQ(ScenesLoader::GetSceneRoot(&Root("Hall")->Owner()), Root("Hall"));
}

} // namespace
