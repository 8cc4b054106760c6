#include "support/GameTest.h"

#include "AdvEngine/VXEngine/PlatformUser/PlatformUserButtons.h"
#include "AdvEngine/VXEngine/PlatformUser/PlatformUserManager.h"
#include "Engine/Services/Files/Settings.h"

#include <httplib.h>

#include <atomic>
#include <thread>

using namespace VX;

namespace {

/// A reachability probe on the loopback that answers with an error status until it is told the internet is back.
class Probe {
public:
    Probe() {
        server_.Get("/probe", [this](const httplib::Request&, httplib::Response& response) {
            response.status = reachable ? 200 : 503;
        });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Probe() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}/probe", port_); }

    std::atomic<bool> reachable = false;

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

class EpicAuthDlgTest : public GameTest {
protected:
    void Open() {
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
        Launch();
        LoadScene(R"({"EpicAuthDlg": {"descrAuth": "Auth", "descrSelUser": "Select", "descrNoInternet": "Offline",
                                      "reConnectingBtn": "Again"},
                      "children": {"Auth": {}, "Select": {}, "Offline": {}, "Again": {}}})",
                  "Dialog");
    }
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const char* name : {"Auth", "Select", "Offline", "Again"}) {
            if (Find(std::string("Dialog/") + name)->IsActiveSelf()) shown.emplace_back(name);
        }
        return shown;
    }
};

} // namespace

TEST_F(EpicAuthDlgTest, WithoutInternetTheOfflineTextShowsAndNoReconnectUntilTheProbeAnswersAgain) {
    Probe probe;
    ASSERT_TRUE(Settings::Set("probeAddress", probe.Url()));
    Open();
    // The request to pick a user keeps the state it had.
    // The probe answers in real time, however quickly the frames go.
    ASSERT_TRUE(WaitUntil(
        [] {
            return Shown() == std::vector<std::string>{"Select", "Offline"};
        },
        10))
        << ::testing::PrintToString(Shown());
    EXPECT_FALSE(Find<EpicAuthDlg>("Dialog")->isConnect);
    probe.reachable = true;
    // The empty platform user counts as connected: the player is asked to pick a user, and may reconnect.
    EXPECT_TRUE(WaitUntil(
        [] {
            return Shown() == std::vector<std::string>{"Select", "Again"};
        },
        10))
        << ::testing::PrintToString(Shown());
}

TEST_F(EpicAuthDlgTest, WithoutAProbeAddressTheInternetCountsAsReachedAndNothingIsAsked) {
    Open();
    Step(3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Select", "Again"}));
    EXPECT_TRUE(PlatformUserManager::Instance()->IsUserConnected());
}
