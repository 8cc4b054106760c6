/*
 * Runs the profile backup exchanges against a loopback server and checks both ends: the form
 * fields that are posted, and the code, list or text that the callbacks hear. A test stores a
 * reply per action with Answer, calls the manager or the ProfileBeckup object, and waits until the
 * shared Heard records have counted a call. The reply map is used by both the server's handler and
 * the test body, so both take the mutex. Address, secret and reachability are set up in the
 * constructor, and single tests override them to go offline or to take the server away.
 */
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include "AdvEngine/VXEngine/AnalyticsDataSender/ProfileBeckupSystem/ProfileBeckup.h"
#include "AdvEngine/VXEngine/AnalyticsDataSender/ProfileBeckupSystem/ProfileBeckupSystemManager.h"
#include "AdvEngine/VXEngine/AnalyticsDataSender/ProfileBeckupSystem/RequestManager.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Platform/Reachability.h"

using namespace Engine;
using namespace ProfileBeckupSystem;

namespace {

constexpr const char* kPath = "/ProfileBackupSystem/ServerApi.php";
constexpr const char* kSecret = "4821";

using Ids = std::optional<std::vector<std::string>>;

/// What the manager's callbacks heard: a code, and a list or a text when one came.
struct Heard {
    int calls = 0;
    std::string code;
    Ids ids;
    // No value and an empty string are different results: a failed fetch leaves nullopt, while an
    // empty profile fetched with success gives "".
    std::optional<std::string> text;
};

/// The makers' profile backup server on the loopback: answers each action as told ("OK" by default).
class ProfileBeckupSystemManagerTest : public GameTest {
protected:
    ProfileBeckupSystemManagerTest() {
        // The map is read when a request arrives, not when the test makes the call. The reply is
        // copied out before the lock is released.
        server.ServeForms(kPath, [this](const PostedForm& form) {
            const std::scoped_lock lock(mutex);
            const std::string action = form.Value("action");
            return replies.contains(action) ? replies[action] : FormReply{"OK"};
        });
        server.Start();
        Launch();
        // Written before any test body runs, so a test can still replace a setting before its
        // first call.
        EXPECT_TRUE(Settings::Set("profileBackupServer", server.Url("")));
        EXPECT_TRUE(Settings::Set("profileBackupSecret", kSecret));
        // With Reachability::None the manager posts nothing, so the tests need a network state
        // that lets requests out.
        Network::OverrideReachability(Reachability::LocalNetwork);
    }

    // Takes effect for the next request that reaches the handler, so wait for the answers under
    // way before changing the reply of the same action.
    void Answer(const std::string& action, FormReply reply) {
        const std::scoped_lock lock(mutex);
        replies[action] = std::move(reply);
    }

    // The record is shared with the callback, so an answer that comes after the test body has
    // ended still writes to a living object. Get and Code rely on the same thing.
    static RequestItem_CheckFixedProfile::Done Check(std::shared_ptr<Heard> heard) {
        return [heard](std::string code, Ids ids) {
            ++heard->calls;
            heard->code = std::move(code);
            heard->ids = std::move(ids);
        };
    }
    static RequestItem_GetFixedProfile::Done Get(std::shared_ptr<Heard> heard) {
        return [heard](std::string code, std::optional<std::string> text) {
            ++heard->calls;
            heard->code = std::move(code);
            heard->text = std::move(text);
        };
    }
    static Callback<std::string> Code(std::shared_ptr<Heard> heard) {
        return [heard](std::string code) {
            ++heard->calls;
            heard->code = std::move(code);
        };
    }
    // Satisfied by at least one call per record. It doesn't notice a second call, so tests that
    // care check the count afterwards.
    bool Answered(const std::vector<std::shared_ptr<Heard>>& all) {
        return WaitUntil([all] { return std::ranges::all_of(all, [](auto& heard) { return heard->calls > 0; }); }, 10);
    }

    std::mutex mutex;
    std::map<std::string, FormReply> replies;
    // Declared last and so destroyed first, while the mutex and the map that its handler uses
    // still exist.
    LoopbackServer server;
};

using Fields = std::vector<std::pair<std::string, std::string>>;

TEST_F(ProfileBeckupSystemManagerTest, TheFourExchangesPostTheirFieldsInOrderWithoutBeingSetUpFirst) {
    // The line break is dropped and the rest is split at each ";", so the third entry is empty and
    // not "\r\n".
    Answer("CHECK_FIXED_PROFILE", {"p-1;p-2;\r\n"});
    // Line breaks go from the middle of a profile too, but the space after them stays.
    Answer("GET_FIXED_PROFILE", {"{\"name\":\r\n \"Ada\"}"});
    const auto checked = std::make_shared<Heard>(), fetched = std::make_shared<Heard>();
    const auto broken = std::make_shared<Heard>(), restored = std::make_shared<Heard>();
    ProfileBeckupSystemManager::CheckFixedProfile("proj", "user", Check(checked));
    ProfileBeckupSystemManager::GetFixedProfile("proj", "user", "p-1", Get(fetched));
    // The quotes, "&" and "=" have a meaning in a posted form, so this text arrives whole only if
    // it is encoded on the way out. It isn't valid JSON either, and must be sent as it is.
    ProfileBeckupSystemManager::SendBrokenProfile("proj", "user", "p-3", "{\"broken\": tr&ue=", Code(broken));
    ProfileBeckupSystemManager::SendProfileRestored("proj", "user", "p-1.pfl", 1, Code(restored));
    ASSERT_TRUE(Answered({checked, fetched, broken, restored}));

    // Data replies and the server's plain "OK" both reach the caller as "DONE".
    EXPECT_EQ(checked->code, "DONE");
    EXPECT_EQ(checked->ids, (std::vector<std::string>{"p-1", "p-2", ""})) << "a final \";\" leaves an empty entry";
    EXPECT_EQ(fetched->code, "DONE");
    EXPECT_EQ(fetched->text, "{\"name\": \"Ada\"}");
    EXPECT_EQ(broken->code, "DONE");
    EXPECT_EQ(restored->code, "DONE");

    // Keyed by action because the four requests may arrive in any order. A repeated action would
    // overwrite its entry unseen, which is why the number of posts is checked as well.
    std::map<std::string, Fields> forms;
    for (const PostedForm& form : server.Posted()) forms[form.Value("action")] = form.fields;
    // The action at index 1 is filled in by expected. Comparing vectors of pairs checks the order
    // of the fields along with their values.
    const Fields common = {{"secret", kSecret}, {"action", ""}, {"projectId", "proj"}, {"userId", "user"}};
    const auto expected = [&common](const char* action, Fields more) {
        Fields fields = common;
        fields[1].second = action;
        fields.insert(fields.end(), more.begin(), more.end());
        return fields;
    };
    EXPECT_EQ(forms["CHECK_FIXED_PROFILE"], expected("CHECK_FIXED_PROFILE", {}));
    EXPECT_EQ(forms["GET_FIXED_PROFILE"], expected("GET_FIXED_PROFILE", {{"profileId", "p-1"}}));
    EXPECT_EQ(forms["SEND_BROKEN_PROFILE"],
              expected("SEND_BROKEN_PROFILE", {{"profileId", "p-3"}, {"brokenJson", "{\"broken\": tr&ue="}}));
    EXPECT_EQ(forms["SEND_PROFILE_RESTORED"],
              expected("SEND_PROFILE_RESTORED", {{"profileId", "p-1.pfl"}, {"isSuccessfully", "1"}}));
    EXPECT_EQ(server.PostedCount(), 4u);
    EXPECT_EQ(CountLogged(kSecret), 0);
}

TEST_F(ProfileBeckupSystemManagerTest, FailuresAnswerTheirTextAndNoData) {
    // One byte over the limit, the shortest reply that counts as too long.
    const std::string huge(RequestManager::MostReplyBytes + 1, 'x');
    // A refusal without an error status is passed on as its own text, minus the line break. Status
    // 500 or 410 and an overlong body all become "REQUEST_ERROR", and the body is not handed over.
    const struct {
        FormReply reply;
        std::string code;
    } cases[] = {
        {{"ERROR_NO_SUCH_USER\n"}, "ERROR_NO_SUCH_USER"},
        {{"Internal error", 500}, "REQUEST_ERROR"},
        {{"Gone", 410}, "REQUEST_ERROR"},
        {{huge}, "REQUEST_ERROR"},
    };
    for (const auto& [reply, code] : cases) {
        Answer("CHECK_FIXED_PROFILE", reply);
        Answer("GET_FIXED_PROFILE", reply);
        Answer("SEND_BROKEN_PROFILE", reply);
        const auto checked = std::make_shared<Heard>(), fetched = std::make_shared<Heard>();
        const auto broken = std::make_shared<Heard>();
        ProfileBeckupSystemManager::CheckFixedProfile("proj", "user", Check(checked));
        ProfileBeckupSystemManager::GetFixedProfile("proj", "user", "p-1", Get(fetched));
        ProfileBeckupSystemManager::SendBrokenProfile("proj", "user", "p-1", "{}", Code(broken));
        ASSERT_TRUE(Answered({checked, fetched, broken})) << code;
        // Leaves time for a wrong second answer to show up before the calls are counted.
        StepSeconds(0.2);
        for (const auto& heard : {checked, fetched, broken}) {
            EXPECT_EQ(heard->calls, 1) << code;
            EXPECT_EQ(heard->code, code);
        }
        EXPECT_EQ(checked->ids, std::nullopt);
        EXPECT_EQ(fetched->text, std::nullopt);
    }
}

TEST_F(ProfileBeckupSystemManagerTest, TheConvenienceObjectAnswersOnlyWhatIsThere) {
    ProfileBeckup beckup;
    std::vector<std::string> events;
    const auto note = [&events](std::string what) { events.push_back(std::move(what)); };

    // Blank entries are dropped here, so two ids remain. The manager's own list keeps the blank
    // after a final ";".
    Answer("CHECK_FIXED_PROFILE", {"p-1;;p-2;"});
    beckup.CheckFixedProfile("proj", "user", [note](std::vector<std::string> ids) {
        note("ids " + fmt::format("{}", fmt::join(ids, ",")));
    });
    Answer("GET_FIXED_PROFILE", {"{\"name\": \"Ada\"}"});
    beckup.GetFixedProfile("proj", "user", "p-1", [note](std::string text) { note("profile " + text); });
    beckup.SendBrokenProfile("proj", "user", "p-1", "{}", [note] { note("sent"); });
    beckup.SendProfileRestored("proj", "user", "p-1", 0, [note] { note("restored"); });
    ASSERT_TRUE(WaitUntil([&events] { return events.size() == 4; }, 10));
    // The four answers may come in any order, so they are compared sorted.
    std::ranges::sort(events);
    EXPECT_EQ(events, (std::vector<std::string>{"ids p-1,p-2", "profile {\"name\": \"Ada\"}", "restored", "sent"}));

    // An empty list, an empty profile and refusals say nothing.
    events.clear();
    Answer("CHECK_FIXED_PROFILE", {";"});
    Answer("GET_FIXED_PROFILE", {""});
    Answer("SEND_BROKEN_PROFILE", {"ERROR_FULL"});
    beckup.CheckFixedProfile("proj", "user", [note](std::vector<std::string>) { note("ids"); });
    beckup.GetFixedProfile("proj", "user", "p-1", [note](std::string) { note("profile"); });
    beckup.SendBrokenProfile("proj", "user", "p-1", "{}", [note] { note("sent"); });
    // Silence can't be waited for directly. The 4 earlier posts and these 3 make 7, and the half
    // second after that gives a callback time to run if there were one.
    ASSERT_TRUE(WaitUntil([this] { return server.PostedCount() == 7; }, 10));
    StepSeconds(0.5);
    EXPECT_TRUE(events.empty());

    // Through the manager an empty profile is still a success.
    const auto fetched = std::make_shared<Heard>();
    ProfileBeckupSystemManager::GetFixedProfile("proj", "user", "p-1", Get(fetched));
    ASSERT_TRUE(Answered({fetched}));
    EXPECT_EQ(fetched->code, "DONE");
    EXPECT_EQ(fetched->text, "");
}

TEST_F(ProfileBeckupSystemManagerTest, OfflineNothingIsSentAndNobodyIsAnswered) {
    Network::OverrideReachability(Reachability::None);
    const auto checked = std::make_shared<Heard>();
    // The callback isn't called even with an error, so a caller can't count on it to end a wait.
    ProfileBeckupSystemManager::CheckFixedProfile("proj", "user", Check(checked));
    StepSeconds(1);
    EXPECT_EQ(checked->calls, 0);
    EXPECT_EQ(server.PostedCount(), 0u);
}

TEST_F(ProfileBeckupSystemManagerTest, WithoutAServerTheAnswerIsAFailedPostAFrameLater) {
    ASSERT_TRUE(Settings::Set("profileBackupServer", ""));
    const auto restored = std::make_shared<Heard>();
    // The failure is reported from a later step, even though no request goes out. Code after the
    // call can therefore finish its own setup before the callback runs.
    ProfileBeckupSystemManager::SendProfileRestored("proj", "user", "p-1", 1, Code(restored));
    EXPECT_EQ(restored->calls, 0) << "never inside the call";
    StepSeconds(0.5);
    EXPECT_EQ(restored->calls, 1);
    EXPECT_EQ(restored->code, "REQUEST_ERROR");
    EXPECT_EQ(server.PostedCount(), 0u);
}

} // namespace
