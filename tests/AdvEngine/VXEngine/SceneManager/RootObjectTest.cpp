#include "SceneTest.h"

#include "AdvEngine/VXEngine/SceneManager/ScenfeManager.h"
#include "AdvEngine/VXEngine/SceneManager/StaticEvents.h"

using namespace Engine;
using namespace VX;
using testing::ElementsAre;

namespace {

using RootObjectTest = SceneTest;

TEST_F(RootObjectTest, TheFirstRootCreatesTheListedSingletonsOnceAndReportsBadNames) {
    WriteResource("SingletonsList.json", R"({"$type": "SingletonsList",
      "Singletons": ["VX.Nowhere", "VX.RootObject", "VX.ScenfeManager", "VX.ScenfeManager"]})");
    ExpectError("Cann't find Type: VX.Nowhere");
    ExpectError("Cann't find CreateSingletoneInstance method in VX.RootObject class");
    Start();
    EXPECT_EQ(FindComponents<ScenfeManager>(Inactive::Include).size(), 1u);
    EXPECT_EQ(ScenfeManager::Instance()->Owner().Parent(), Loader()->GetSingletonsRoot());
}

TEST_F(RootObjectTest, AMissingSingletonsListIsReportedOnce) {
    std::filesystem::remove(content.Path() / "resources/SingletonsList.json");
    options.contentFolders = {content.Path()}; // Nor the shipped one.
    ExpectError("Cann't load resource \"SingletonsList\"");
    Start();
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
    EXPECT_THAT(announced, ElementsAre("initialized Holder", "loaded", "initialized Hall"));
    EXPECT_EQ(Root("Hall")->Owner().GetScene(), Scenes::Persistent()) << "roots outlive their scene's unload";
    EXPECT_TRUE(Scenes::Find("Hall"));
}

} // namespace
