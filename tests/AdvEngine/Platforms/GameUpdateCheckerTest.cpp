#include "support/GameTest.h"

#include "AdvEngine/Platforms/GameUpdateChecker.h"
#include "Engine/Services/Net/LoopbackServer.h"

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
        return GameUpdateChecker::Decide(local, {{11, "store://android", {{Type::Critical, 900}}},
                                                 {2, "https://example.org/mournvale", std::move(updates)}});
    }
};

} // namespace

ENGINE_TYPE(UpdateHost, Engine::Component);

TEST_F(GameUpdateCheckerTest, WithoutPublishedUpdatesTheDecisionIsNeutral) {
    const NeedUpdateResponse response = GameUpdateChecker::IsNeedUpdate();
    EXPECT_EQ(response.ImportantType, Type::None);
    EXPECT_EQ(response.VersionCode, -1);
    EXPECT_EQ(response.OpenLinkUrl, "");
    EXPECT_FALSE(GameUpdateChecker::IsNeedShow(0));
}

TEST_F(GameUpdateCheckerTest, TheMostUrgentNewerUpdateDecidesAndTheLastNewerOneGivesTheCode) {
    const NeedUpdateResponse mixed = DecideFor({{Type::Soft, 120}, {Type::Critical, 110}, {Type::Soft, 130}});
    EXPECT_EQ(mixed.ImportantType, Type::Critical);
    EXPECT_EQ(mixed.VersionCode, 130);
    EXPECT_EQ(mixed.OpenLinkUrl, "https://example.org/mournvale");

    const NeedUpdateResponse old = DecideFor({{Type::Critical, 90}, {Type::Soft, 100}});
    EXPECT_EQ(old.ImportantType, Type::None);
    EXPECT_EQ(old.VersionCode, -1);
    EXPECT_EQ(old.OpenLinkUrl, "https://example.org/mournvale");

    GameVersionInfo built;
    built.BuildNumber = 57;
    EXPECT_EQ(built.GetCorrectVersionCode(), 57);
    EXPECT_EQ(GameUpdateChecker::Decide(built, {{2, "", {{Type::Soft, 57}}}}).ImportantType, Type::None);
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
    WriteResource("UpdateChecker/UpdateCheckerSettings.txt", server.Url("/updates") + "\n");
    content.Write("package/Version/VersionInfo.json", R"({"Version": "1.0.3", "VersionCode": 120})");
    Quit();
    Launch();

    const Ref<SceneObject> host = SceneObject::Create("Host");
    GameUpdateChecker::GetServerVersionInfo(host->AddComponent<UpdateHost>());
    EXPECT_TRUE(WaitUntil([] { return GameUpdateChecker::IsNeedUpdate().VersionCode == 130; }, 10));
    EXPECT_EQ(GameUpdateChecker::IsNeedUpdate().ImportantType, Type::Soft);
    EXPECT_TRUE(GameUpdateChecker::IsNeedShow(120));
    EXPECT_FALSE(GameUpdateChecker::IsNeedShow(130));

    EXPECT_FALSE(GameUpdateChecker::ParseUpdates(R"({"Platform": {}})"));
    EXPECT_EQ(GameUpdateChecker::ParseUpdates(R"([{"Platform": {"LinkPlatform": 11}}])")->front().Updates.size(), 0u);
}
