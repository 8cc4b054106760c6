/*
 * Sets the analytics sender against a loopback HTTP server and checks both ends: the forms that
 * were posted and what the callbacks heard. The sender needs Init, then a successful Auth, before
 * it posts reports; the Id and AuthKey of the sign-in reply then go along with each report. The
 * fixture points the settings at its server after launching, and a test changes an action's reply
 * before making the call. Forms pile up in the server for the whole test, so the counts include
 * the sign-ins and earlier runs.
 */
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include "AdvEngine/VXEngine/AnalyticsDataSender/AnalyticsSenderManager.h"
#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Files/Settings.h"

using namespace VX;
using namespace AnalyticsSenderSystem;

namespace {

constexpr const char* kPath = "/analytics/AnalitycsAPI.php";
constexpr const char* kClientKey = "QWERTYUI";
// The line break inside the JSON is part of the test: the sign-in must read a reply that spans
// lines. The numeric Id comes back in later forms as the text "7".
constexpr const char* kSignedIn = R"({"Id": 7,
  "AuthKey": "k3y", "Status": "OK"})";

/// What one callback heard.
struct Reply {
    std::string action;
    std::string text;
    // Tells a callback that was never called from one that heard an empty text, and shows repeated
    // calls.
    int calls = 0;
};

/// The makers' analytics server on the loopback: answers each action as told ("OK" with a line break by default) and
/// keeps the forms it was posted.
class AnalyticsSenderManagerTest : public GameTest {
protected:
    AnalyticsSenderManagerTest() {
        server.ServeForms(kPath, [this](const PostedForm& form) { return ReplyTo(form.Value("ACTION_NAME")); });
        server.Start();
        Launch();
        SetServer();
    }

    // The relaunch test calls this again before it initialises the sender.
    void SetServer() {
        EXPECT_TRUE(Settings::Set("analyticsServer", server.Url("")));
        EXPECT_TRUE(Settings::Set("analyticsClientKey", kClientKey));
    }

    void Answer(const std::string& action, FormReply reply) {
        // The server's handler looks replies up while the test may be changing them, so both sides
        // take the same lock.
        const std::scoped_lock lock(mutex);
        replies[action] = std::move(reply);
    }
    FormReply ReplyTo(const std::string& action) {
        const std::scoped_lock lock(mutex);
        // The reply is copied while the lock is held, so Answer can replace the stored one at any
        // time after. The contains check keeps operator[] from adding an entry for an action
        // without a set reply.
        return replies.contains(action) ? replies[action] : FormReply{"OK\r\n"};
    }

    static AnalyticsSenderManager::ReplyCallback Record(std::shared_ptr<Reply> reply) {
        // The callback shares ownership of the reply, so one that arrives after the test's own
        // pointer has gone out of scope still writes to live memory.
        return [reply](std::string action, std::string text) {
            reply->action = std::move(action);
            reply->text = std::move(text);
            ++reply->calls;
        };
    }
    bool Heard(const std::shared_ptr<Reply>& reply) {
        return WaitUntil([reply] { return reply->calls > 0; }, 10);
    }

    /// Answers the sign-in's outcome, after checking that it came once.
    std::optional<bool> SignIn() {
        auto answers = std::make_shared<std::vector<bool>>();
        AnalyticsSenderManager::Auth([answers](bool success) { answers->push_back(success); });
        // Running out of time gives nullopt, which equals neither true nor false, so a missing
        // answer cannot pass for a refused sign-in.
        if (!WaitUntil([answers] { return !answers->empty(); }, 10)) return std::nullopt;
        // Leaves half a second for a wrong second answer to arrive before the count is checked.
        StepSeconds(0.5);
        EXPECT_EQ(answers->size(), 1u);
        return answers->front();
    }

    std::mutex mutex;
    std::map<std::string, FormReply> replies;
    // Declared last and so destroyed first: its handler uses the mutex and the replies above,
    // which must still exist while it does.
    LoopbackServer server;
};

TEST_F(AnalyticsSenderManagerTest, EveryRequestGoesOnTheWireWithItsFieldsInOrder) {
    Answer("REQUEST_AUTH", {kSignedIn});
    AnalyticsSenderManager::Init();
    ASSERT_EQ(SignIn(), true);
    ASSERT_EQ(server.PostedCount(), 1u);
    const PostedForm auth = server.Posted()[0];
    EXPECT_EQ(auth.path, kPath);
    // Compared as a list of pairs, so the order of the fields counts too. Before the sign-in the
    // client id is "-1" and there is no AUTH_KEY.
    EXPECT_EQ(auth.fields, (std::vector<std::pair<std::string, std::string>>{{"ACTION_NAME", "REQUEST_AUTH"},
                                                                             {"UNIQ_ID", Device::Id()},
                                                                             {"CLIENT_ID", "-1"},
                                                                             {"CLIENT_KEY", kClientKey},
                                                                             {"PACK_ID", Device::PackageId()}}));

    // All in one frame: each is posted, and each callback hears its own action.
    const auto base = std::make_shared<Reply>(), advertising = std::make_shared<Reply>();
    const auto token = std::make_shared<Reply>(), sameToken = std::make_shared<Reply>();
    const auto created = std::make_shared<Reply>(), clicked = std::make_shared<Reply>();
    AnalyticsSenderManager::SetBase("Linux", "English", "player-1", Record(base));
    AnalyticsSenderManager::SetAdvId("ad-1", Record(advertising));
    AnalyticsSenderManager::SetPnToken("token-1", Record(token));
    // The same token again: this report has no once-only rule, so it is posted twice and both
    // callbacks are answered.
    AnalyticsSenderManager::SetPnToken("token-1", Record(sameToken));
    AnalyticsSenderManager::OnPushCreate("3", Record(created));
    AnalyticsSenderManager::OnPushClick(Record(clicked));
    // The first element names std::pair so that the list's type can be deduced; the plain braces
    // after it follow that type.
    for (const auto& [reply, action] : {std::pair{base, "REQUEST_SET_BASE"},
                                        {advertising, "REQUEST_SET_ADVID"},
                                        {token, "REQUEST_SET_PNTOKEN"},
                                        {sameToken, "REQUEST_SET_PNTOKEN"},
                                        {created, "SET_PN_CREATE"},
                                        {clicked, "SET_PN_CLICK"}}) {
        ASSERT_TRUE(Heard(reply)) << action;
        EXPECT_EQ(reply->action, action);
        EXPECT_EQ(reply->text, "OK") << "the reply's line break is dropped";
    }

    // The fields each action adds between ACTION_NAME and the four common ones at the end.
    // SET_PN_CLICK adds none.
    const std::map<std::string, std::vector<std::string>> ownFields = {
        {"REQUEST_SET_BASE", {"PLATFORM", "LANG", "SERVICE_ID"}},
        {"REQUEST_SET_ADVID", {"ADVID"}},
        {"REQUEST_SET_PNTOKEN", {"PNTOKEN"}},
        {"SET_PN_CREATE", {"PN_STATE_ID"}},
        {"SET_PN_CLICK", {}},
    };
    const std::vector<PostedForm> posted = server.Posted();
    // One sign-in and six reports.
    ASSERT_EQ(posted.size(), 7u);
    // Starts after the sign-in and looks the fields up by action, so the order in which the
    // reports arrive does not matter. SET_PN_CREATE, for example, must read ACTION_NAME,
    // PN_STATE_ID, CLIENT_ID, CLIENT_KEY, PACK_ID, AUTH_KEY.
    for (size_t i = 1; i < posted.size(); ++i) {
        const std::string action = posted[i].Value("ACTION_NAME");
        std::vector<std::string> names = {"ACTION_NAME"};
        std::ranges::copy(ownFields.at(action), std::back_inserter(names));
        names.insert(names.end(), {"CLIENT_ID", "CLIENT_KEY", "PACK_ID", "AUTH_KEY"});
        EXPECT_EQ(posted[i].Names(), names) << action;
        EXPECT_EQ(posted[i].Value("CLIENT_ID"), "7");
        EXPECT_EQ(posted[i].Value("AUTH_KEY"), "k3y");
    }
    const auto base_form = std::ranges::find_if(posted, [](auto& f) { return f.Has("PLATFORM"); });
    EXPECT_EQ(base_form->Value("LANG"), "English");
    EXPECT_EQ(base_form->Value("SERVICE_ID"), "player-1");
    EXPECT_EQ(std::ranges::count_if(posted, [](auto& f) { return f.Value("PNTOKEN") == "token-1"; }), 2);

    // Neither the client key nor the key received at sign-in may be written to the log.
    EXPECT_EQ(CountLogged(kClientKey), 0);
    EXPECT_EQ(CountLogged("k3y"), 0);
}

TEST_F(AnalyticsSenderManagerTest, OnceOnlyReportsStayOnceOnlyAcrossARelaunch) {
    Answer("REQUEST_AUTH", {kSignedIn});
    // One report is accepted and the other refused in the same run: only an accepted one is marked
    // as sent, and a refused one stays due.
    Answer("REQUEST_SET_ADVID", {"ERROR_DATABASE"});
    AnalyticsSenderManager::Init();
    ASSERT_EQ(SignIn(), true);
    const auto base = std::make_shared<Reply>(), advertising = std::make_shared<Reply>();
    AnalyticsSenderManager::SetBase("Linux", "English", "player-1", Record(base));
    AnalyticsSenderManager::SetAdvId("ad-1", Record(advertising));
    ASSERT_TRUE(Heard(base) && Heard(advertising));
    EXPECT_EQ(advertising->text, "ERROR_DATABASE");
    EXPECT_FALSE(AnalyticsSenderManager::IsNeedSend("REQUEST_SET_BASE"));
    EXPECT_TRUE(AnalyticsSenderManager::IsNeedSend("REQUEST_SET_ADVID"));

    Relaunch();
    SetServer();
    Answer("REQUEST_SET_ADVID", {"OK"});
    AnalyticsSenderManager::Init();
    ASSERT_EQ(SignIn(), true);
    // The Reply objects of the first run are used again, so their counts go on: the refused report
    // reaches 2 calls and the accepted one stays at 1.
    AnalyticsSenderManager::SetBase("Linux", "English", "player-1", Record(base));
    AnalyticsSenderManager::SetAdvId("ad-1", Record(advertising));
    ASSERT_TRUE(WaitUntil([advertising] { return advertising->calls == 2; }, 10));
    StepSeconds(0.5);
    EXPECT_EQ(base->calls, 1) << "an accepted report is not sent again, and its callback hears nothing";
    // The server outlives the relaunch and holds the forms of both runs: the base data once, the
    // advertising id once per run.
    const std::vector<PostedForm> posted = server.Posted();
    EXPECT_EQ(std::ranges::count_if(posted, [](auto& f) { return f.Has("PLATFORM"); }), 1);
    EXPECT_EQ(std::ranges::count_if(posted, [](auto& f) { return f.Has("ADVID"); }), 2);
    EXPECT_FALSE(AnalyticsSenderManager::IsNeedSend("REQUEST_SET_ADVID"));
}

TEST_F(AnalyticsSenderManagerTest, EveryBadSignInReplyAnswersFalseOnceAndTheRunStaysSignedOut) {
    // A body of 200 KiB ends as ERROR_999 like the 500 and 404 replies, and not as an unreadable
    // sign-in.
    const std::string huge(200 * 1024, 'x');
    const struct {
        FormReply reply;
        const char* error;
    } cases[] = {
        {{"ERROR_UNKNOWN_CLIENT"}, "OnAuthCallbeck: ERROR_UNKNOWN_CLIENT"},
        {{R"({"Status": "ERROR_BANNED", "Id": 3, "AuthKey": "k"})"}, "OnAuthCallbeck: ERROR_BANNED"},
        {{"<html>down for maintenance</html>"}, "OnAuthCallbeck: the sign-in reply is empty or unreadable"},
        {{""}, "OnAuthCallbeck: the sign-in reply is empty or unreadable"},
        {{"[7, \"k3y\"]"}, "OnAuthCallbeck: the sign-in reply is empty or unreadable"},
        {{"Internal error", 500}, "OnAuthCallbeck: ERROR_999"},
        {{"Not here", 404}, "OnAuthCallbeck: ERROR_999"},
        {{huge}, "OnAuthCallbeck: ERROR_999"},
    };
    // The counts follow the table above: three unreadable replies and three failed requests, the
    // latter logging a line from RequestManager as well. A new case needs its count changed here.
    ExpectError("OnAuthCallbeck: the sign-in reply is empty or unreadable", 3);
    ExpectError("OnAuthCallbeck: ERROR_999", 3);
    ExpectError("RequestManager: Request Error REQUEST_AUTH", 3);
    ExpectError("OnAuthCallbeck: ERROR_UNKNOWN_CLIENT");
    ExpectError("OnAuthCallbeck: ERROR_BANNED");
    AnalyticsSenderManager::Init();
    for (const auto& [reply, error] : cases) {
        Answer("REQUEST_AUTH", reply);
        // Several cases share a message, so each one checks that the count grew by exactly one
        // instead of checking the total.
        const int before = CountLogged(error);
        // The cut keeps the oversized body from flooding the failure message.
        EXPECT_EQ(SignIn(), false) << reply.body.substr(0, 40);
        EXPECT_EQ(CountLogged(error), before + 1) << reply.body.substr(0, 40);
        EXPECT_FALSE(AnalyticsSenderManager::IsAuth());
    }
    const auto reply = std::make_shared<Reply>();
    AnalyticsSenderManager::SetAdvId("ad-1", Record(reply));
    // Read straight after the call, with no frame between: without a sign-in the refusal is given
    // inside the call.
    EXPECT_EQ(reply->text, AnalyticsSenderManager::ERROR_NOT_INIT_OR_AUTH);
    // One post per sign-in attempt, so an earlier failure does not block the next attempt, and the
    // refused report never reached the server.
    EXPECT_EQ(server.PostedCount(), std::size(cases));
}

TEST_F(AnalyticsSenderManagerTest, TheGameGoesOnWhileTheServerIsSlowToAnswer) {
    // The reply is held back for 300 ms. Three frames go by without an answer, which shows that
    // neither Auth nor the frames wait for the server.
    Answer("REQUEST_AUTH", {kSignedIn, 200, std::chrono::milliseconds(300)});
    AnalyticsSenderManager::Init();
    auto answers = std::make_shared<std::vector<bool>>();
    AnalyticsSenderManager::Auth([answers](bool success) { answers->push_back(success); });
    Step(3);
    EXPECT_TRUE(answers->empty());
    ASSERT_TRUE(WaitUntil([answers] { return !answers->empty(); }, 10));
    EXPECT_EQ(*answers, std::vector<bool>{true});
}

TEST_F(AnalyticsSenderManagerTest, BeforeInitOrASignInEveryCallIsRefusedAtOnce) {
    // Starts as true, so finding false right after the call proves that the callback ran inside
    // it.
    bool answered = true;
    AnalyticsSenderManager::Auth([&answered](bool success) { answered = success; });
    EXPECT_FALSE(answered);

    using Call = std::function<void(AnalyticsSenderManager::ReplyCallback)>;
    // The two push calls refuse with a text of their own, while the other three share one.
    const std::vector<std::tuple<Call, std::string, std::string>> calls = {
        {[](auto done) { AnalyticsSenderManager::SetBase("Linux", "English", "id", done); }, "REQUEST_SET_BASE",
         "ERROR_NOT_INIT_OR_AUTH"},
        {[](auto done) { AnalyticsSenderManager::SetAdvId("ad", done); }, "REQUEST_SET_ADVID",
         "ERROR_NOT_INIT_OR_AUTH"},
        {[](auto done) { AnalyticsSenderManager::SetPnToken("t", done); }, "REQUEST_SET_PNTOKEN",
         "ERROR_NOT_INIT_OR_AUTH"},
        {[](auto done) { AnalyticsSenderManager::OnPushCreate("1", done); }, "SET_PN_CREATE", "ERROR_SET_PN_CREATE"},
        {[](auto done) { AnalyticsSenderManager::OnPushClick(done); }, "SET_PN_CLICK", "ERROR_SET_PN_CLICK"},
    };
    // The first round runs before Init and the second after it but without a sign-in; the refusals
    // are the same in both.
    for (bool initialised : {false, true}) {
        if (initialised) AnalyticsSenderManager::Init();
        for (const auto& [call, action, refusal] : calls) {
            const auto reply = std::make_shared<Reply>();
            call(Record(reply));
            EXPECT_EQ(reply->calls, 1) << action;
            EXPECT_EQ(reply->action, action);
            EXPECT_EQ(reply->text, refusal);
        }
    }
    // Gives a request that slipped out time to arrive before the count is checked.
    StepSeconds(0.5);
    EXPECT_EQ(server.PostedCount(), 0u);
}

TEST_F(AnalyticsSenderManagerTest, WithoutAServerNothingIsSentAndTheSignInQuietlyFails) {
    ASSERT_TRUE(Settings::Set("analyticsServer", ""));
    AnalyticsSenderManager::Init();
    // The callback must still come, once and with false, although there is no server to ask.
    EXPECT_EQ(SignIn(), false);
    EXPECT_FALSE(AnalyticsSenderManager::IsAuth());
    EXPECT_EQ(server.PostedCount(), 0u);
}

TEST_F(AnalyticsSenderManagerTest, AServerUnsetAfterTheSignInAnswersAsAFailedPost) {
    Answer("REQUEST_AUTH", {kSignedIn});
    AnalyticsSenderManager::Init();
    ASSERT_EQ(SignIn(), true);
    // The server setting is looked up again for a later post, so unsetting it after a good sign-in
    // makes the next report fail.
    ASSERT_TRUE(Settings::Set("analyticsServer", ""));
    const auto reply = std::make_shared<Reply>();
    AnalyticsSenderManager::SetPnToken("token-1", Record(reply));
    // Once signed in, even a failure known at the start is answered in a later frame, unlike the
    // refusals before a sign-in, which come inside the call.
    EXPECT_EQ(reply->calls, 0) << "never inside the call";
    ASSERT_TRUE(Heard(reply));
    EXPECT_EQ(reply->text, "ERROR_999");
    // The one post is the sign-in; the report was never sent.
    EXPECT_EQ(server.PostedCount(), 1u);
}

} // namespace
