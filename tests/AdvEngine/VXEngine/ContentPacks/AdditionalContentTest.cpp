/*
 * Runs the download of content packs against a local server and checks states, events, saved flags
 * and the visuals that follow them. The constructor prepares archives, routes and settings;
 * Start() launches the game, and Ready() points it at the server and records events as short
 * strings. Downloads begin only when a test calls InitPacks(), so what must hold before them is
 * checked first. Transfers run on other threads in real time and are awaited with WaitUntil(),
 * while timers and panels advance with stepped game time. The server reads `archives` and `cut`,
 * which tests change to make a pack vanish or a transfer break.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/ContentPacks/AdditionalContent.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressableContentPackage.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesManager.h"
#include "AdvEngine/VXEngine/ContentPacks/Visual/DownloadPanelVisual.h"
#include "AdvEngine/VXEngine/ContentPacks/Visual/DownloadProgressVisual.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/SystemNotification/NotificationManager.h"
#include "Engine/UI/Toggle.h"

#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Net/LoopbackServer.h"
#include "Engine/Services/Net/PackStore.h"
#include "Engine/Services/Net/ZipFixture.h"
#include "Engine/Services/Platform/Reachability.h"
#include "Engine/UI/Image.h"

using namespace VX;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// The entry names have to agree with the keyed assets written below: "Part1" yields the scene
// Part1_Hall and the asset Part1/Token.
std::string PackArchive(std::string_view pack) {
    return MakeZip({{fmt::format("scenes/{}_Hall.json", pack), R"({"children": {"Door": {}}})"},
                    {fmt::format("resources/{}/Token.json", pack), R"({})"}});
}

/// Two packs on a loopback server, the second cut off mid-transfer while `cut` is set, and a fixed menu scene.
class AdditionalContentTest : public GameTest {
protected:
    AdditionalContentTest() {
        archives["Part1"] = PackArchive("Part1");
        archives["Part2"] = PackArchive("Part2");
        server.http.Get(R"(/(\w+)\.zip)", [this](const httplib::Request& request, httplib::Response& response) {
            // The captured part of the path is the pack name, so "/Part1.zip" looks up "Part1". A
            // test that erases an archive gets a 404 from here on.
            const auto found = archives.find(request.matches[1]);
            if (found == archives.end()) {
                response.status = 404;
                return;
            }
            // The provider below runs after this handler has returned, so it keeps its own copy of
            // the bytes; erasing the archive does not disturb a running transfer.
            const std::string body = found->second;
            response.set_content_provider(body.size(), "application/zip",
                                          [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                                              // Breaks off past the middle. With a body of 600
                                              // bytes the offsets 0 and 256 are served and 512 is
                                              // refused, so the client has part of the file but
                                              // never the announced length.
                                              if (cut && offset > body.size() / 2) return false;
                                              server.Nap(2ms);
                                              // Small pieces with a pause before each stretch the
                                              // transfer, so that tests can observe a pack while
                                              // it is loading. The last piece is whatever remains:
                                              // 88 bytes of a body of 600.
                                              const size_t piece = std::min<size_t>(256, body.size() - offset);
                                              sink.write(body.data() + offset, piece);
                                              // Ends a transfer in progress when the server shuts
                                              // down, instead of feeding it to the end.
                                              return !server.stopping;
                                          });
        });
        server.Start();
        WriteResource("AssetPacks.json", R"({"$type": "AssetPackBundleConfig", "packs": ["Part1", "Part2"]})");
        WriteResource("KeyedAssets.json", R"({
            "bundles": {"Part1": {"provider": "AssetPackBundleAsyncProvider"},
                        "Part2": {"provider": "AssetPackBundleAsyncProvider"}},
            "keys": {"Part1_Token": {"asset": "Part1/Token", "bundle": "Part1"},
                     "Part1_Hall": {"scene": "Part1_Hall", "bundle": "Part1"},
                     "Part2_Token": {"asset": "Part2/Token", "bundle": "Part2"},
                     "Part2_Hall": {"scene": "Part2_Hall", "bundle": "Part2"}}})");
        // Only this view is written. The item "Lost" below refers to Views/Lost, which gives the
        // tests an entry that fails to load.
        WriteResource("Views/Key.json", R"({})");
        WriteScene("PopUpDownload", R"({"RootObject": {"sceneType": "Interface"}})");
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
        // The sizes add up to 4000, which the size and ring checks build on. Shared_Room is listed
        // in both packs to show which of them is chosen for it.
        WriteResource("Addressables/AddressablesSettings.json", R"({"$type": "AddressablesSettings",
            "AddressablePackages": [
                {"$name": "Part1", "$type": "AddressableContentPackage", "AddressablePackName": "Part1",
                 "ScenesName": ["Part1_Hall", "Shared_Room"], "PackageKBytesSize": 1500,
                 "PreloadAssetName": "Part1_Token", "PreloadSceneName": "Part1_Hall",
                 "CollectionItems": [
                     {"$name": "Key", "$type": "CollectionItem", "_name": "Key",
                      "_itemPrefabReference": {"AssetId": "Views/Key"}},
                     {"$name": "Plain", "$type": "CollectionItem", "_name": "Plain"}]},
                {"$name": "Part2", "$type": "AddressableContentPackage", "AddressablePackName": "Part2",
                 "ScenesName": ["Part2_Hall", "Shared_Room"], "PackageKBytesSize": 2500,
                 "PreloadAssetName": "Part2_Token", "PreloadSceneName": "Part2_Hall",
                 "CollectionItems": [
                     {"$name": "Lost", "$type": "CollectionItem", "_name": "Lost",
                      "_itemPrefabReference": {"AssetId": "Views/Lost"}}]}]})");
    }

    /// A run with the network there, the profiles loaded and the events recorded.
    void Start() {
        Launch();
        Ready();
    }

    // Used after a first launch and after a relaunch alike. It starts no download, so a test can
    // look at saved state before calling InitPacks().
    void Ready() {
        Network::OverrideReachability(Reachability::LocalNetwork);
        EXPECT_TRUE(Settings::Set("packSource", server.Url("/")));
        GameManager::Instance();
        // The download flags are kept as global profile variables, so a profile has to be selected
        // before the packs are touched.
        ASSERT_TRUE(StepUntil([] { return !Profile::GetSelectedProfile().empty(); }));
        AddressablesManager::Init();
        // Makes the record cover the current run only; a relaunch that downloads nothing must
        // leave it empty.
        events.clear();
        AdditionalContent::OnStartLoadHandler.Add(
            [this](Ref<AddressableContentPackage> pack) { events.push_back("start " + pack->AddressablePackName); });
        AdditionalContent::OnEndLoadHandler.Add(
            [this](bool success, Ref<AddressableContentPackage> pack, std::string error) {
                // Yields "end Part1 ok" or "end Part1 failed LoadError". The error text is
                // appended on success too, so a plain "ok" also shows that it was empty. A null
                // pack is written as "none".
                events.push_back(fmt::format("end {} {}{}", pack ? pack->AddressablePackName : "none",
                                             success ? "ok" : "failed ", error));
            });
        AdditionalContent::OnLoadProgressHandler.Add([this](Ref<AddressableContentPackage>, float progress) {
            // A drop to 0 is the start of another download and does not count; any other drop,
            // such as 0.6 to 0.5, does.
            if (progress < lastProgress && progress != 0) decreasing = true;
            lastProgress = progress;
        });
    }

    /// Starts the packs and answers how often their end callback ran, after a few frames.
    int InitPacks() {
        initEnded = 0;
        AdditionalContent::Init([this] { ++initEnded; });
        return initEnded;
    }

    /// Waiting in the notification queue, or shown.
    static bool Notified(std::string_view text) {
        const Ref<NotificationManager> notifications = NotificationManager::Instance();
        // An entry that closes by itself does not match, so the player has to dismiss the ones
        // found here.
        const auto matches = [&](const NotificationInQueue& entry) {
            return entry.sceneName == "PopUpDownload" && entry.text == text && !entry.bAutomaticClose;
        };
        // The shown entry may be null, so it is tested before it is compared.
        return (notifications->Current() && matches(*notifications->Current())) ||
               std::ranges::any_of(notifications->Queue(), matches);
    }

    // Looks the pack up by name in the queue of packs and gives null for an unknown name.
    static Ref<AddressableContentPackage> Pack(std::string_view name) {
        for (const Ref<AddressableContentPackage>& pack : AdditionalContent::LoadPacksQueue()) {
            if (pack->AddressablePackName == name) return pack;
        }
        return nullptr;
    }
    static LoadContentState State(std::string_view name) {
        return AdditionalContent::GetPackageLoadingState(Pack(name));
    }
    // Flags are stored per pack, for example under "EAddressablesPackType.Part1".
    static bool Flagged(std::string_view name) {
        return Profile::IsGlobalVarExist(fmt::format("EAddressablesPackType.{}", name), true);
    }
    /// Downloads go on other threads, so these waits count real time.
    bool AwaitState(std::string_view name, LoadContentState state) {
        return WaitUntil([&] { return State(name) == state; });
    }

    std::map<std::string, std::string> archives;
    // Atomic because the test sets it while a server thread may be reading it.
    std::atomic<bool> cut = false;
    std::vector<std::string> events;
    float lastProgress = 0;
    bool decreasing = false;
    /// Last, so that it stops before what its handlers read is gone.
    LoopbackServer server;
    // The server's handlers do not use this counter, so it may be declared after the server and be
    // destroyed before it.
    int initEnded = 0;
};

TEST_F(AdditionalContentTest, DownloadsTheMissingPacksInOrderAndKeepsThemForLaterRuns) {
    Start();
    EXPECT_FALSE(AdditionalContent::IsInited());
    EXPECT_EQ(InitPacks(), 1) << "with nothing downloaded yet, at once";
    // InitPacks() resets the counter, so this 1 is a fresh report and not the one from the first
    // call.
    EXPECT_EQ(InitPacks(), 1) << "a second start only reports";
    EXPECT_FLOAT_EQ(AdditionalContent::GetCommonContentSize(), 4000);
    EXPECT_TRUE(AdditionalContent::IsNeedLoadContentByScene("Part1_Hall"));
    EXPECT_TRUE(AdditionalContent::IsNeedLoadContentByScene("Shared_Room"));
    EXPECT_FALSE(AdditionalContent::IsNeedLoadContentByScene("MainMenu"));
    EXPECT_EQ(AdditionalContent::GetDependentContentPackageToLoad("Shared_Room"), Pack("Part1"))
        << "a scene of two packs belongs to the first";

    // Packs load one at a time in list order; the second stays untouched until the first is done.
    EXPECT_EQ(State("Part1"), LoadContentState::LoadingNow);
    EXPECT_EQ(State("Part2"), LoadContentState::NotLoaded);
    ASSERT_TRUE(AwaitState("Part1", LoadContentState::Loaded));
    EXPECT_TRUE(Packs::IsDownloaded("Part1"));
    EXPECT_FALSE(AdditionalContent::IsNeedLoadContentByScene("Part1_Hall"));
    EXPECT_EQ(lastProgress, 1);
    EXPECT_FALSE(decreasing);
    ASSERT_TRUE(AwaitState("Part2", LoadContentState::Loaded));
    StepSeconds(5);
    EXPECT_THAT(events, ElementsAre("start Part1", "end Part1 ok", "start Part2", "end Part2 ok"));
    EXPECT_TRUE(Notified("Panels/ID_PopUp_AllContet")) << "the last pack of the list has arrived";
    EXPECT_FALSE(Notified("Panels/ID_PopUp_NextChapter")) << "no level waited for a pack";

    Relaunch();
    Ready();
    EXPECT_EQ(InitPacks(), 0) << "the packs on the device are checked first";
    // Announced before the wait in which it is logged. It comes from the item whose view does not
    // exist, and it must not keep the start from finishing.
    ExpectError("Error on asset  loading. Status Failed.");
    ASSERT_TRUE(WaitUntil([&] { return initEnded > 0; }));
    EXPECT_EQ(AddressablesManager::GetItemPrefabByName("Key"), Resources::Load<SceneObject>("Views/Key"));
    // Extra time in which a second end callback or an unwanted download would show up.
    StepSeconds(5);
    EXPECT_EQ(initEnded, 1) << "once, though the last entry of the last pack failed to load";
    EXPECT_THAT(events, testing::IsEmpty()) << "nothing is downloaded again";

    // A pack recorded as downloaded that the store can no longer find is downloaded again.
    ASSERT_TRUE(Packs::Remove("Part2"));
    archives.erase("Part2");
    Relaunch();
    Ready();
    InitPacks();
    ASSERT_TRUE(WaitUntil([&] { return initEnded > 0; }));
    EXPECT_FALSE(Flagged("Part2")) << "a failed size query counts the pack as missing";
    // The flag of the pack that is still present must not be lost along with the other one.
    EXPECT_TRUE(Flagged("Part1"));
    EXPECT_EQ(initEnded, 1);
}

TEST_F(AdditionalContentTest, ACutConnectionEndsTheDownloadWhichStartsAgainOnceTheNetworkIsBack) {
    Start();
    cut = true;
    InitPacks();
    // The list is tested for being empty first, because back() is undefined on an empty vector.
    ASSERT_TRUE(WaitUntil([&] { return !events.empty() && events.back() == "end Part1 failed LoadError"; }));
    EXPECT_EQ(State("Part1"), LoadContentState::NotLoaded);
    EXPECT_FALSE(Packs::IsDownloaded("Part1"));
    cut = false;
    ASSERT_TRUE(AwaitState("Part1", LoadContentState::Loaded)) << "the next tick tries the same pack again";

    ASSERT_TRUE(AwaitState("Part2", LoadContentState::LoadingNow));
    StepSeconds(3);
    // The second way to fail: here the device loses its network while the server would go on
    // sending. The failure has to be reported within 2.1 seconds of game time.
    Network::OverrideReachability(Reachability::None);
    ASSERT_TRUE(StepUntil([&] { return events.back() == "end Part2 failed LoadError"; }, 2.1));
    EXPECT_EQ(State("Part2"), LoadContentState::NotLoaded);
    StepSeconds(10);
    EXPECT_EQ(events.back(), "end Part2 failed LoadError") << "nothing starts without a network";

    Network::OverrideReachability(Reachability::Carrier);
    // A network is present again, so only this option can be what holds the download back.
    AdditionalContent::SetWifiOnly(true);
    StepSeconds(5);
    EXPECT_EQ(State("Part2"), LoadContentState::NotLoaded) << "Wi-Fi only: not over a carrier";
    AdditionalContent::SetWifiOnly(false);
    Network::OverrideReachability(Reachability::LocalNetwork);
    ASSERT_TRUE(AwaitState("Part2", LoadContentState::Loaded));
    // Each failure is followed by a new start of the same pack, and Part2 begins only after Part1
    // has succeeded. The exact list also shows that no start was attempted while the network was
    // missing or not permitted.
    EXPECT_THAT(events, ElementsAre("start Part1", "end Part1 failed LoadError", "start Part1", "end Part1 ok",
                                    "start Part2", "end Part2 failed LoadError", "start Part2", "end Part2 ok"));
}

TEST_F(AdditionalContentTest, ADownloadEndingDuringAReplayIsKeptInTheRealCommonData) {
    Start();
    InitPacks();
    // Switched on while Part1 is still loading, so that the download finishes inside the replay.
    Profile::SetTempProfileMode(true);
    ASSERT_TRUE(WaitUntil([&] { return !events.empty() && events.back() == "end Part1 ok"; }));
    EXPECT_TRUE(Flagged("Part1")) << "the replay sees it too";
    // A quit in the middle of the replay keeps it.
    Relaunch();
    Ready();
    // InitPacks() is not called in this run, so the flag has to come from what the replay left
    // saved.
    EXPECT_TRUE(Flagged("Part1")) << "and saved";
}

TEST_F(AdditionalContentTest, TheStoreIsAskedWhetherAScenesPacksCanBeHad) {
    Start();
    const auto ask = [&](std::string scene) {
        // Empty until the store answers, which tells "no answer yet" from "not locked". If none
        // arrives the result is false, so the checks that expect true fail on a timeout.
        std::optional<bool> locked;
        AdditionalContent::IsProgressRealLocked(scene, [&](bool answer) { locked = answer; });
        WaitUntil([&] { return locked.has_value(); });
        return locked.value_or(false);
    };
    EXPECT_TRUE(ask("")) << "no scene";
    EXPECT_TRUE(ask("MainMenu")) << "a scene in no pack";
    EXPECT_FALSE(ask("Part1_Hall")) << "the store brings the pack";
    // No InitPacks() in this test: asking about the scene is itself what fetched the pack.
    EXPECT_TRUE(Packs::IsDownloaded("Part1"));
    archives.erase("Part2");
    EXPECT_TRUE(ask("Part2_Hall")) << "the store cannot bring it";
}

/// A ring with a segment per pack, a label and the captions, and a download panel around it; `root` adds components
/// to the top object.
std::string RingScene(std::string_view root = "") {
    return "{" + std::string(root) + R"("Canvas": {}, "children": {"Ring": {
        "Image": {"Type": "Filled", "Fill": "Radial360"},
        "DownloadProgressVisual": {"CommonProgress": ".", "CommonProgressLabel": "Label", "WaitLabel": "Wait",
            "ErrorLabel": "Error", "DownloadContentParts": [
                {"Package": "Addressables/AddressablesSettings#Part1", "Image": "First", "Label": "FirstCaption"},
                {"Package": "Addressables/AddressablesSettings#Part2", "Image": "Second", "Label": "SecondCaption"}]},
        "children": {"Label": {"Text": {}}, "First": {"Image": {"Type": "Filled", "Fill": "Radial360"}},
                     "Second": {"Image": {"Type": "Filled", "Fill": "Radial360"}},
                     "FirstCaption": {}, "SecondCaption": {}, "Wait": {}, "Error": {}}},
        "Panel": {"DownloadPanelVisual": {"DownloadProgress": "../Ring", "CaptionBlocked": "Blocked",
                                          "CaptionNonBlocked": "Free"},
                  "children": {"Blocked": {}, "Free": {}}}}})";
}

TEST_F(AdditionalContentTest, TheRingFollowsTheDownloadInWholeMegabytesAndClosesWhenAllHasArrived) {
    Start();
    LoadScene(RingScene(), "Menu");
    Step(2);
    const Ref<DownloadProgressVisual> ring = Find<DownloadProgressVisual>("Menu/Ring");
    const Ref<Engine::UI::Image> second = Find<Engine::UI::Image>("Menu/Ring/Second");
    const auto label = [] { return Find<vxText>("Menu/Ring/Label")->GetText(); };
    EXPECT_EQ(ring->CurrentState, DownloadProgressVisual::VisualStates::Waiting);
    // The scene is loaded before InitPacks(), so the total is still 0 and the share must not be
    // computed by dividing by it.
    EXPECT_EQ(Find<Engine::UI::Image>("Menu/Ring")->FillAmount(), 0) << "no share of a total not known yet";
    EXPECT_EQ(label(), "0/0");
    EXPECT_TRUE(Find("Menu/Ring/Wait")->IsActiveSelf());

    InitPacks();
    Step(2);
    EXPECT_FLOAT_EQ(ring->CommonSize, 4000);
    // A segment is as long as its pack's share of the total: 1500 / 4000 = 0.375 and 2500 / 4000 =
    // 0.625.
    EXPECT_FLOAT_EQ(Find<Engine::UI::Image>("Menu/Ring/First")->FillAmount(), 0.375f);
    EXPECT_FLOAT_EQ(second->FillAmount(), 0.625f);
    // The second segment starts where the first ends: 0.375 of 360 degrees is 135, so it is turned
    // to 225.
    EXPECT_FLOAT_EQ(second->Owner().LocalEulerAngles().z, 360 - 135) << "turned back by the share before it";
    ASSERT_TRUE(WaitUntil([&] { return ring->CurrentState == DownloadProgressVisual::VisualStates::Loading; }));
    EXPECT_TRUE(Find("Menu/Ring/FirstCaption")->IsActiveSelf());
    EXPECT_FALSE(Find("Menu/Ring/Wait")->IsActiveSelf());

    ASSERT_TRUE(AwaitState("Part2", LoadContentState::LoadingNow));
    StepSeconds(1);
    // Sizes are in kilobytes and shown in whole thousands, cut off and not rounded: the 1500 of
    // Part1 read as 1, and 4000 as 4.
    EXPECT_EQ(label(), "1/4");
    // A ring that opens in the middle of a download has missed the start event, so it must get its
    // state in another way.
    LoadScene(RingScene(), "Panel");
    Step(2);
    const Ref<DownloadProgressVisual> late = Find<DownloadProgressVisual>("Panel/Ring");
    EXPECT_EQ(late->CurrentState, DownloadProgressVisual::VisualStates::Loading) << "it takes over the first's state";
    EXPECT_TRUE(Find("Panel/Ring/SecondCaption")->IsActiveSelf());

    int completed = 0;
    // Added while Part2 is still loading, so the one completion that follows is counted.
    ring->OnComplete.Add([&] { ++completed; });
    ASSERT_TRUE(AwaitState("Part2", LoadContentState::Loaded));
    StepSeconds(5);
    EXPECT_EQ(completed, 1);
    // The ring hides only itself; the scene around it stays loaded, and its label can still be
    // read.
    EXPECT_FALSE(ring->Owner().IsActiveSelf());
    EXPECT_EQ(label(), "4/4");

    EXPECT_FALSE(Find("Menu/Panel/Blocked")->IsActiveSelf()) << "no level waits";
    EXPECT_TRUE(Find("Menu/Panel/Free")->IsActiveSelf());
    // Set by hand to test the label alone, with larger numbers. 3456789 gives 3456, where rounding
    // would give 3457.
    ring->DownloadedSize = 3456789;
    ring->CommonSize = 5000000;
    ring->SetProgress();
    EXPECT_EQ(label(), "3456/5000");
}

TEST_F(AdditionalContentTest, TheLevelLastPlayedWaitsForItsPackUntilItArrives) {
    Start();
    // Set before the packs start, so the level counts as waiting from the beginning and the panel
    // opens with the blocked caption.
    GameManager::Instance()->SetLastLevelName("Part1_Hall");
    EXPECT_TRUE(AdditionalContent::IsProgressLocked());
    LoadScene(RingScene(), "Menu");
    Step(2);
    EXPECT_TRUE(Find("Menu/Panel/Blocked")->IsActiveSelf());
    EXPECT_FALSE(Find("Menu/Panel/Free")->IsActiveSelf());
    int unlocked = 0;
    AdditionalContent::OnProgressUnlocked.Add([&] { ++unlocked; });

    InitPacks();
    EXPECT_TRUE(AdditionalContent::IsGameLocked());
    ASSERT_TRUE(AwaitState("Part1", LoadContentState::Loaded));
    EXPECT_FALSE(AdditionalContent::IsProgressLocked());
    // Only the pack that holds the level counts: the progress is unlocked with Part1, without
    // waiting for Part2.
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(Notified("Panels/ID_PopUp_NextChapter"));
    // Half a second more than the 5 s the caption may take to follow.
    StepSeconds(5.5);
    EXPECT_FALSE(Find("Menu/Panel/Blocked")->IsActiveSelf()) << "the caption follows within 5 s";
    EXPECT_TRUE(Find("Menu/Panel/Free")->IsActiveSelf());
}

TEST_F(AdditionalContentTest, TheCellularCheckboxIsOnUnlessDownloadsWaitForWifi) {
    Start();
    LoadScene(
        R"({"Canvas": {}, "children": {"Cellular": {"Toggle": {}, "ButtonBase": {}, "CheckboxCellularData": {}}}})");
    Step(2);
    const Ref<Engine::UI::Toggle> toggle = Find<Engine::UI::Toggle>("Test/Cellular");
    EXPECT_TRUE(toggle->IsOn()) << "the option is missing: mobile data is allowed";
    // The box means "mobile data allowed", the opposite of the stored option, so switching it off
    // turns Wi-Fi only on.
    toggle->SetIsOn(false);
    EXPECT_TRUE(AdditionalContent::IsWifiOnly());
    toggle->SetIsOn(true);
    EXPECT_FALSE(AdditionalContent::IsWifiOnly());
}

TEST_F(AdditionalContentTest, TheDownloadPanelClosesItsSceneWhenAllHasArrived) {
    // The root component makes this scene an interface panel that can be closed. The comma at the
    // end is needed because the text is joined to the properties that follow it.
    WriteScene("DownloadPanel", RingScene(R"("RootObject": {"sceneType": "Interface"}, )"));
    Start();
    GameScenesManager::Instance()->LoadPanel("DownloadPanel");
    ASSERT_TRUE(StepUntil([] { return bool(ScenesLoader::GetLoadedScene("DownloadPanel")); }));
    // Started only once the panel is open, so its ring follows the download from the beginning to
    // the completion that closes the scene.
    InitPacks();
    ASSERT_TRUE(AwaitState("Part2", LoadContentState::Loaded));
    EXPECT_TRUE(StepUntil([] { return !ScenesLoader::GetLoadedScene("DownloadPanel"); }));
}

} // namespace
