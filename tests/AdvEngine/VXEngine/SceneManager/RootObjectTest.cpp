/*
 * Covers what a root object does when it comes to life: the first one creates the singletons from
 * a list, and later ones register, announce themselves and briefly block input. The list is a
 * resource that a test must write before the start. Event order and the moment of the block
 * matter, so some tests add handlers or stop stepping before the root has settled.
 */
#include "SceneTest.h"

#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/SceneManager/ScenfeManager.h"
#include "AdvEngine/VXEngine/SceneManager/StaticEvents.h"

using namespace Engine;
using namespace VX;
using testing::ElementsAre;

namespace {

using RootObjectTest = SceneTest;

TEST_F(RootObjectTest, TheFirstRootCreatesTheListedSingletonsOnceAndReportsBadNames) {
    // The list holds an unknown type, a type that has no creation method, and one type twice; the
    // bad names must not keep the good one from being created, and the repeat must not create a
    // second instance.
    WriteResource("SingletonsList.json", R"({"$type": "SingletonsList",
      "Singletons": ["VX.Nowhere", "VX.RootObject", "VX.ScenfeManager", "VX.ScenfeManager"]})");
    ExpectError("Cann't find Type: VX.Nowhere");
    ExpectError("Cann't find CreateSingletoneInstance method in VX.RootObject class");
    Start();
    EXPECT_EQ(FindComponents<ScenfeManager>(Inactive::Include).size(), 1u);
    EXPECT_EQ(ScenfeManager::Instance()->Owner().Parent(), Loader()->GetSingletonsRoot());
}

TEST_F(RootObjectTest, AMissingSingletonsListIsReportedOnce) {
    // A template of that name is no list; it hides any shipped list too.
    WriteResource("SingletonsList.json", R"({"children": {}})");
    ExpectError("Cann't load resource \"SingletonsList\"");
    Start();
    // A second root appears here, and the message must not come again with it.
    LoadAndWait("Hall");
}

TEST_F(RootObjectTest, EveryRootRegistersAndAnnouncesItselfButTheSingletonsRoot) {
    Start();
    std::vector<std::string> announced;
    StaticEvents::OnSceneLoaded.Add([&announced] { announced.push_back("loaded"); });
    StaticEvents::OnSceneInitialized.Add(
        [&announced](Ref<RootObject> root) { announced.push_back("initialized " + root->Name()); });

    ScenesLoader::CreateRootObject("Holder", SceneType::Singletons);
    EXPECT_FALSE(Root("Holder")) << "a singletons root does not register itself";
    LoadAndWait("Hall");
    Step();
    // Holder is initialized but raises no loaded event, while Hall raises loaded first and
    // initialized after it.
    EXPECT_THAT(announced, ElementsAre("initialized Holder", "loaded", "initialized Hall"));
    // The root has moved to the persistent scene although the scene it came from is still loaded.
    EXPECT_EQ(Root("Hall")->Owner().GetScene(), Scenes::Persistent()) << "roots outlive their scene's unload";
    EXPECT_TRUE(Scenes::Find("Hall"));
}

TEST_F(RootObjectTest, AScenesBriefInputBlockEndsQuietlyWhenALevelChangeDropsIt) {
    Start();
    Manager()->Load("Hall", /*isAdditive=*/true, /*manualRun=*/false, SceneType::Interface, /*sync=*/false);
    ASSERT_TRUE(StepUntil([] { return bool(Root("Hall")); }));
    ASSERT_FALSE(InteractionLocker::Enabled()) << "a new scene takes no input for its first frames";
    // A level change forces the lock in the middle of the block, and lets it go.
    const auto level = std::make_shared<int>();
    // The shared pointer serves only as the identity of a lock holder, and the same one must be
    // passed to release the lock.
    InteractionLocker::SetGlobalInteraction(false, level, /*forced=*/true);
    InteractionLocker::SetGlobalInteraction(true, level);
    Step(3);
    EXPECT_TRUE(InteractionLocker::Enabled());
}

} // namespace
