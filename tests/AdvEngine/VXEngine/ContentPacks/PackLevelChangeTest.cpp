/*
 * Checks a level change whose target scene belongs to a content pack that has not arrived: the old
 * level goes, the main menu comes and the requested level stays away. Once the profile marks the
 * pack as present, the same change loads the level.
 */
#include "AdvEngine/VXEngine/SceneManager/SceneTest.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/ContentPacks/AdditionalContent.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/LevelLoader.h"

using namespace Engine;
using namespace VX;

namespace {

/// A level of a pack that has not arrived, beside the scenes of the scene tests.
class PackLevelChange : public SceneTest {
protected:
    PackLevelChange() {
        WriteRootScene("Part1_Hall");
        WriteResource("Addressables/AddressablesSettings.json", R"({"$type": "AddressablesSettings",
            "AddressablePackages": [{"$type": "AddressableContentPackage", "AddressablePackName": "Part1",
                                     "ScenesName": ["Part1_Hall"], "PackageKBytesSize": 100}]})");
    }

    void Change(std::string name) {
        // Only this temporary pointer holds the loader here; the test keeps nothing that would
        // prolong its life after StartLoading returns.
        std::make_shared<LevelLoader>(std::move(name), true, false, false)->StartLoading();
    }
};

TEST_F(PackLevelChange, ALevelWhosePackHasNotArrivedGoesToTheMainMenu) {
    Start();
    GameManager::Instance();
    ASSERT_TRUE(StepUntil([] { return !Profile::GetSelectedProfile().empty(); }));
    AddressablesManager::Init();
    LoadAndWait("Hall");

    ASSERT_TRUE(AdditionalContent::IsNeedLoadContentByScene("Part1_Hall"));
    Change("Part1_Hall");
    ASSERT_TRUE(StepUntil([] { return bool(Root("MainMenu")); }));
    // Gives a late load of the hall time to show before its absence is checked.
    StepSeconds(1);
    EXPECT_FALSE(Root("Part1_Hall"));
    EXPECT_FALSE(Root("Hall")) << "the old level is gone";

    // The variable's name ends in the AddressablePackName, Part1. Setting it is enough for the
    // pack to count as present; nothing is downloaded here.
    Profile::SaveGlobalVar("EAddressablesPackType.Part1", true, true);
    EXPECT_FALSE(AdditionalContent::IsNeedLoadContentByScene("Part1_Hall"));
    Change("Part1_Hall");
    ASSERT_TRUE(StepUntil([] { return bool(Root("Part1_Hall")); })) << "once the pack is there the level loads";
}

} // namespace
