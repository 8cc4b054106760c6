/*
 * Runs asset-pack delivery against a loopback server that acts as both the pack store and a web
 * host. The catalog gives its bundles one and the same provider, so a bundle's name or path
 * decides whether it comes from a pack, a device file or the web. Tests ask for sizes through
 * GetDownloadSizeAsync, load through KeyedAssets, and step the game until the operation is done.
 * They steer the server through the served map and the slow flag, and read the number of requests
 * from fetched.
 */
#include "support/GameTest.h"

#include "Tolvane.AssetDelivery/Operations/DownloadSizeAsyncOperation.h"
#include "Tolvane.AssetDelivery/ResourceProviders/AssetPackBundleProviders.h"
#include "Tolvane.AssetDelivery/Utils/AddressablesAssetDelivery.h"

#include "Engine/Services/Bundles/KeyedAssets.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Net/LoopbackServer.h"
#include "Engine/Services/Net/PackStore.h"
#include "Engine/Services/Net/ZipFixture.h"

using namespace Engine;
using namespace Tolvane::AssetDelivery;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Text differs between the bundles, so a loaded note shows which source it came from.
struct Parcel : Asset {
    std::string Text;
};

// The name must match the catalog's asset path: "Shelf" becomes resources/Parcels/Shelf.json,
// loaded as "Parcels/Shelf". The text goes into the JSON unescaped, so it must hold no quotes or
// backslashes.
std::string ParcelBundle(std::string_view name, std::string_view text) {
    return MakeZip({{fmt::format("resources/Parcels/{}.json", name),
                     fmt::format(R"({{"$type": "Parcel", "Text": "{}"}})", text)}});
}

/// A catalog whose bundles are served by the asset-pack providers: two device asset packs, a bundle file on the
/// device, one behind a web address and one that nothing can serve.
class AssetDeliveryTest : public GameTest {
protected:
    AssetDeliveryTest() {
        // The first group is the name without its extension, so /Letters.bundle looks up "Letters"
        // in served.
        server.http.Get(R"(/(\w+)\.(zip|bundle))",
                        [this](const httplib::Request& request, httplib::Response& response) {
                            // Counted before the outcome is chosen, so failed requests count too.
                            ++fetched;
                            if (slow) server.Nap(std::chrono::milliseconds(300));
                            const std::string name = request.matches[1];
                            if (name == "Broken") {
                                response.status = 500;
                                return;
                            }
                            const auto found = served.find(name);
                            if (found == served.end()) {
                                response.status = 404;
                                return;
                            }
                            response.set_content(found->second, "application/zip");
                        });
        // Started before the catalog is written, since the catalog takes its web addresses from
        // server.Url.
        server.Start();
        served["Part1"] = MakeZip({{"scenes/Part1_Hall.json", R"({"children": {"Door": {}}})"}});
        served["Part2"] = ParcelBundle("Shelf", "from the pack");
        served["Letters"] = ParcelBundle("Letter", "from the web");
        WriteResource("AssetPacks.json", R"({"$type": "AssetPackBundleConfig", "packs": ["Part1", "Part2"]})");
        // Doubled braces come out of fmt::format as single ones. Part1 has no path, so its own
        // name has to lead to the pack; Shelf's path ends in Part2.bundle, which ties it to the
        // pack Part2.
        WriteResource("KeyedAssets.json", fmt::format(R"({{
            "bundles": {{
                "Part1": {{"provider": "AssetPackBundleAsyncProvider"}},
                "Shelf": {{"provider": "AssetPackBundleAsyncProvider", "path": "{shelf}"}},
                "Letters": {{"provider": "AssetPackBundleAsyncProvider", "path": "{web}",
                             "options": {{"retryCount": 2}}}},
                "Broken": {{"provider": "AssetPackBundleAsyncProvider", "path": "{broken}",
                            "options": {{"retryCount": 2}}}},
                "Nowhere": {{"provider": "AssetPackBundleAsyncProvider", "path": "Odd/Thing.dat"}}
            }},
            "keys": {{
                "Hall": {{"scene": "Part1_Hall", "bundle": "Part1"}},
                "ShelfNote": {{"asset": "Parcels/Shelf", "bundle": "Shelf"}},
                "WebNote": {{"asset": "Parcels/Letter", "bundle": "Letters"}},
                "BrokenNote": {{"asset": "Parcels/Note", "bundle": "Broken"}},
                "Lost": {{"asset": "Parcels/Note", "bundle": "Nowhere"}}
            }}
        }})",
                                                      fmt::arg("shelf", (data.Path() / "Shelf/Part2.bundle").string()),
                                                      fmt::arg("web", server.Url("/Letters.bundle")),
                                                      fmt::arg("broken", server.Url("/Broken.bundle"))));
        // Same file name as the pack Part2 but another text, so a load shows which copy was read.
        data.Write("Shelf/Part2.bundle", ParcelBundle("Shelf", "from the shelf"));
        Start();
    }

    // Kept apart from the constructor because a test calls it again after Quit() to begin a second
    // run on the same data.
    void Start() {
        Launch();
        RegisterProviders();
        EXPECT_TRUE(Settings::Set("packSource", server.Url("/")));
    }

    std::shared_ptr<DownloadSizeAsyncOperation> Size(std::vector<std::string> keys) {
        auto operation = AddressablesAssetDelivery::GetDownloadSizeAsync(keys);
        WaitUntil([&] { return operation->IsDone(); });
        return operation;
    }

    /// The text of the note that the key loads, or the load's error.
    std::string LoadNote(const std::string& key) {
        const auto load = KeyedAssets::LoadAsset(key);
        WaitUntil([&] { return load->IsDone(); });
        // The text is copied out before Release(), so the returned string does not depend on the
        // loaded asset.
        std::string text = load->Succeeded() ? load->Result<Parcel>()->Text : load->Error();
        load->Release();
        return text;
    }

    // The handler reads this plain map on the server's side, so change it only while no request is
    // under way.
    std::map<std::string, std::string> served;
    std::atomic<int> fetched = 0;
    std::atomic<bool> slow = false;
    /// Last, so that it stops before what its handler reads is gone.
    LoopbackServer server;
};

TEST_F(AssetDeliveryTest, SizesCountOnlyThePacksNotOnTheDeviceAndAFailedQueryFails) {
    // Three keys leave one pack: Hall lies in Part1, Bogus is logged and skipped without failing
    // the query, and WebNote's bundle file, Letters, is not among the configured packs.
    const auto before = Size({"Hall", "Bogus", "WebNote"});
    EXPECT_EQ(CountLogged("Invalid key: Bogus"), 1);
    EXPECT_EQ(before->Status, OperationStatus::Succeeded);
    EXPECT_THAT(before->AssetPacks, ElementsAre("Part1")) << "only the configuration's packs count";
    EXPECT_EQ(before->Result, static_cast<int64_t>(served["Part1"].size()));

    const auto retrieval = Packs::Retrieve("Part1");
    WaitUntil([&] { return retrieval->IsDone(); });
    // Called directly because Size() would step frames and hide whether the operation was done at
    // once.
    const auto after = AddressablesAssetDelivery::GetDownloadSizeAsync(std::vector<std::string>{"Hall"});
    EXPECT_TRUE(after->IsDone()) << "with every pack present it is done at once";
    EXPECT_EQ(after->Status, OperationStatus::Succeeded);
    EXPECT_EQ(after->Result, 0);
    EXPECT_THAT(after->AssetPacks, ElementsAre("Part1"));

    // From here the store answers 404 for Part2, so its size cannot be found.
    served.erase("Part2");
    const auto failed = Size({"ShelfNote"});
    EXPECT_THAT(failed->AssetPacks, ElementsAre("Part2")) << "a bundle's pack is named by its file";
    EXPECT_EQ(failed->Status, OperationStatus::Failed);
    EXPECT_EQ(failed->Result, 0);
    EXPECT_THAT(failed->OperationException.value_or(""), HasSubstr("Failed to retrieve pending assetPack size"));
    EXPECT_TRUE(AddressablesAssetDelivery::IsPack("Part2"));
    EXPECT_FALSE(AddressablesAssetDelivery::IsPack("Shelf"));
    // Backslashes, doubled slashes and a trailing slash are all coped with, and the name is cut at
    // its first dot: dropping just the last extension would give "Part1.a".
    EXPECT_EQ(AddressablesAssetDelivery::GetFileNameWithoutExtension("jar:file://x/base.apk!\\assets//Part1.a.bundle/"),
              "Part1");
}

TEST_F(AssetDeliveryTest, AQuitWhileASizeIsAskedLeavesNothingBehind) {
    // The store answers only after the game has gone.
    slow = true;
    const auto pending = AddressablesAssetDelivery::GetDownloadSizeAsync(std::vector<std::string>{"Hall"});
    Step(2);
    EXPECT_FALSE(pending->IsDone());
    // The handler naps for 300 ms, so the run ends with the request still open; getting through
    // that is the test.
    Quit();
}

TEST_F(AssetDeliveryTest, ServesBundlesFromPacksFilesAndTheWebAndFailsWhatNoHandlerKnows) {
    const auto hall = KeyedAssets::LoadScene("Hall");
    WaitUntil([&] { return hall->IsDone(); });
    ASSERT_TRUE(hall->Succeeded()) << hall->Error();
    EXPECT_TRUE(Find("Part1_Hall/Door"));
    EXPECT_TRUE(Packs::IsDownloaded("Part1")) << "the pack was retrieved from the store";

    EXPECT_EQ(LoadNote("ShelfNote"), "from the shelf") << "without the pack's copy the file itself";
    const auto copy = Packs::Retrieve("Part2");
    WaitUntil([&] { return copy->IsDone(); });
    // A loaded asset stays for the run, so the copy is read in the next.
    Quit();
    Start();
    EXPECT_EQ(LoadNote("ShelfNote"), "from the pack") << "the store's copy comes first once it is there";

    EXPECT_EQ(LoadNote("WebNote"), "from the web");
    // Reset so that the count covers just the two loads of Lost, which must fail without a
    // request.
    fetched = 0;
    EXPECT_THAT(LoadNote("Lost"), HasSubstr("Invalid path in AssetPackBundleAsyncProvider: '"));
    // The full path has an unchecked front part, so the message is matched by its opening and its
    // end.
    EXPECT_THAT(LoadNote("Lost"), HasSubstr("Odd/Thing.dat'"));
    EXPECT_EQ(fetched, 0);
}

TEST_F(AssetDeliveryTest, AFailingWebBundleIsRetriedAsItsOptionsSay) {
    EXPECT_THAT(LoadNote("BrokenNote"),
                HasSubstr(fmt::format("RemoteAssetBundleProvider unable to load from url {}, result='",
                                      server.Url("/Broken.bundle"))));
    // One first attempt and two retries make 3 requests; the log numbers the retries from 0, hence
    // 0/2 and 1/2.
    EXPECT_EQ(fetched, 3);
    EXPECT_EQ(CountLogged("retrying (0/2)"), 1);
    EXPECT_EQ(CountLogged("retrying (1/2)"), 1);
}

} // namespace

// Makes the "$type" name Parcel in the bundles' JSON known to the engine, with Text as its field.
ENGINE_TYPE(Parcel, Engine::Asset, Text);
