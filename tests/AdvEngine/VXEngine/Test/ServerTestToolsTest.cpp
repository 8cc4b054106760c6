/*
 * Runs the analytics and profile backup test tools against a loopback server, offline and online,
 * and checks what they log and post. The fixture sets up the server, the launched game, both
 * server addresses and the filtered log. Each test then sets the reachability and loads the tools'
 * scene, which is enough to start them. Results are read from the engine log, the filtered log and
 * the forms the server has kept.
 */
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include "AdvEngine/VXEngine/Loger/DebugIt.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Platform/Reachability.h"

#include <regex>

using namespace VX;

namespace {

/// Keeps what passes the filtered log.
class FilteredLog : public IDebugItResendOwner {
public:
    // Only the text is kept; context and importance have done their work once a message arrives
    // here.
    void ResendMe(const std::string& message, const std::string&, const std::string&, EDebugImportance) override {
        lines.push_back(message);
    }
    std::vector<std::string> lines;
};

/// Both makers' servers on one loopback, and the filtered log listening to the analytics tool.
class ServerTestToolsTest : public GameTest {
protected:
    ServerTestToolsTest() {
        // Authorisation is answered with an id and a key, and each other analytics action with a
        // plain "OK", which the tool later logs after the action's name.
        server.ServeForms("/analytics/AnalitycsAPI.php", [](const PostedForm& form) {
            return FormReply{form.Value("ACTION_NAME") == "REQUEST_AUTH" ? R"({"Id": 3, "AuthKey": "a"})" : "OK"};
        });
        server.ServeForms("/ProfileBackupSystem/ServerApi.php", [](const PostedForm& form) {
            return FormReply{form.Value("action") == "CHECK_FIXED_PROFILE" ? "p-1;p-2" : "{}"};
        });
        server.Start();
        Launch();
        // Both addresses and the resender are set before StartTools loads the tools, so their
        // first requests already go to the loopback and their first lines are heard.
        EXPECT_TRUE(Settings::Set("analyticsServer", server.Url("")));
        EXPECT_TRUE(Settings::Set("profileBackupServer", server.Url("")));
        DebugItSettings settings({"System"}, EDebugImportance::All);
        settings.ListenContext = {"AnalyticsSenderManager"};
        DebugIt::Init(settings);
        DebugIt::SetResender(filtered);
    }

    void StartTools() {
        LoadScene(R"({"children": {"Analytics": {"TestDataSender": {}}, "Backup": {"PBS_Tests": {}}}})", "ServerTests");
    }
    // Counts whole lines that are equal, not parts of lines, so a test can demand that a message
    // came exactly once.
    int Filtered(std::string_view line) const { return static_cast<int>(std::ranges::count(filtered->lines, line)); }

    // Shared with DebugIt, while the fixture keeps its own hold to read the lines.
    std::shared_ptr<FilteredLog> filtered = std::make_shared<FilteredLog>();
    LoopbackServer server;
};

TEST_F(ServerTestToolsTest, OfflineTheAnalyticsToolLogsItsRefusalsAndTheBackupToolNothing) {
    Network::OverrideReachability(Reachability::None);
    ExpectError("RequestManager: Request Error REQUEST_AUTH");
    ExpectError("OnAuthCallbeck: ERROR_999");
    StartTools();
    ASSERT_TRUE(WaitUntil([this] { return Filtered("Auth: False") == 1; }, 10));
    EXPECT_EQ(CountLogged("Auth: False"), 2) << "the engine log, and the filtered one";
    // Without authorisation these three are refused on the device: each logs its error, and the
    // server receives nothing.
    for (const char* action : {"REQUEST_SET_BASE", "REQUEST_SET_ADVID", "REQUEST_SET_PNTOKEN"}) {
        EXPECT_EQ(Filtered(std::string(action) + ": ERROR_NOT_INIT_OR_AUTH"), 1) << action;
    }
    // Gives the backup tool another second in which a line or a post could still turn up before
    // their absence is checked.
    StepSeconds(1);
    EXPECT_EQ(CountLogged("CheckFixedProfile"), 0);
    EXPECT_EQ(CountLogged("SendProfileRestored"), 0);
    // The server is running in this test too, so a count of zero means that nothing was sent.
    EXPECT_EQ(server.PostedCount(), 0u);
}

TEST_F(ServerTestToolsTest, OnlineBothToolsRunEveryExchangeOnceAndLogTheAnswers) {
    Network::OverrideReachability(Reachability::LocalNetwork);
    StartTools();
    // Eight posts are the authorisation and three reports of the analytics tool, plus the four
    // backup actions checked below.
    ASSERT_TRUE(WaitUntil([this] { return server.PostedCount() == 8; }, 10));
    // The server counts a post before the tool has handled its answer, so the last answer's log
    // line is awaited as well.
    ASSERT_TRUE(WaitUntil([this] { return CountLogged("SendProfileRestored: DONE") == 1; }, 10));
    StepSeconds(0.5);
    EXPECT_EQ(Filtered("Auth: True"), 1);
    for (const char* action : {"REQUEST_SET_BASE", "REQUEST_SET_ADVID", "REQUEST_SET_PNTOKEN"}) {
        EXPECT_EQ(Filtered(std::string(action) + ": OK"), 1) << action;
    }
    EXPECT_EQ(CountLogged("CheckFixedProfile: DONE p-1;p-2"), 1);
    EXPECT_EQ(CountLogged("DONE\n{}"), 1);

    std::map<std::string, PostedForm> forms;
    for (const PostedForm& form : server.Posted()) {
        // The backup forms name their action in "action", the analytics forms in "ACTION_NAME";
        // one map holds both, keyed by that name.
        forms[form.Has("action") ? form.Value("action") : form.Value("ACTION_NAME")] = form;
    }
    // The form of a random version 4 UUID in lower case: the third group begins with 4, the fourth
    // with 8, 9, a or b.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(forms["REQUEST_SET_ADVID"].Value("ADVID"), guid));
    EXPECT_TRUE(std::regex_match(forms["REQUEST_SET_PNTOKEN"].Value("PNTOKEN"), guid));
    // The two ids must be generated separately, not be one value sent twice.
    EXPECT_NE(forms["REQUEST_SET_ADVID"].Value("ADVID"), forms["REQUEST_SET_PNTOKEN"].Value("PNTOKEN"));
    for (const char* action :
         {"CHECK_FIXED_PROFILE", "GET_FIXED_PROFILE", "SEND_BROKEN_PROFILE", "SEND_PROFILE_RESTORED"}) {
        EXPECT_EQ(forms[action].Value("projectId"), "748237502357") << action;
        EXPECT_EQ(forms[action].Value("userId"), "b0774427-6d22-4117-95d5-5a72af4ce37f") << action;
    }
    EXPECT_EQ(forms["GET_FIXED_PROFILE"].Value("profileId"), "d0774427-6d22-4117-95d5-5a72af4ce37f");
    EXPECT_EQ(forms["SEND_BROKEN_PROFILE"].Value("brokenJson"), "fsdfsdfghety664543");
    EXPECT_EQ(forms["SEND_PROFILE_RESTORED"].Value("profileId"), "c0774427-6d22-4117-95d5-5a72af4ce37f.pfl");
    EXPECT_EQ(forms["SEND_PROFILE_RESTORED"].Value("isSuccessfully"), "1");

    // Run again on this device, the accepted installation reports stay silent; only the token goes again.
    filtered->lines.clear();
    LoadScene(R"({"TestDataSender": {}})", "ServerTestsAgain");
    // Two more than the eight before: a new authorisation and the token. The backup tool is not in
    // this scene.
    ASSERT_TRUE(WaitUntil([this] { return server.PostedCount() == 10; }, 10));
    ASSERT_TRUE(WaitUntil([this] { return Filtered("REQUEST_SET_PNTOKEN: OK") == 1; }, 10));
    StepSeconds(0.5);
    // Comparing the whole list also shows that the two installation reports logged nothing.
    EXPECT_EQ(filtered->lines, (std::vector<std::string>{"Auth: True", "REQUEST_SET_PNTOKEN: OK"}));
}

} // namespace
