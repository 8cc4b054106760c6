/*
 * Checks which analytics requests the first root posts after launch, and when, against a local
 * HTTP server. The server's handler appends the action names to a list, and the tests step game
 * time and count names in it through Posted. Both sides take the same mutex, since requests are
 * handled off the test's thread.
 */
#include "SceneTest.h"

#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Net/LoopbackServer.h"

using namespace Engine;
using namespace VX;

namespace {

/// The analytics server on the loopback, counting the actions posted to it.
class StartupAnalytics : public SceneTest {
protected:
    StartupAnalytics() {
        server.http.Post("/analytics/AnalitycsAPI.php", [this](const httplib::Request& request,
                                                               httplib::Response& response) {
            const std::scoped_lock lock(mutex);
            const std::string action = request.get_param_value("ACTION_NAME");
            actions.push_back(action);
            // The sign-in gets JSON with an id and a key; other actions get a plain OK line.
            response.set_content(action == "REQUEST_AUTH" ? R"({"Id": 7, "AuthKey": "k3y", "Status": "OK"})" : "OK\r\n",
                                 "text/plain");
        });
        server.Start();
    }

    void StartWithTracking(bool allowed) {
        Launch("Boot");
        // The settings are changed after the launch but before any frame is stepped, ahead of the
        // two-second delay. A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(Settings::Set("analyticsServer", server.Url("")));
        ASSERT_TRUE(Settings::Set("advertisingTracking", allowed ? "allowed" : "limited"));
    }

    int Posted(std::string_view action) {
        const std::scoped_lock lock(mutex);
        return static_cast<int>(std::ranges::count(actions, action));
    }

    std::mutex mutex;
    std::vector<std::string> actions;
    /// Last, so that it stops before what its handlers read is gone.
    LoopbackServer server;
};

TEST_F(StartupAnalytics, TheFirstRootSignsInAfterTwoSecondsAndSendsAnAdvertisingIdOnlyWhenTrackingIsAllowed) {
    StartWithTracking(true);
    StepSeconds(1.5);
    EXPECT_EQ(Posted("REQUEST_AUTH"), 0);
    WaitUntil([this] { return Posted("REQUEST_SET_ADVID") == 1; });
    EXPECT_EQ(Posted("REQUEST_AUTH"), 1);
}

TEST_F(StartupAnalytics, ALimitedAdvertisingIdIsNeverSent) {
    StartWithTracking(false);
    StepSeconds(2);
    WaitUntil([this] { return Posted("REQUEST_SET_BASE") == 1; });
    // The extra second gives a late advertising id time to arrive, so that a count of zero means
    // something.
    StepSeconds(1);
    EXPECT_EQ(Posted("REQUEST_SET_ADVID"), 0);
}

TEST_F(StartupAnalytics, NothingIsSentWhenTheFirstRootGoesWithinTwoSeconds) {
    StartWithTracking(true);
    Manager()->UnloadByName("Boot", /*force=*/true);
    // Three seconds run past the two-second mark at which the sign-in would have come.
    StepSeconds(3);
    EXPECT_EQ(Posted("REQUEST_AUTH"), 0);
}

} // namespace
