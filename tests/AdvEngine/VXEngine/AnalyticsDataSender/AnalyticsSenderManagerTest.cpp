#include "support/GameTest.h"

#include "AdvEngine/VXEngine/AnalyticsDataSender/AnalyticsSenderManager.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Net/LoopbackServer.h"

using namespace VX;
using namespace AnalyticsSenderSystem;

namespace {

/// The makers' analytics server on the loopback: answers each action as told and records the forms it was posted.
class AnalyticsSenderManagerTest : public GameTest {
protected:
    AnalyticsSenderManagerTest() {
        server.http.Post("/analytics/AnalitycsAPI.php",
                         [this](const httplib::Request& request, httplib::Response& response) {
                             const std::scoped_lock lock(mutex);
                             posted.push_back(request.params);
                             const std::string action = request.get_param_value("ACTION_NAME");
                             const std::string reply = replies.contains(action) ? replies[action] : "OK\r\n";
                             if (reply == kServerFault) response.status = 500;
                             response.set_content(reply, "text/plain");
                         });
        server.Start();
        Launch();
        EXPECT_TRUE(Settings::Set("analyticsServer", server.Url("")));
    }

    size_t PostedCount() {
        const std::scoped_lock lock(mutex);
        return posted.size();
    }
    httplib::Params Posted(size_t index) {
        const std::scoped_lock lock(mutex);
        return posted.at(index);
    }

    struct Reply {
        std::string action;
        std::string text;
        int calls = 0;
    };
    static Callback<std::string, std::string> Record(std::shared_ptr<Reply> reply) {
        return [reply](std::string action, std::string text) {
            reply->action = std::move(action);
            reply->text = std::move(text);
            ++reply->calls;
        };
    }
    bool SignIn() {
        auto result = std::make_shared<std::optional<bool>>();
        AnalyticsSenderManager::Auth([result](bool success) { *result = success; });
        EXPECT_TRUE(WaitUntil([result] { return result->has_value(); }, 10));
        return result->value_or(false);
    }

    static constexpr const char* kServerFault = "(fault)";

    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::vector<httplib::Params> posted;
    /// Last, so that it stops before what its handlers read is gone.
    LoopbackServer server;
};

} // namespace

TEST_F(AnalyticsSenderManagerTest, NothingIsPostedBeforeInitAndASignIn) {
    bool answered = true;
    AnalyticsSenderManager::Auth([&answered](bool success) { answered = success; });
    EXPECT_FALSE(answered);
    const auto reply = std::make_shared<Reply>();
    AnalyticsSenderManager::SetBase("Windows", "English", "id", Record(reply));
    EXPECT_EQ(reply->text, AnalyticsSenderManager::ERROR_NOT_INIT_OR_AUTH);
    EXPECT_EQ(reply->action, "REQUEST_SET_BASE");
    StepSeconds(1);
    EXPECT_EQ(PostedCount(), 0u);
}

TEST_F(AnalyticsSenderManagerTest, OnceOnlyReportsAreSentUntilTheServerAcceptsThem) {
    {
        const std::scoped_lock lock(mutex);
        replies["REQUEST_AUTH"] = R"({"Id": 7, "AuthKey": "k3y", "Status": "OK"})";
        replies["REQUEST_SET_ADVID"] = "ERROR_DATABASE";
    }
    AnalyticsSenderManager::Init();
    ASSERT_TRUE(SignIn());
    ASSERT_EQ(PostedCount(), 1u);
    EXPECT_EQ(Posted(0).find("CLIENT_ID")->second, "-1");
    EXPECT_FALSE(Posted(0).contains("AUTH_KEY"));

    const auto base = std::make_shared<Reply>();
    AnalyticsSenderManager::SetBase("Windows", "English", "user", Record(base));
    ASSERT_TRUE(WaitUntil([base] { return base->calls == 1; }, 10));
    EXPECT_EQ(base->action, "REQUEST_SET_BASE");
    EXPECT_EQ(base->text, "OK");
    const httplib::Params form = Posted(1);
    EXPECT_EQ(form.find("PLATFORM")->second, "Windows");
    EXPECT_EQ(form.find("LANG")->second, "English");
    EXPECT_EQ(form.find("CLIENT_ID")->second, "7");
    EXPECT_EQ(form.find("AUTH_KEY")->second, "k3y");
    EXPECT_FALSE(AnalyticsSenderManager::IsNeedSend("REQUEST_SET_BASE"));

    // Accepted once, it is never sent again: not even the callback hears of it.
    AnalyticsSenderManager::SetBase("Windows", "English", "user", Record(base));
    StepSeconds(1);
    EXPECT_EQ(base->calls, 1);
    EXPECT_EQ(PostedCount(), 2u);

    // A refused report stays due.
    const auto advertising = std::make_shared<Reply>();
    AnalyticsSenderManager::SetAdvId("3f2b8c1e-0000-4000-8000-000000000000", Record(advertising));
    ASSERT_TRUE(WaitUntil([advertising] { return advertising->calls == 1; }, 10));
    EXPECT_EQ(advertising->text, "ERROR_DATABASE");
    EXPECT_TRUE(AnalyticsSenderManager::IsNeedSend("REQUEST_SET_ADVID"));
}

TEST_F(AnalyticsSenderManagerTest, ARefusedSignInRefusesTheReportsOfTheRun) {
    {
        const std::scoped_lock lock(mutex);
        replies["REQUEST_AUTH"] = "ERROR_UNKNOWN_CLIENT";
    }
    ExpectError("OnAuthCallbeck: ERROR_UNKNOWN_CLIENT");
    AnalyticsSenderManager::Init();
    EXPECT_FALSE(SignIn());
    const auto reply = std::make_shared<Reply>();
    AnalyticsSenderManager::SetAdvId("id", Record(reply));
    EXPECT_EQ(reply->text, AnalyticsSenderManager::ERROR_NOT_INIT_OR_AUTH);
    EXPECT_EQ(reply->action, "REQUEST_SET_ADVID");
}

TEST_F(AnalyticsSenderManagerTest, AnErrorPageIsAFailedSignIn) {
    {
        const std::scoped_lock lock(mutex);
        replies["REQUEST_AUTH"] = kServerFault;
    }
    ExpectError("RequestManager: Request Error REQUEST_AUTH");
    ExpectError("OnAuthCallbeck: ERROR_999");
    AnalyticsSenderManager::Init();
    EXPECT_FALSE(SignIn());
}

TEST_F(AnalyticsSenderManagerTest, WithoutAServerTheSignInQuietlyFails) {
    ASSERT_TRUE(Settings::Set("analyticsServer", ""));
    AnalyticsSenderManager::Init();
    EXPECT_FALSE(SignIn());
    EXPECT_FALSE(AnalyticsSenderManager::IsAuth());
    EXPECT_EQ(PostedCount(), 0u);
}
