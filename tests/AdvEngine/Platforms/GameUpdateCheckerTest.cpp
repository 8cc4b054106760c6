/*
 * Follows a published update from the server's JSON list to the panel that offers it.
 * GetServerVersionInfo fetches the list from the address in a resource file, Decide weighs the
 * entry of the running platform against the installed version, and IsNeedUpdate and IsNeedShow
 * answer from the result. The panel's buttons then open the link, and an acknowledged code goes
 * into the profile. The fetching tests write the address and the installed version first and
 * relaunch, then wait for the reply of a local server.
 */
#include "support/GameTest.h"

#include "AdvEngine/Platforms/GameUpdateChecker.h"
#include "AdvEngine/Platforms/GameVersionReader.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/Platforms/UI_GameUpdateCheckerPopup.h"
#include "AdvEngine/Platforms/VersionInfoUI.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Services/Net/LoopbackServer.h"
#include "Engine/Services/Platform/Process.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Text.h"

#include <fstream>

using namespace VX;
using Type = EUpdateImportantType;

namespace {

/// Hosts the fetch.
class UpdateHost : public Component {};

class GameUpdateCheckerTest : public GameTest {
protected:
    GameUpdateCheckerTest() { Launch(); }

    /// Published updates of the desktop player (code 2) against an installed code of 100.
    static NeedUpdateResponse DecideFor(std::vector<ServerGameUpdateInfo> updates) {
        GameVersionInfo local;
        local.VersionCode = 100;
        // The entry for platform 11 carries a critical 900, so picking the wrong platform would
        // show in the result at once.
        return GameUpdateChecker::Decide(local, {{11, "store://android", {{Type::Critical, 900}}},
                                                 {2, "https://example.org/mournvale", std::move(updates)}});
    }

    /// Serves one update of the desktop player at `link`, fetches it against an installed code of 100, and opens the
    /// panel. Links go to a program that records its one argument.
    void OpenPanelFor(Type type, int code, const std::string& link) {
        // The values are captured by copy because the server can still call this handler after
        // OpenPanelFor has returned. The doubled braces are fmt's escape for single ones in the
        // JSON.
        server.http.Get("/updates", [type, code, link](const httplib::Request&, httplib::Response& response) {
            response.set_content(fmt::format(R"([{{"Platform": {{"LinkPlatform": 2, "LinkUrl": "{}"}},
                "Updates": [{{"UpdateImportantType": {}, "VersionCode": {}}}]}}])",
                                             link, static_cast<int>(type), code),
                                 "application/json");
        });
        server.Start();
        WriteResource("UpdateChecker/UpdateCheckerSettings.txt", server.Url("/updates"));
        content.Write("package/Version/VersionInfo.json", R"({"VersionCode": 100})");
        // The game starts again so that the new run finds the address and the version just
        // written.
        Quit();
        Launch();
        // With sh -c the first argument after the script becomes $0, here the path of the record
        // file, and the link added behind it becomes $1. Writing to a .part file and renaming it
        // keeps a reader from seeing half a link.
        Desktop::SetOpener({"sh", "-c", R"(printf '%s' "$1" > "$0.part" && mv "$0.part" "$0")", opened.string()});
        const Ref<SceneObject> host = SceneObject::Create("Host");
        GameUpdateChecker::GetServerVersionInfo(host->AddComponent<UpdateHost>());
        // The code is -1 until a list has arrived, so reaching the served code proves that the
        // reply was taken in. The panel is opened only after that.
        ASSERT_TRUE(WaitUntil([code] { return GameUpdateChecker::IsNeedUpdate().VersionCode == code; }, 10));
        GameScenesManager::Instance()->LoadPanel("UpdatePopUp");
        ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("UpdatePopUp"); }, 5));
        Step(3);
    }

    static Ref<UI_GameUpdateCheckerPopup> Panel() {
        return Find<UI_GameUpdateCheckerPopup>("UpdatePopUp/Canvas/Frame/Paper");
    }
    static std::string Message() { return Find<Engine::UI::Text>("UpdatePopUp/Canvas/Frame/Paper/Message")->GetText(); }
    // Gives 0 as long as no update has been acknowledged.
    static int LastCode() { return Profile::LoadGlobalVar<int32_t>("LastCheckVersionCode", true); }

    // A file that does not exist reads as an empty string, so an empty result means that no link
    // has been recorded.
    std::string Opened() const {
        std::ifstream file(opened);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    bool WaitOpened() {
        return WaitUntil([this] { return !Opened().empty(); }, 10);
    }

    LoopbackServer server;
    const std::filesystem::path opened = data.Path() / "opened.txt";
};

} // namespace

ENGINE_TYPE(UpdateHost, Engine::Component);

TEST_F(GameUpdateCheckerTest, WithoutPublishedUpdatesTheDecisionIsNeutral) {
    // As shipped no address is set: nothing is asked.
    GameUpdateChecker::GetServerVersionInfo(SceneObject::Create("Host")->AddComponent<UpdateHost>());
    Step(3);
    EXPECT_EQ(CountLogged("Published updates"), 0);
    const NeedUpdateResponse response = GameUpdateChecker::IsNeedUpdate();
    EXPECT_EQ(response.ImportantType, Type::None);
    EXPECT_EQ(response.VersionCode, -1);
    EXPECT_EQ(response.OpenLinkUrl, "");
    // Zero is what LastCode gives on a fresh profile, and even then there is nothing to show.
    EXPECT_FALSE(GameUpdateChecker::IsNeedShow(0));
}

TEST_F(GameUpdateCheckerTest, TheMostUrgentNewerUpdateDecidesAndTheLastNewerOneGivesTheCode) {
    // All three codes are above 100. The importance comes from the critical 110 and the code from
    // 130, the last newer entry, so the two may stem from different updates.
    const NeedUpdateResponse mixed = DecideFor({{Type::Soft, 120}, {Type::Critical, 110}, {Type::Soft, 130}});
    EXPECT_EQ(mixed.ImportantType, Type::Critical);
    EXPECT_EQ(mixed.VersionCode, 130);
    EXPECT_EQ(mixed.OpenLinkUrl, "https://example.org/mournvale");

    // 90 is older and 100 is equal, and equal does not count as newer. The link is filled in even
    // though no update is due.
    const NeedUpdateResponse old = DecideFor({{Type::Critical, 90}, {Type::Soft, 100}});
    EXPECT_EQ(old.ImportantType, Type::None);
    EXPECT_EQ(old.VersionCode, -1);
    EXPECT_EQ(old.OpenLinkUrl, "https://example.org/mournvale");

    GameVersionInfo built;
    // Without a version code the build number takes its place, so a published 57 is not newer than
    // this build.
    built.BuildNumber = 57;
    EXPECT_EQ(built.GetCorrectVersionCode(), 57);
    EXPECT_EQ(GameUpdateChecker::Decide(built, {{2, "", {{Type::Soft, 57}}}}).ImportantType, Type::None);
    // 58 would be newer than 57, but it is published for platform 16 and not for the desktop
    // player, so the code stays -1.
    EXPECT_EQ(GameUpdateChecker::Decide(built, {{16, "", {{Type::Soft, 58}}}}).VersionCode, -1);
}

TEST_F(GameUpdateCheckerTest, TheImportanceOnlyRises) {
    struct Case {
        std::vector<Type> raised;
        Type result;
    };
    for (const Case& row : std::vector<Case>{{{Type::Soft}, Type::Soft},
                                             {{Type::Important, Type::Soft}, Type::Important},
                                             {{Type::Critical, Type::Important}, Type::Critical},
                                             {{Type::Soft, Type::None}, Type::Soft}}) {
        NeedUpdateResponse response;
        // The highest value given so far is kept whatever the order: Important followed by Soft
        // stays Important, and None never lowers anything.
        for (const Type type : row.raised) response.SetImportantType(type);
        EXPECT_EQ(response.ImportantType, row.result);
    }
}

TEST_F(GameUpdateCheckerTest, TheFetchedUpdatesMeetTheInstalledVersion) {
    LoopbackServer server;
    server.http.Get("/updates", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"([{"Platform": {"LinkPlatform": 2, "LinkUrl": "https://example.org/mv"},
                                   "Updates": [{"UpdateImportantType": 1, "Version": "1.1", "VersionCode": 130}]}])",
                             "application/json");
    });
    server.Start();
    // The line break behind the address must not become part of it, or the fetch would miss the
    // served path.
    WriteResource("UpdateChecker/UpdateCheckerSettings.txt", server.Url("/updates") + "\n");
    content.Write("package/Version/VersionInfo.json", R"({"Version": "1.0.3", "VersionCode": 120})");
    Quit();
    Launch();

    const Ref<SceneObject> host = SceneObject::Create("Host");
    GameUpdateChecker::GetServerVersionInfo(host->AddComponent<UpdateHost>());
    EXPECT_TRUE(WaitUntil([] { return GameUpdateChecker::IsNeedUpdate().VersionCode == 130; }, 10));
    EXPECT_EQ(GameUpdateChecker::IsNeedUpdate().ImportantType, Type::Soft);
    // The argument is the code that was acknowledged last: 120 is below the published 130, so the
    // panel is due, while 130 itself has been dealt with.
    EXPECT_TRUE(GameUpdateChecker::IsNeedShow(120));
    EXPECT_FALSE(GameUpdateChecker::IsNeedShow(130));

    // The list has to be a JSON array, so a lone object gives no result. An entry without
    // "Updates" is still accepted and simply holds none.
    EXPECT_FALSE(GameUpdateChecker::ParseUpdates(R"({"Platform": {}})"));
    EXPECT_EQ(GameUpdateChecker::ParseUpdates(R"([{"Platform": {"LinkPlatform": 11}}])")->front().Updates.size(), 0u);
}

TEST_F(GameUpdateCheckerTest, ASoftUpdateIsAcknowledgedOnceAndItsPanelDoesNotReturn) {
    OpenPanelFor(Type::Soft, 130, "https://example.org/mv");
    EXPECT_EQ(Message(), Engine::UI::Localization::Translate("Panels/ID_UpdatePopup_Low"));
    EXPECT_TRUE(GameUpdateChecker::IsNeedShow(LastCode()));

    // OnOk does three things for a soft update: it closes the panel, hands the link to the opener
    // and stores 130 as acknowledged. The game itself goes on.
    Panel()->OnOk();
    EXPECT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("UpdatePopUp"); }, 5));
    ASSERT_TRUE(WaitOpened());
    EXPECT_EQ(Opened(), "https://example.org/mv");
    EXPECT_FALSE(App::IsQuitRequested());
    EXPECT_EQ(LastCode(), 130);
    EXPECT_FALSE(GameUpdateChecker::IsNeedShow(LastCode())) << "the same published update asks no more";
}

TEST_F(GameUpdateCheckerTest, ACriticalUpdateCannotBeDismissed) {
    OpenPanelFor(Type::Critical, 140, "https://example.org/mv");
    EXPECT_EQ(Message(), Engine::UI::Localization::Translate("Panels/ID_UpdatePopup_Critical"));
    EXPECT_EQ(Find<Engine::UI::Text>("UpdatePopUp/Canvas/Frame/Paper/Later/Label")->GetText(),
              Engine::UI::Localization::Translate("Panels/ID_UpdatePopup_Leave"));

    // For a critical update the way out is to leave: closing opens the link and asks the game to
    // quit, and it does not store the code.
    Panel()->OnClose();
    EXPECT_TRUE(App::IsQuitRequested());
    ASSERT_TRUE(WaitOpened());
    EXPECT_EQ(Opened(), "https://example.org/mv");
    EXPECT_EQ(LastCode(), 0) << "never acknowledged, so it comes back at the next start";
}

TEST_F(GameUpdateCheckerTest, AServedLinkThatIsNeitherWebNorStoreIsNotOpened) {
    OpenPanelFor(Type::Soft, 130, "file:///etc/passwd");
    Panel()->OnOk();
    EXPECT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("UpdatePopUp"); }, 5)) << "the panel still closes";
    // The opener is a process of its own, so a link that was wrongly passed on would be recorded a
    // little later. The pause gives it time to appear before the file is checked.
    StepSeconds(0.5);
    EXPECT_EQ(Opened(), "");
    EXPECT_EQ(CountLogged("A link that is not a web or store address was not opened"), 1);
}

TEST_F(GameUpdateCheckerTest, TheVersionLabelShowsTheVersionAndItsCode) {
    content.Write("package/Version/VersionInfo.json", R"({"Version": "1.2.0", "BuildNumber": 57})");
    Quit();
    Launch();
    LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "children": {
        "Canvas": {"Canvas": {}, "children": {"Label": {"Text": {}, "VersionInfoUI": {}}}}}})");
    // No version code is given, so the build number 57 stands behind the version.
    EXPECT_EQ(Find<Engine::UI::Text>("Test/Canvas/Label")->GetText(), "v:1.2.0:57");

    GameVersionInfo defaults;
    EXPECT_EQ(VersionInfoUI::Label(defaults), "v:1.0.0:0");
}

TEST_F(GameUpdateCheckerTest, ABadReplyKeepsTheLastGoodListAndIsToldOnce) {
    struct Reply {
        int status;
        std::string body;
        std::string told;
    };
    // The first reply is good and sets code 150; each later one must leave that in place. They
    // fail in turn by being empty, not JSON, an object in place of an array, a server error, and
    // too long: the last is valid JSON, but has 2 << 20 = 2,097,152 blanks between its brackets.
    const std::vector<Reply> replies = {
        {200, R"([{"Platform": {"LinkPlatform": 2, "LinkUrl": "https://example.org/mv"},
                   "Updates": [{"UpdateImportantType": 2, "VersionCode": 150}]}])",
         ""},
        {200, "", "cannot be read"},
        {200, "the dam is closed", "cannot be read"},
        {200, R"({"Platform": {"LinkPlatform": 2}})", "cannot be read"},
        {503, "[]", "cannot be fetched"},
        {200, "[" + std::string(2 << 20, ' ') + "]", "too large"},
    };
    // Atomic because the test sets it while the handler reads it on the server's side.
    std::atomic<size_t> next = 0;
    server.http.Get("/updates", [&](const httplib::Request&, httplib::Response& response) {
        const Reply& reply = replies[std::min(next.load(), replies.size() - 1)];
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    });
    server.Start();
    WriteResource("UpdateChecker/UpdateCheckerSettings.txt", server.Url("/updates"));
    content.Write("package/Version/VersionInfo.json", R"({"VersionCode": 100})");
    Quit();
    Launch();
    const Ref<SceneObject> host = SceneObject::Create("Host");
    const Ref<UpdateHost> routines = host->AddComponent<UpdateHost>();
    for (size_t index = 0; index < replies.size(); ++index) {
        SCOPED_TRACE(index);
        next = index;
        // Three replies share the message "cannot be read", so the count before each fetch is the
        // base: for the third reply it is 1 and has to become 2.
        const int toldBefore = replies[index].told.empty() ? 0 : CountLogged(replies[index].told);
        GameUpdateChecker::GetServerVersionInfo(routines);
        ASSERT_TRUE(WaitUntil(
            [&] {
                Step();
                // A good reply has no message to wait for and is recognised by its code instead.
                return replies[index].told.empty() ? GameUpdateChecker::IsNeedUpdate().VersionCode == 150
                                                   : CountLogged(replies[index].told) > toldBefore;
            },
            10));
        // Some more frames let a repeated message turn up before the count is compared, since one
        // failure may be told only once.
        StepSeconds(0.2);
        if (!replies[index].told.empty()) EXPECT_EQ(CountLogged(replies[index].told), toldBefore + 1);
        EXPECT_EQ(GameUpdateChecker::IsNeedUpdate().VersionCode, 150) << "the last good list stands";
        EXPECT_EQ(GameUpdateChecker::IsNeedUpdate().ImportantType, Type::Important);
    }
}

TEST_F(GameUpdateCheckerTest, OnAndroidTheVersionIsReadFromThePackageInALaterFrame) {
    content.Write("package/Version/VersionInfo.json", R"({"Version": "1.4.0", "VersionCode": 140})");
    Quit();
    Launch();
    PlatformsManager::UseFactory(PlatformsManager::Target::Android);
    std::optional<GameVersionInfo> read;
    GameVersionReader::GetGameVersionModelGame([&read](GameVersionInfo info) { read = info; });
    // The callback has not run when the call returns, so whatever it captures by reference has to
    // live until a later frame.
    EXPECT_FALSE(read);
    ASSERT_TRUE(StepUntil([&] { return read.has_value(); }, 2));
    EXPECT_EQ(read->Version, "1.4.0");
    EXPECT_EQ(read->GetCorrectVersionCode(), 140);
}
