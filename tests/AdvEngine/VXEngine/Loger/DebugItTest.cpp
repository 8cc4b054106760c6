/*
 * Checks which messages DebugIt lets through, how it colours them and where it passes them on.
 * Init replaces the settings; Log then drops a message unless its sender and context are listed
 * and its importance reaches the minimum, and the rest goes to the log and to a resender if one is
 * set. Results are read back with CountLogged or through Mirror. Settings and default sender are
 * static, so a call works on what earlier ones in the test left.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Loger/DebugIt.h"

using namespace VX;

namespace {

// Stands as the resend target and keeps what arrives as text, with the importance as its number: a
// message at Important ends in 2.
class Mirror : public IDebugItResendOwner {
public:
    void ResendMe(const std::string& message, const std::string& sender, const std::string& context,
                  EDebugImportance importance) override {
        lines.push_back(fmt::format("{}|{}|{}|{}", message, sender, context, static_cast<int>(importance)));
    }
    std::vector<std::string> lines;
};

class DebugItTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static DebugItSettings Settings(EDebugImportance importance) {
        DebugItSettings settings({"System", "Cloud"}, importance);
        settings.ListenContext = {"System", "Cloud"};
        return settings;
    }
};

TEST_F(DebugItTest, OnlyListedSendersAndContextsAtTheLowestImportancePass) {
    // Even Critical is dropped until Init has supplied the lists.
    DebugIt::Log("before init", "System", "System", EDebugImportance::Critical);
    EXPECT_EQ(CountLogged("before init"), 0);
    DebugIt::Init(Settings(EDebugImportance::Medium));
    EXPECT_EQ(CountLogged("DebugIt Initialize"), 0) << "Importance All does not reach Medium";

    // Each refused row fails in one respect: importance below Medium, a sender in the wrong case,
    // an unlisted context or an unlisted sender.
    const struct {
        const char* sender;
        const char* context;
        EDebugImportance importance;
        bool passes;
    } cases[] = {
        {"System", "System", EDebugImportance::Medium, true},   {"Cloud", "Cloud", EDebugImportance::Critical, true},
        {"System", "System", EDebugImportance::All, false},     {"system", "System", EDebugImportance::Critical, false},
        {"System", "Debug", EDebugImportance::Critical, false}, {"Other", "System", EDebugImportance::Critical, false},
    };
    for (const auto& each : cases) {
        // Sender, context and importance make the text unique, so one row's output is not counted
        // for another.
        const std::string message = fmt::format("m-{}-{}-{}", each.sender, each.context, int(each.importance));
        DebugIt::Log(message, each.sender, each.context, each.importance);
        EXPECT_EQ(CountLogged(message), each.passes ? 1 : 0) << message;
    }
}

TEST_F(DebugItTest, MessagesAreColouredByImportanceAndContext) {
    DebugItSettings settings = Settings(EDebugImportance::All);
    settings.ContextCollorInfos = {{"System", Rgba{0, 0.5f, 1, 1}}};
    // An entry added at the end could lose to an earlier one for Important, so the black one goes
    // in front.
    settings.ImportanceCollorInfos.insert(settings.ImportanceCollorInfos.begin(),
                                          DebugItImportanceCollorInfo(EDebugImportance::Important, Rgba{0, 0, 0, 1}));
    DebugIt::Init(settings);
    // The 0.5 of green becomes 7F: 0.5 * 255 is 127.5, cut down to 127.
    EXPECT_EQ(CountLogged("[System][<color=#007FFF>System</color>]:<color=#FFFFFF>DebugIt Initialize</color>"), 1);

    // The first entry for an importance wins; a context without one is white.
    DebugIt::Init(Settings(EDebugImportance::All));
    DebugIt::Log("hello", "System", "Cloud", EDebugImportance::Important);
    EXPECT_EQ(CountLogged("[System][<color=#FFFFFF>Cloud</color>]:<color=#FF00FF>hello</color>"), 1);
    EXPECT_EQ(DebugIt::GetMessageFormat("y", EDebugImportance::Medium), "<color=#FFEB04>y</color>");
    DebugIt::Init(settings);
    EXPECT_EQ(DebugIt::GetMessageFormat("z", EDebugImportance::Important), "<color=#000000>z</color>");
}

TEST_F(DebugItTest, TheDefaultSenderAndTheResender) {
    DebugIt::Init(Settings(EDebugImportance::All));
    const auto mirror = std::make_shared<Mirror>();
    DebugIt::SetResender(mirror);
    DebugIt::Log("plain", "Cloud", EDebugImportance::Important);
    EXPECT_EQ(CountLogged("[System][<color=#FFFFFF>Cloud</color>]"), 1);
    DebugIt::SetDeffaultParams("Cloud");
    DebugIt::Log("sent", "Cloud", EDebugImportance::Important);
    DebugIt::Log("dropped", "Debug", EDebugImportance::Important);
    // The filter comes before the resender, so the message with the unlisted context Debug is
    // absent. The first line carries the default sender System, the second the one set afterwards.
    EXPECT_THAT(mirror->lines, testing::ElementsAre("plain|System|Cloud|2", "sent|Cloud|Cloud|2"));
}

TEST_F(DebugItTest, TheInspectorAppliesItsSettingsAndGoes) {
    LoadScene(R"({"children": {"Log": {"DebugItInspector": {
        "Settings": {"Senders": ["Tools"], "ListenContext": ["Debug"], "Importance": "Important"},
        "DeffSender": "Tools"}}}})");
    Step();
    EXPECT_FALSE(Find("Test/Log"));
    DebugIt::Log("from tools", "Debug", EDebugImportance::Critical);
    DebugIt::Log("too low", "Debug", EDebugImportance::Medium);
    EXPECT_EQ(CountLogged("[Tools]"), 1);

    // An empty default sender leaves the one set before.
    LoadScene(R"({"children": {"Log": {"DebugItInspector": {
        "Settings": {"Senders": ["System", "Tools"], "ListenContext": ["Debug"]}}}}})",
              "Again");
    // The second settings give no Importance, and a message at All passes. It still goes out as
    // Tools, which therefore has to be among the new Senders too.
    DebugIt::Log("still tools", "Debug", EDebugImportance::All);
    EXPECT_EQ(CountLogged("[Tools][<color=#FFFFFF>Debug</color>]:<color=#FFFFFF>still tools"), 1);
}

} // namespace
