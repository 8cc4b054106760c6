/*
 * Runs the analytics, push, report, gallery, games and advertising-id services inside a launched
 * game and checks two things: what their callbacks answer, and what they leave under the test's
 * data folder. A request is answered in a later frame, so a test makes a call, steps the game
 * until a captured variable changes, and then looks at the result. The callbacks write to locals
 * by reference, which is why a test waits for its answers before it returns.
 */
#include "Engine/Services/Platform/AnalyticsService.h"
#include "Engine/Services/Platform/GalleryService.h"
#include "Engine/Services/Platform/GamesService.h"
#include "Engine/Services/Platform/PushService.h"
#include "Engine/Services/Platform/ReportService.h"

#include "Engine/Core/Json.h"
#include "Engine/Services/Files/Settings.h"
#include "support/GameTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class LocalServicesTest : public GameTest {
protected:
    LocalServicesTest() { Launch(); }

    /// Steps until `answered` holds; the answer never comes inside the call.
    void AwaitAnswer(const std::function<bool()>& answered) {
        // Must directly follow the request, with no step in between: it proves that nothing was
        // answered inside the call, which StepUntil alone would let pass.
        EXPECT_FALSE(answered());
        StepUntil(answered, 5);
    }

    std::vector<Json> Events() {
        // Holds one record per line of the log, in file order, so an index in the result is also
        // the order of logging.
        std::vector<Json> events;
        std::istringstream lines(data.Read("Analytics/events.jsonl"));
        for (std::string line; std::getline(lines, line);) events.push_back(Json::Parse(line));
        return events;
    }
};

TEST_F(LocalServicesTest, AnalyticsDropsEventsUntilStartedThenKeepsThemInOrder) {
    AnalyticsService& analytics = Services::Analytics();
    EXPECT_FALSE(analytics.LogEvent("AdvEvent_ScreenVisit", {{"AdvPar_SceneName", std::string("Early")}}));
    int started = 0;
    // Adds 1 only for a true answer, so a failed start leaves 0 and the wait runs out.
    analytics.Start([&](bool ok) { started += ok; });
    AwaitAnswer([&] { return started == 1; });
    const std::string userId = analytics.UserId();
    EXPECT_EQ(userId.size(), 36u);

    // Set before the first accepted event, because that event's record is expected to carry the
    // token.
    analytics.SetPushToken("token-1");
    EXPECT_TRUE(analytics.LogEvent("AdvEvent_ScreenVisit",
                                   {{"AdvPar_SceneName", std::string("Hall")}, {"Count", int64_t{3}}, {"On", true}}));
    EXPECT_TRUE(analytics.LogEvent("AdvEvent_Quit", {{"Seconds", 12.5}}));
    EXPECT_FALSE(analytics.LogEvent(""));

    const std::vector<Json> events = Events();
    // Four events were offered; the one before the start and the nameless one must leave no line.
    // The indexing below relies on this count, hence the assertion.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"].AsString(), "AdvEvent_ScreenVisit");
    EXPECT_EQ(events[0]["user"].AsString(), userId);
    EXPECT_EQ(events[0]["push"].AsString(), "token-1");
    // Compared as text to pin the order of the parameters and their types: 3 stays a number and
    // true a boolean, neither in quotes.
    EXPECT_EQ(events[0]["parameters"].Write(), R"({"AdvPar_SceneName":"Hall","Count":3,"On":true})");
    EXPECT_EQ(events[1]["parameters"]["Seconds"].AsDouble(), 12.5);

    // From here the service is fetched anew instead of through the old reference; userId is a copy
    // and outlives the first run.
    Relaunch();
    int restarted = 0;
    Services::Analytics().Start([&](bool ok) { restarted += ok; });
    StepUntil([&] { return restarted == 1; }, 5);
    EXPECT_EQ(Services::Analytics().UserId(), userId) << "the installation keeps its id";
}

TEST_F(LocalServicesTest, PushDeliversInboxMessagesOfSubscribedTopics) {
    PushService& push = Services::Push();
    std::vector<std::string> tokens;
    std::vector<PushMessage> messages;
    // Both listeners are added before the availability check, since the token arrives in the
    // course of it.
    push.OnToken.Add([&](std::string token) { tokens.push_back(token); });
    push.OnMessage.Add([&](PushMessage message) { messages.push_back(message); });

    int answers = 0;
    // A success would add 10 and a refusal 1, so a total of exactly 1 means a single refusal. The
    // later steps each add 1 on success, giving 2 and then 3.
    push.Subscribe("MournVale2", [&](bool ok) { answers += ok ? 10 : 1; });
    StepUntil([&] { return answers > 0; }, 5);
    EXPECT_EQ(answers, 1) << "nothing works before the check";
    push.CheckAvailable([&](bool ok) { answers += ok; });
    AwaitAnswer([&] { return answers == 2; });
    ASSERT_EQ(tokens.size(), 1u);
    push.Subscribe("MournVale2", [&](bool ok) { answers += ok; });
    StepUntil([&] { return answers == 3; }, 5);

    // Three files try the three outcomes: a subscribed topic is delivered, another topic is
    // dropped, and text that is no JSON object is logged. All of them must be gone from the inbox
    // afterwards.
    data.Write("Push/Inbox/1.json",
               R"({"topic": "MournVale2", "data": {"pnType": "3", "pnLink": "https://a.example"}})");
    data.Write("Push/Inbox/2.json", R"({"topic": "OtherGame", "data": {"pnType": "4"}})");
    data.Write("Push/Inbox/3.json", R"(not a message)");
    StepUntil([&] { return !messages.empty(); }, 5);
    // The wait above ends at the first message, so another second gives a wrongly delivered one
    // time to show up before the count is taken.
    StepSeconds(1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["pnType"], "3");
    EXPECT_EQ(messages[0]["pnLink"], "https://a.example");
    EXPECT_TRUE(std::filesystem::is_empty(data.Path() / "Push/Inbox"));
    EXPECT_EQ(CountLogged("3.json is not an object"), 1);
}

TEST_F(LocalServicesTest, ReportsAreFiledWithTheirParts) {
    ReportService& reports = Services::Reports();
    UserReport report = reports.CreateReport();
    EXPECT_TRUE(report.dimensions.Contains("Platform"));
    report.email = "player@mournvale.example";
    report.summary = "Stuck";
    // The hex escape ends at P, which is no hex digit, so each picture starts with the byte 0x89
    // followed by the letters PNG.
    report.screenshots = {"\x89PNG one", "\x89PNG two"};
    // The first name is plain and is kept. The second climbs out of the folder and is replaced by
    // its position counted from one, attachment-2.
    report.attachments = {{"common_info.pfl", "text/plain", "{}"}, {"../../escape.pfl", "text/plain", "bad"}};
    const auto sent = reports.Send(report);
    AwaitAnswer([&] { return sent->IsDone(); });
    ASSERT_TRUE(sent->Succeeded()) << sent->Error();

    // The empty braces become a default-constructed directory_iterator, which is the end of the
    // range.
    const auto folders = std::vector(std::filesystem::directory_iterator(data.Path() / "Reports"), {});
    ASSERT_EQ(folders.size(), 1u);
    const std::filesystem::path folder = folders[0].path();
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().filename());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::ranges::sort(files);
    EXPECT_THAT(files,
                ElementsAre("attachment-2", "common_info.pfl", "report.json", "screenshot-1.png", "screenshot-2.png"));
    EXPECT_EQ(Json::Parse(data.Read(folder / "report.json"))["email"].AsString(), "player@mournvale.example");
    // From Reports/<folder>, two steps up lead to the data folder itself, so this is where the
    // unchanged name would have landed.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "escape.pfl"));
}

TEST_F(LocalServicesTest, GallerySavesAndPicksOnlyWithPermission) {
    GalleryService& gallery = Services::Gallery();
    EXPECT_EQ(gallery.Permission(), GalleryPermission::NotAsked);
    std::vector<bool> saved;
    // Without permission a save is still answered, with false, instead of being left without a
    // reply.
    gallery.SaveImage("Wallpapers", "BM_Wallpapers_01.png", "png bytes", [&](bool ok) { saved.push_back(ok); });
    StepUntil([&] { return saved.size() == 1; }, 5);
    EXPECT_FALSE(saved[0]);

    bool granted = false;
    gallery.RequestPermission([&](bool ok) { granted = ok; });
    AwaitAnswer([&] { return granted; });
    EXPECT_EQ(gallery.Permission(), GalleryPermission::Granted);
    // Only the first pair is acceptable. The others fail for a parent step in the album, a parent
    // step in the file name, and an ending that is no picture's.
    for (const auto& [album, file] :
         std::vector<std::pair<std::string, std::string>>{{"Wallpapers", "BM_Wallpapers_01.png"},
                                                          {"..", "x.png"},
                                                          {"Wallpapers", "../x.png"},
                                                          {"Wallpapers", "notes.txt"}}) {
        gallery.SaveImage(album, file, "png bytes", [&](bool ok) { saved.push_back(ok); });
    }
    // One answer from before the permission plus four from the loop make five. They are expected
    // in the order of the requests.
    StepUntil([&] { return saved.size() == 5; }, 5);
    EXPECT_THAT(saved, ElementsAre(false, true, false, false, false));
    EXPECT_EQ(data.Read("Gallery/Wallpapers/BM_Wallpapers_01.png"), "png bytes");

    // Empty means no answer yet; a refusal would store "nothing", so the wait ends either way and
    // the comparison tells the two apart.
    std::optional<std::string> picked;
    gallery.PickImage([&](bool ok, std::string bytes) { picked = ok ? bytes : "nothing"; });
    AwaitAnswer([&] { return picked.has_value(); });
    EXPECT_EQ(picked, "png bytes");
}

TEST_F(LocalServicesTest, AdvertisingIdIsEmptyUntilTrackingIsAllowed) {
    std::vector<std::pair<std::string, bool>> answers;
    const auto ask = [&] {
        Services::AdvertisingId([&](std::string id, bool limited) { answers.emplace_back(id, limited); });
        // Counted after the call on purpose: an answer given inside it would already be included,
        // and the wait for one more would run out.
        const size_t before = answers.size();
        StepUntil([&] { return answers.size() > before; }, 5);
    };
    ask();
    EXPECT_EQ(answers.back(), std::pair(std::string(), true));
    ASSERT_TRUE(Settings::Set("advertisingTracking", "allowed"));
    // Asked twice to show that the id is kept between requests: answers[1] and answers[2] must
    // match, while answers[0] dates from before tracking was allowed.
    ask();
    ask();
    EXPECT_EQ(answers[1].first.size(), 36u);
    EXPECT_FALSE(answers[1].second);
    EXPECT_EQ(answers[2], answers[1]);
}

TEST_F(LocalServicesTest, AnswersStillComeOnceAfterAServiceIsReplaced) {
    int answers = 0;
    const Callback<bool> count = [&](bool) { ++answers; };
    Services::Games().SignIn(count);
    Services::Analytics().Start(count);
    Services::Push().CheckAvailable(count);
    Services::Gallery().RequestPermission(count);
    // Each service is replaced while its answer is still outstanding, and the answer has to
    // outlive it. Passing null leaves a usable service behind, as the last check calls one.
    Services::SetGames(nullptr);
    Services::SetAnalytics(nullptr);
    Services::SetPush(nullptr);
    Services::SetGallery(nullptr);
    StepUntil([&] { return answers == 4; }, 5);
    // StepUntil stops at the fourth answer, so these extra frames would expose one that comes
    // twice.
    Step(3);
    EXPECT_EQ(answers, 4);
    EXPECT_FALSE(Services::Games().IsSignedIn()) << "a new service starts afresh";
}

} // namespace
