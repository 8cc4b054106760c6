/*
 * Runs the component against a loopback HTTP server and reads back what the server received. The
 * fixture brings up profile, network state and sign-in in that order, then loads the component, so
 * each test begins with a player who could send. The tests raise the login and language events and
 * compare the number of posts with the values kept in the profile. The address and language are
 * stored as sent only after the server accepts them, and that stored pair is what stops a repeat.
 */
#include "support/GameTest.h"

#include "AdvEngine/Platforms/AchievementsButtons.h"
#include "AdvEngine/Platforms/Links/SendGoogleForm.h"
#include "AdvEngine/VXEngine/Localizations/ButtonBaseLanguage.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Net/LoopbackServer.h"
#include "Engine/Services/Platform/GamesService.h"
#include "Engine/Services/Platform/Reachability.h"

#include <mutex>

using namespace VX;

namespace {

constexpr const char* kEmail = "reader@example.org";

class SendGoogleFormTest : public GameTest {
protected:
    void SetUp() override {
        // The handler runs on a server thread while the test steps the game, so posts is guarded
        // by the mutex and status is atomic. The answer code is read per request, which lets a
        // test change it between posts.
        server.http.Post("/form", [this](const httplib::Request& request, httplib::Response& response) {
            std::scoped_lock lock(mutex);
            posts.push_back(request.body);
            response.status = status;
        });
        server.Start();
        Launch();
        bool ready = false;
        Profile::Init([&ready] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
        // Fixes the network state so that the result does not depend on the machine running the
        // test.
        Network::OverrideReachability(Reachability::LocalNetwork);
        ASSERT_TRUE(Settings::Set("gamesEmail", kEmail));
        bool signedIn = false;
        Services::Games().SignIn([&signedIn](bool ok) { signedIn = ok; });
        ASSERT_TRUE(StepUntil([&] { return signedIn; }, 5));
        form = LoadScene(R"({"SendGoogleForm": {}})")->GetComponent<SendGoogleForm>();
    }

    size_t Posted() {
        std::scoped_lock lock(mutex);
        return posts.size();
    }
    /// Lets any post arrive and its answer come back.
    void Settle() { StepSeconds(0.5); }

    LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> posts;
    std::atomic<int> status = 200;
    Ref<SendGoogleForm> form;
};

} // namespace

TEST_F(SendGoogleFormTest, TheAddressAndLanguageArePostedOnceAndCountAsSentOnlyWhenTaken) {
    GPButtonLogin::OnLogin.Raise();
    Settle();
    EXPECT_EQ(Posted(), 0u) << "no form address is set";
    // The component counts as initialised even though it had nowhere to post.
    EXPECT_TRUE(form->IsInited());

    ASSERT_TRUE(Settings::Set("feedbackForm", server.Url("/form")));
    // The post will arrive but be refused, which separates having posted from having sent.
    status = 500;
    ButtonBaseLanguage::OnLangChanged.Raise("English");
    ASSERT_TRUE(WaitUntil(
        [this] {
            // Stepping inside the condition keeps the game running while the request travels on
            // another thread.
            Step();
            return Posted() == 1;
        },
        10));
    Settle();
    // The address is URL-encoded, so its @ becomes %40; the language is the one the event carried.
    EXPECT_EQ(posts[0], "emailAddress=reader%40example.org&entry.1918128286=English");
    EXPECT_FALSE(Profile::IsGlobalVarExist(SendGoogleForm::EmailKey, true)) << "a refused post is not sent";

    status = 200;
    // The refusal left nothing stored, so the same address and language go out again as post
    // number two.
    GPButtonLogin::OnLogin.Raise();
    ASSERT_TRUE(WaitUntil(
        [this] {
            Step();
            return Posted() == 2;
        },
        10));
    // The keys are written when the answer comes back, which is later than the arrival counted
    // above, so this needs its own wait.
    ASSERT_TRUE(WaitUntil([] { return Profile::IsGlobalVarExist(SendGoogleForm::EmailKey, true); }, 10));
    EXPECT_EQ(Profile::LoadGlobalVar<std::string>(SendGoogleForm::LanguageKey, true), "English");

    GPButtonLogin::OnLogin.Raise();
    Settle();
    EXPECT_EQ(Posted(), 2u) << "nothing changed since the last post";
    EXPECT_EQ(CountLogged(kEmail), 0) << "the player's address is never logged";
}

TEST_F(SendGoogleFormTest, SignedOutOrOfflineNothingIsSent) {
    ASSERT_TRUE(Settings::Set("feedbackForm", server.Url("/form")));
    Network::OverrideReachability(Reachability::None);
    // Each of the two raises lacks one condition: here the player is signed in but offline, below
    // online but signed out. Both are turned away with the same message, hence the count of 2.
    GPButtonLogin::OnLogin.Raise();
    Network::OverrideReachability(Reachability::LocalNetwork);
    Services::Games().SignOut();
    GPButtonLogin::OnLogin.Raise();
    Settle();
    EXPECT_EQ(Posted(), 0u);
    EXPECT_FALSE(form->IsInited());
    EXPECT_EQ(CountLogged("SendGoogle HandleOnProfileInitialized not init"), 2);
}
