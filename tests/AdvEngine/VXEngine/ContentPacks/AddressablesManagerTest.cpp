/*
 * Exercises the pack manager and its helper against two packs described in JSON: which pack owns a
 * scene, how item templates are cached, how a single asset loads and how a pack download is
 * reported. The fixture writes the resources, launches the game, points the pack source at a
 * temporary folder and only then initialises the manager. Most answers arrive through callbacks,
 * so the tests step or wait until one is recorded, then check its value and, for asset loads, how
 * often it came.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/ContentPacks/AddressableContentPackage.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesHelper.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesManager.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesSettings.h"

#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Net/PackStore.h"
#include "Engine/Services/Net/ZipFixture.h"

using namespace VX;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The failure test below passes a sub-object name because the logged error names that, "Missing",
// and not the asset id.
AssetReference Reference(std::string id, std::string subObject = {}) {
    AssetReference reference;
    reference.AssetId = std::move(id);
    reference.SubObjectName = std::move(subObject);
    return reference;
}

/// Two packs that share a scene, delivered from a folder.
class AddressablesManagerTest : public GameTest {
protected:
    // The order matters: resources first, then Launch, then the pack source setting, and Init
    // last. Cellar stands in both packs, which gives the ownership test its duplicate. Only Part1
    // has a zip in the source folder and a preload asset.
    AddressablesManagerTest() {
        // The path inside the zip matches the asset Part1/Token, which KeyedAssets.json maps from
        // Part1_Token, the key that the pack names as its preload asset.
        source.Write("Part1.zip", MakeZip({{"resources/Part1/Token.json", "{}"}}));
        WriteResource("AssetPacks.json", R"({"$type": "AssetPackBundleConfig", "packs": ["Part1"]})");
        WriteResource("KeyedAssets.json", R"({"bundles": {"Part1": {"provider": "AssetPackBundleAsyncProvider"}},
            "keys": {"Part1_Token": {"asset": "Part1/Token", "bundle": "Part1"}}})");
        WriteResource("Views/Key.json", "{}");
        WriteResource("Addressables/AddressablesSettings.json", R"({"$type": "AddressablesSettings",
            "AddressablePackages": [
                {"$name": "Part1", "$type": "AddressableContentPackage", "AddressablePackName": "Part1",
                 "ScenesName": ["Hall", "Cellar"], "PreloadAssetName": "Part1_Token"},
                {"$name": "Bonus", "$type": "AddressableContentPackage", "AddressablePackName": "BonusMaterial",
                 "ScenesName": ["Cellar", "Attic"]}]})");
        Launch();
        EXPECT_TRUE(Settings::Set("packSource", source.Path().string()));
        AddressablesManager::Init();
    }

    // Belongs to the fixture, so the folder with the zip is still there whenever a test body
    // downloads from it.
    const TemporaryFolder source;
};

// Cellar resolves to Part1, the first of its two packs, while Attic shows that the search goes on
// to the second. A scene in no pack gives an empty reference. The string list uses
// AddressablePackName, so the second entry reads "BonusMaterial" and not "Bonus".
TEST_F(AddressablesManagerTest, ScenesBelongToTheFirstPackThatListsThem) {
    const Ref<AddressablesSettings> settings = AddressablesManager::Settings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(AddressablesManager::GetPackBySceneName("Cellar")->AddressablePackName, "Part1");
    EXPECT_EQ(AddressablesManager::GetPackBySceneName("Attic")->AddressablePackName, "BonusMaterial");
    EXPECT_FALSE(AddressablesManager::GetPackBySceneName("cellar")) << "names match exactly";
    EXPECT_FALSE(AddressablesManager::IsAddressableScene("MainMenu"));
    EXPECT_TRUE(AddressablesHelper::IsAddressablesInUse());
    EXPECT_THAT(settings->ToStringList(), ElementsAre("Part1", "BonusMaterial"));

    const Ref<SceneObject> first = Resources::Load<SceneObject>("Views/Key");
    AddressablesManager::CachedItemGameObject("Key", first);
    AddressablesManager::CachedItemGameObject("Key", SceneObject::Create("Other"));
    EXPECT_EQ(AddressablesManager::GetItemPrefabByName("Key"), first) << "the first template stays";
    EXPECT_FALSE(AddressablesManager::GetItemPrefabByName("Coin"));
    EXPECT_FALSE(AddressablesManager::GetCollectionItemPrefabByName("Key")) << "the caches are apart";
}

TEST_F(AddressablesManagerTest, AHeldAssetIsAnsweredAtOnceAndAFailedLoadNeverCallsBack) {
    AssetReference reference = Reference("Views/Key");
    std::vector<Ref<Object>> answers;
    const Callback<Ref<Object>> collect([&](Ref<Object> asset) { answers.push_back(asset); });
    AddressablesHelper::LoadFromAddressable(reference, collect);
    EXPECT_THAT(answers, IsEmpty()) << "never inside the call";
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0], Resources::Load<SceneObject>("Views/Key"));

    // Copies of a reference share its load once it has started.
    const auto load = reference.LoadAsync();
    // The load has to be finished, not just started, before the helper is asked again; only then
    // can it answer inside the call.
    ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));

    AddressablesHelper::LoadFromAddressable(reference, collect);
    EXPECT_EQ(answers.size(), 2u) << "a reference that holds its asset answers at once";
    StepSeconds(0.2);
    EXPECT_EQ(answers.size(), 2u) << "and only once";

    // The callback form and the task form each log the error, hence the count of 2. The callback
    // is not called, so answers stays at 2, but the task still completes with an empty result, so
    // whoever waits on it goes on.
    ExpectError("Error on asset Missing loading. Status Failed.", 2);
    AddressablesHelper::LoadFromAddressable(Reference("Views/None", "Missing"), collect);
    const auto task = AddressablesHelper::LoadAsyncFromAddressable(Reference("Views/None", "Missing"));
    ASSERT_TRUE(StepUntil([&] { return task->IsDone(); }));
    EXPECT_FALSE(task->result);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(AddressablesManagerTest, ADownloadEndsAfterTheWholeSimulatedProgressAndThePresenceCheckKeepsWhatIsThere) {
    const Ref<AddressableContentPackage> part1 = AddressablesManager::GetPackBySceneName("Hall");
    std::vector<float> progress;
    // Progress is reported under the pack's preload key. A report under another key is stored as
    // -1, which breaks the rising order as soon as a real value precedes it.
    AddressablesManager::OnLoadAssetsProgressHandler.Add(
        [&](std::string key, float value) { progress.push_back(key == "Part1_Token" ? value : -1); });
    std::optional<bool> ended;
    const double start = Time::Now();
    AddressablesManager::LoadRemoteAssetByType(part1, [&](bool success) { ended = success; });
    ASSERT_TRUE(WaitUntil([&] { return ended.has_value(); }));
    EXPECT_TRUE(*ended);
    EXPECT_TRUE(Packs::IsDownloaded("Part1"));
    EXPECT_GT(Time::Now() - start, 22.9) << "however fast the pack came";
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
    // Counts the reports from the first one above 0.8 to the final 1. A rest of 0.2 that shrinks
    // to 95 % per frame is still about 0.022 after 43 frames, so the last report is a jump to 1.
    const auto slowFrom = std::ranges::find_if(progress, [](float value) { return value > 0.8f; });
    EXPECT_NEAR(std::distance(slowFrom, progress.end()), 43, 3) << "5 % of the rest per frame once past 0.8";

    std::optional<std::vector<Ref<AddressableContentPackage>>> confirmed;
    // The optional tells a check that has not answered from one that answered with an empty list.
    // No step runs before the expectation, so this answer has to come inside the call.
    AddressablesManager::CheckRealLoadList(
        {}, [&](std::vector<Ref<AddressableContentPackage>> packs) { confirmed = packs; });
    EXPECT_TRUE(confirmed && confirmed->empty()) << "an empty list is answered on the first step";
    confirmed.reset();
    AddressablesManager::CheckRealLoadList(
        {part1}, [&](std::vector<Ref<AddressableContentPackage>> packs) { confirmed = packs; });
    ASSERT_TRUE(WaitUntil([&] { return confirmed.has_value(); }));
    EXPECT_THAT(*confirmed, ElementsAre(part1));

    ended.reset();
    // Five seconds fall well inside a run that took more than 22.9 seconds above, so the stop
    // comes midway. The 30 seconds after it outlast a whole run, enough for a late report to show.
    AddressablesManager::LoadRemoteAssetByType(part1, [&](bool success) { ended = success; });
    StepSeconds(5);
    AddressablesManager::StopLoad();
    StepSeconds(30);
    EXPECT_FALSE(ended.has_value()) << "a stopped download never reports";
}

} // namespace
