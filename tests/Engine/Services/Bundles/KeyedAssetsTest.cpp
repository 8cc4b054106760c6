/*
 * Checks loading by key: a catalog maps a key to an asset or scene and its bundle, the bundle is
 * opened with its dependencies through its provider, and a load holds them mounted until it is
 * released. The fixture writes the catalog and the archives before a test calls Launch. A load is
 * not done when the call that starts it returns, so the tests wait, mostly through AwaitEnd,
 * before they read a result. Failures are reported on the operation, with a status and an error
 * text.
 */
#include "support/GameTest.h"

#include "Engine/Services/Bundles/KeyedAssets.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Net/ZipFixture.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

struct Memo : Asset {
    std::string Text;
    Ref<Memo> Enclosed;
    AssetReference Attachment;
};

struct Corkboard : Component {
    Ref<Memo> Pinned;
};

/// Two bundles in the data folder, the chapter depending on the shared one, and a pack at a folder source.
class KeyedAssetsTest : public GameTest {
protected:
    KeyedAssetsTest() {
        // Some bundles are meant to fail: Missing has no archive on disk, Loop and Knot depend on
        // each other, and no provider is named pigeon. Memory points at Chapter's archive but
        // declares no dependencies, which is enough for the letter in it.
        WriteResource("KeyedAssets.json", R"({
            "bundles": {
                "Shared": {"path": "Bundles/Shared.bundle"},
                "Chapter": {"path": "Bundles/Chapter.bundle", "dependencies": ["Shared"]},
                "Part1": {"provider": "pack", "dependencies": ["Shared"]},
                "Missing": {"path": "Bundles/Missing.bundle", "dependencies": ["Shared"]},
                "Loop": {"dependencies": ["Knot"]},
                "Knot": {"dependencies": ["Loop"]},
                "Odd": {"provider": "pigeon"},
                "Memory": {"provider": "memory", "path": "Bundles/Chapter.bundle"}
            },
            "keys": {
                "Letter": {"asset": "Notes/Letter", "bundle": "Chapter"},
                "Stamp": {"asset": "Notes/Stamp", "bundle": "Shared"},
                "Library": {"scene": "Library", "bundle": "Chapter"},
                "Hall": {"scene": "Part1_Hall", "bundle": "Part1"},
                "Lost": {"asset": "Notes/Lost", "bundle": "Missing"},
                "Tangled": {"asset": "Notes/Letter", "bundle": "Loop"},
                "Strange": {"asset": "Notes/Letter", "bundle": "Odd"},
                "Remembered": {"asset": "Notes/Letter", "bundle": "Memory"},
                "Nowhere": {"asset": "Notes/Letter", "bundle": "Absent"}
            }
        })");
        WriteResource("Notes/Shipped.json", R"({"$type": "Memo", "Text": "shipped"})");
        data.Write("Bundles/Shared.bundle",
                   MakeZip({{"resources/Notes/Stamp.json", R"({"$type": "Memo", "Text": "stamp"})"}}));
        // The scene pins Notes/Stamp, which lies in the other archive, so it is complete only if
        // Shared is mounted as well.
        data.Write(
            "Bundles/Chapter.bundle",
            MakeZip({{"resources/Notes/Letter.json",
                      R"({"$type": "Memo", "Text": "Dear Vera",
                                 "Enclosed": {"$name": "Postscript", "Text": "P.S."}})"},
                     {"scenes/Library.json", R"({"children": {"Board": {"Corkboard": {"Pinned": "Notes/Stamp"}}}})"}}));
        // The file is named after the bundle, and its bytes stay in part1 to compare the download
        // size with later.
        source.Write("Part1.zip", part1);
    }

    // Must directly follow the start of the operation, before a step, or the first check may fail.
    // A timeout leaves this function but not the calling test.
    template <class Operation> void AwaitEnd(const std::shared_ptr<Operation>& operation) {
        EXPECT_FALSE(operation->IsDone()) << "never inside the call";
        ASSERT_TRUE(WaitUntil([&] { return operation->IsDone(); }));
    }

    const TemporaryFolder source;
    const std::string part1 = MakeZip({{"scenes/Part1_Hall.json", R"({"children": {"Door": {}}})"}});
};

TEST_F(KeyedAssetsTest, LoadsFromABundleAfterItsDependenciesAndUnmountsWhenNothingHoldsIt) {
    Launch();
    EXPECT_EQ(KeyedAssets::Locate("Library")->bundle, "Chapter");
    EXPECT_EQ(KeyedAssets::Locate("Notes/Shipped")->kind, KeyLocation::Kind::Asset);
    EXPECT_EQ(KeyedAssets::Locate("Notes/Nothing"), std::nullopt);
    EXPECT_THAT(KeyedAssets::FindBundle("Chapter")->dependencies, ElementsAre("Shared"));

    const auto letter = KeyedAssets::LoadAsset("Letter");
    // Starts while the first load is under way: each call gets its own operation to release, but
    // both end with the same asset.
    const auto again = KeyedAssets::LoadAsset("Letter");
    int completions = 0;
    letter->OnCompleted.Add([&] { ++completions; });
    AwaitEnd(letter);
    ASSERT_EQ(letter->Status(), LoadStatus::Succeeded) << letter->Error();
    ASSERT_TRUE(WaitUntil([&] { return again->IsDone(); }));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(letter->Progress(), 1);
    EXPECT_EQ(letter->Result<Memo>()->Text, "Dear Vera");
    EXPECT_EQ(again->result, letter->result) << "one asset for every caller";
    EXPECT_EQ(letter->Result<Corkboard>(), nullptr);
    EXPECT_THAT(KeyedAssets::MountedBundles(), ElementsAre("Chapter", "Shared"));
    EXPECT_EQ(Resources::LoadText("Notes/Stamp").has_value(), true) << "the dependency is mounted";

    // The second name picks the nested object with that $name, the same one the letter encloses.
    const auto postscript = KeyedAssets::LoadAsset("Letter", "Postscript");
    const auto scene = KeyedAssets::LoadScene("Library");
    const auto shipped = KeyedAssets::LoadAsset("Notes/Shipped");
    AwaitEnd(scene);
    ASSERT_TRUE(WaitUntil([&] { return postscript->IsDone() && shipped->IsDone(); }));
    ASSERT_TRUE(scene->Succeeded()) << scene->Error();
    EXPECT_TRUE(scene->scene);
    EXPECT_EQ(Find<Corkboard>("Library/Board")->Pinned->Text, "stamp");
    ASSERT_TRUE(postscript->Succeeded()) << postscript->Error();
    EXPECT_EQ(postscript->Result<Memo>(), letter->Result<Memo>()->Enclosed);
    EXPECT_EQ(shipped->Result<Memo>()->Text, "shipped") << "a key outside the catalog names shipped content";

    // Three of four holders let go, so both bundles stay: the scene holds Chapter, and Chapter
    // brings Shared along.
    for (const auto& load : {letter, again, postscript}) load->Release();
    EXPECT_THAT(KeyedAssets::MountedBundles(), ElementsAre("Chapter", "Shared")) << "the scene's load still holds";
    scene->Release();
    scene->Release();
    EXPECT_THAT(KeyedAssets::MountedBundles(), IsEmpty());
    EXPECT_EQ(Resources::LoadText("Notes/Letter"), std::nullopt);
    // Unmounting takes away the names, not the objects loaded through them.
    EXPECT_EQ(letter->Result<Memo>()->Text, "Dear Vera") << "what was loaded stays";
}

TEST_F(KeyedAssetsTest, AFailedLoadEndsOnceAndHoldsNothing) {
    ExpectError("Missing.bundle could not be opened");
    Launch();
    // Lost also depends on Shared, which has a real archive, so the check on mounted bundles shows
    // that Shared is let go when its dependent fails.
    const std::vector<std::pair<std::string, std::string>> failures = {
        {"Lost", "could not be opened"},     {"Tangled", "depends on itself"}, {"Strange", "No provider \"pigeon\""},
        {"Nowhere", "No bundle \"Absent\""}, {"Library", "names a scene"},     {"Notes/Nothing", "No asset"},
    };
    for (const auto& [key, error] : failures) {
        SCOPED_TRACE(key);
        const auto load = KeyedAssets::LoadAsset(key);
        int completions = 0;
        load->OnCompleted.Add([&] { ++completions; });
        AwaitEnd(load);
        EXPECT_EQ(load->Status(), LoadStatus::Failed);
        EXPECT_THAT(load->Error(), HasSubstr(error));
        EXPECT_EQ(load->result, nullptr);
        EXPECT_THAT(KeyedAssets::MountedBundles(), IsEmpty()) << "a failed load lets go of what it mounted";
        Step(2);
        EXPECT_EQ(completions, 1);
    }
    const auto released = KeyedAssets::LoadAsset("Letter");
    // Released before it could finish, the load fails at once. The steps after that show that work
    // already begun leaves nothing mounted.
    released->Release();
    EXPECT_TRUE(released->Failed()) << "what it would load may be unmounted already";
    EXPECT_THAT(released->Error(), HasSubstr("released"));
    Step(2);
    EXPECT_THAT(KeyedAssets::MountedBundles(), IsEmpty());

    const auto asScene = KeyedAssets::LoadScene("Letter");
    AwaitEnd(asScene);
    EXPECT_THAT(asScene->Error(), HasSubstr("names an asset"));
}

TEST_F(KeyedAssetsTest, PackBundlesCountTheirDownloadAndLoadOnceRetrieved) {
    Launch();
    // Hall lies in a pack, whose size has to be asked from a source that is not set yet. Stamp
    // comes from a file in the data folder, so it needs no download and names no pack.
    const auto unknown = KeyedAssets::DownloadSize({"Hall"});
    AwaitEnd(unknown);
    EXPECT_TRUE(unknown->Failed()) << "with no pack source the size cannot be known";
    const auto shipped = KeyedAssets::DownloadSize({"Stamp"});
    AwaitEnd(shipped);
    EXPECT_TRUE(shipped->Succeeded());
    EXPECT_EQ(shipped->Bytes(), 0u);
    EXPECT_THAT(shipped->Packs(), IsEmpty());

    ASSERT_TRUE(Settings::Set("packSource", source.Path().string()));
    // An unknown key is logged inside the call and skipped, and Stamp adds nothing, so the total
    // is the size of Part1's archive.
    const auto size = KeyedAssets::DownloadSize({"Hall", "Bogus", "Stamp"});
    EXPECT_EQ(CountLogged("Invalid key: Bogus"), 1);
    AwaitEnd(size);
    ASSERT_TRUE(size->Succeeded()) << size->Error();
    EXPECT_THAT(size->Packs(), ElementsAre("Part1"));
    EXPECT_EQ(size->Bytes(), part1.size());

    const auto hall = KeyedAssets::LoadScene("Hall");
    AwaitEnd(hall);
    ASSERT_TRUE(hall->Succeeded()) << hall->Error();
    EXPECT_TRUE(Find("Part1_Hall/Door"));
    EXPECT_THAT(KeyedAssets::MountedBundles(), ElementsAre("Part1", "Shared"));

    const auto after = KeyedAssets::DownloadSize({"Hall"});
    AwaitEnd(after);
    EXPECT_EQ(after->Bytes(), 0u);
    EXPECT_THAT(after->Packs(), ElementsAre("Part1")) << "a pack on the device is still named";
}

TEST_F(KeyedAssetsTest, ABundleMayNameItsOwnProviderWhoseProgressTheLoadShows) {
    Launch();
    std::vector<std::string> asked;
    auto opening = std::make_shared<BundleRequest>();
    // Returns one request that the test completes by hand. The lambda captures locals by
    // reference, so the provider must not be called after they are gone.
    KeyedAssets::SetProvider("memory", [&](const BundleLocation& location) {
        asked.push_back(location.name);
        return opening;
    });
    const auto load = KeyedAssets::LoadAsset("Remembered");
    const auto second = KeyedAssets::LoadAsset("Remembered");
    // The opening counts for half of a load: 0.5 of the bundle and 0 of the asset give 0.5 * 0.5 +
    // 0 = 0.25.
    opening->SetProgress(0.5);
    Step();
    EXPECT_EQ(load->Progress(), 0.25f) << "half of the bundle, none of the asset";
    EXPECT_FALSE(load->IsDone());

    // Set before Succeed, so that the bundle is there when the waiting loads see the request done.
    opening->bundle = Bundle::Load(data.Path() / "Bundles/Chapter.bundle");
    opening->Succeed();
    ASSERT_TRUE(StepUntil([&] { return load->IsDone() && second->IsDone(); }));
    ASSERT_TRUE(load->Succeeded()) << load->Error();
    EXPECT_THAT(asked, ElementsAre("Memory")) << "two loads share one opening";
    EXPECT_EQ(second->Result<Memo>()->Text, "Dear Vera");
}

TEST_F(KeyedAssetsTest, AReferenceHoldsItsAssetOnceLoadedUntilReleased) {
    WriteResource("Notes/Card.json",
                  R"({"$type": "Memo", "Attachment": {"AssetId": "Letter", "SubObjectName": "Postscript"}})");
    Launch();
    // A reference, not a copy, so that loading and releasing act on the field of the asset itself.
    AssetReference& reference = Resources::Load<Memo>("Notes/Card")->Attachment;
    EXPECT_EQ(reference.Held(), nullptr);
    const auto load = reference.LoadAsync();
    EXPECT_EQ(reference.LoadAsync(), load) << "a second ask shares the load under way";
    AwaitEnd(load);
    ASSERT_TRUE(reference.Held<Memo>());
    EXPECT_EQ(reference.Held<Memo>()->Text, "P.S.");
    EXPECT_EQ(reference.LoadAsync(), load) << "a held asset needs no new load";
    // The three LoadAsync calls share one load, so a single release unmounts the bundles.
    reference.Release();
    EXPECT_EQ(reference.Held(), nullptr);
    EXPECT_THAT(KeyedAssets::MountedBundles(), IsEmpty());
}

TEST_F(KeyedAssetsTest, AMalformedCatalogFailsEveryBundleLoad) {
    // Replaces the fixture's catalog under the same name, before Launch. A string where a list of
    // dependencies belongs spoils the catalog as a whole, and a later load fails with that same
    // cause.
    WriteResource("KeyedAssets.json", R"({"bundles": {"Shared": {"dependencies": "Chapter"}}})");
    ExpectError("catalog of keyed assets is malformed");
    Launch();
    const auto initialized = KeyedAssets::Initialize();
    AwaitEnd(initialized);
    EXPECT_TRUE(initialized->Failed());
    const auto load = KeyedAssets::LoadAsset("Letter");
    AwaitEnd(load);
    EXPECT_THAT(load->Error(), HasSubstr("malformed"));
}

} // namespace

ENGINE_TYPE(Memo, Engine::Asset, Text, Enclosed, Attachment);
ENGINE_TYPE(Corkboard, Engine::Component, Pinned);
