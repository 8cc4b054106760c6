/*
 * Tests sign-in, saved games and achievements against a games account that is just a folder.
 * LaunchDevice starts a run on a given data folder and points it at the shared account folder, so
 * two data folders act as two devices. Await turns a request that answers through a callback into
 * a plain return value and checks that exactly one answer comes, in a later frame. List, Open,
 * Commit and Read are built on it, and a save has to be opened before it is read or committed.
 */
#include "Engine/Services/Platform/GamesService.h"

#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Settings.h"
#include "support/GameTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class GamesServiceTest : public GameTest {
protected:
    /// Runs a request and steps until its one answer; the answer never comes inside the call.
    template <class... Results, class Request> auto Await(Request request) {
        int answers = 0;
        // Decayed types hold copies, so the results stay valid after the callback's arguments are
        // gone.
        std::tuple<std::decay_t<Results>...> results;
        request(Callback<Results...>([&](Results... values) {
            ++answers;
            results = {values...};
        }));
        EXPECT_EQ(answers, 0);
        StepUntil([&] { return answers > 0; }, 5);
        // Two more frames give a wrong second answer the chance to show.
        Step(2);
        EXPECT_EQ(answers, 1);
        // A single result is returned bare, so that it can stand in a condition. Several come as a
        // tuple for structured bindings.
        if constexpr (sizeof...(Results) == 1) {
            return std::get<0>(results);
        } else {
            return results;
        }
    }

    /// Starts a run on `dataFolder` whose games account is the shared folder, and signs in.
    void LaunchDevice(const TemporaryFolder& dataFolder) {
        // The earlier device's run must end before the options change, since they are meant for
        // the next Launch.
        if (launched_) Quit();
        options.dataFolder = dataFolder.Path();
        Launch();
        launched_ = true;
        // Settings belong to a data folder, so each device needs this one set, and before it signs
        // in.
        ASSERT_TRUE(Settings::Set("gamesFolder", account.Path().string()));
        ASSERT_TRUE(Await<bool>([](auto done) { Services::Games().SignIn(done); }));
    }

    std::vector<std::string> List() {
        auto [listed, names] =
            Await<bool, std::vector<std::string>>([](auto done) { Services::Games().ListSaves(done); });
        EXPECT_TRUE(listed);
        return names;
    }

    SavedGame Open(const std::string& name) {
        auto [opened, save] = Await<bool, SavedGame>([&](auto done) { Services::Games().OpenSave(name, done); });
        EXPECT_TRUE(opened) << name;
        return save;
    }

    bool Commit(const std::string& name, const std::string& bytes) {
        // Opening also works for a name that was never committed, which is how a new save begins.
        const SavedGame save = Open(name);
        return Await<bool>([&](auto done) { Services::Games().CommitSave(save, bytes, done); });
    }

    std::optional<std::string> Read(const std::string& name) {
        const SavedGame save = Open(name);
        auto [read, bytes] = Await<bool, std::string>([&](auto done) { Services::Games().ReadSave(save, done); });
        // No value means that reading failed, which keeps a save that was never committed apart
        // from an empty one.
        return read ? std::optional(bytes) : std::nullopt;
    }

    const TemporaryFolder account;
    const TemporaryFolder otherDevice;

private:
    bool launched_ = false;
};

TEST_F(GamesServiceTest, TwoDevicesShareOneAccountsSavedGames) {
    // The length is given because the text contains a zero byte, at which it would otherwise end.
    // Together with 0xff it shows that saves are treated as raw bytes.
    const std::string profile("\x01lzf\0bytes\xff", 11);
    LaunchDevice(data);
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(Open("0b6c0e5a-profile").size, 0u) << "an entry that was never committed opens empty";
    EXPECT_EQ(Read("0b6c0e5a-profile"), std::nullopt);
    ASSERT_TRUE(Commit("0b6c0e5a-profile", profile));
    ASSERT_TRUE(Commit("delete-profiles-info", "[]"));

    LaunchDevice(otherDevice);
    EXPECT_THAT(List(), ElementsAre("0b6c0e5a-profile", "delete-profiles-info"));
    EXPECT_EQ(Open("0b6c0e5a-profile").size, profile.size());
    EXPECT_EQ(Read("0b6c0e5a-profile"), profile);
    ASSERT_TRUE(Commit("0b6c0e5a-profile", "changed on the other device"));
    const SavedGame list = Open("delete-profiles-info");
    EXPECT_TRUE(Await<bool>([&](auto done) { Services::Games().DeleteSave(list, done); }));

    // Back on the first device, both the change and the deletion made on the other one must be
    // visible.
    LaunchDevice(data);
    EXPECT_THAT(List(), ElementsAre("0b6c0e5a-profile"));
    EXPECT_EQ(Read("0b6c0e5a-profile"), "changed on the other device");
    EXPECT_TRUE(data.Read("GamesService/SavedGames/0b6c0e5a-profile").empty()) << "the account lives elsewhere";
}

TEST_F(GamesServiceTest, RefusesNamesThatLeaveTheFolder) {
    LaunchDevice(data);
    // The explicit length keeps the zero byte inside one of the names; without it that name would
    // be a plain "nul". The last name has 101 letters and is refused for its length.
    const std::vector<std::string> hostile = {
        "../escaped",
        "..",
        ".",
        "a/b",
        "/tmp/absolute",
        "",
        ".hidden",
        std::string("nul\0x", 5),
        "with space",
        "back\\slash",
        "$(id)",
        std::string(101, 'a'),
    };
    for (const std::string& name : hostile) {
        SCOPED_TRACE(name);
        auto [opened, save] = Await<bool, SavedGame>([&](auto done) { Services::Games().OpenSave(name, done); });
        EXPECT_FALSE(opened);
        // These saves are built by hand and never went through OpenSave, so commit and delete have
        // to check the name themselves.
        EXPECT_FALSE(Await<bool>([&](auto done) { Services::Games().CommitSave({.name = name}, "x", done); }));
        EXPECT_FALSE(Await<bool>([&](auto done) { Services::Games().DeleteSave({.name = name}, done); }));
    }
    EXPECT_TRUE(List().empty());
    EXPECT_TRUE(std::filesystem::is_empty(account.Path()));
    // This is where "../escaped" would have landed, just beside the account folder.
    EXPECT_FALSE(std::filesystem::exists(account.Path().parent_path() / "escaped"));
}

TEST_F(GamesServiceTest, AFullDiskFailsACommitAndLeavesAWholeSave) {
    LaunchDevice(data);
    // Fails each step of writing a file in turn. Every round first commits "old" again, so it does
    // not depend on how the last one ended.
    for (int step = 0; step < Files::kWriteStepCount; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(Commit("0b6c0e5a-profile", "old"));
        {
            // The fault lasts only for this block, so the reads below run without it.
            const Files::WriteFault fault(static_cast<Files::WriteStep>(step));
            EXPECT_FALSE(Commit("0b6c0e5a-profile", "new"));
        }
        // Either text is accepted, since a late step may fail when the new bytes are already in
        // place. A mixture, a missing save or a leftover file is not.
        EXPECT_THAT(Read("0b6c0e5a-profile"), testing::AnyOf("old", "new"));
        EXPECT_THAT(List(), ElementsAre("0b6c0e5a-profile"));
    }
}

TEST_F(GamesServiceTest, AnswersEveryRequestWhileSignedOutWithFailure) {
    // Launch is used directly because LaunchDevice insists on a sign-in that works.
    Launch();
    ASSERT_TRUE(Settings::Set("gamesSignIn", "refuse"));
    EXPECT_FALSE(Await<bool>([](auto done) { Services::Games().SignIn(done); }));
    EXPECT_FALSE(Services::Games().IsSignedIn());
    auto [listed, names] = Await<bool, std::vector<std::string>>([](auto done) { Services::Games().ListSaves(done); });
    EXPECT_FALSE(listed);
    EXPECT_FALSE(Await<bool>([](auto done) { Services::Games().CommitSave({.name = "p"}, "x", done); }));
    EXPECT_FALSE(Await<bool>([](auto done) { Services::Games().ReportAchievement("a", 100, done); }));
}

TEST_F(GamesServiceTest, AchievementProgressOnlyGrowsAndStays) {
    LaunchDevice(data);
    // Sent together, so that the answers may come in any order and no update may overwrite another.
    int answered = 0;
    // The lower report of 30 must not pull first_steps back from 50. For collector, 250 counts as
    // 100, which also completes it.
    for (const auto& [id, percent] : std::vector<std::pair<std::string, double>>{
             {"first_steps", 50}, {"first_steps", 30}, {"collector", 100}, {"collector", 250}, {"lore", 10}}) {
        // Adds 1 only for a report that succeeded, so reaching 5 means that none failed.
        Services::Games().ReportAchievement(id, percent, [&](bool reported) { answered += reported; });
    }
    StepUntil([&] { return answered == 5; }, 5);

    // Loading on the other device shows that the progress is kept in the account and not in one
    // device's data.
    LaunchDevice(otherDevice);
    auto [loaded, states] =
        Await<bool, std::vector<AchievementState>>([](auto done) { Services::Games().LoadAchievements(done); });
    ASSERT_TRUE(loaded);
    std::map<std::string, std::pair<double, bool>> byId;
    // Keyed by id, so that the comparison does not depend on the order in which the states are
    // returned.
    for (const AchievementState& state : states) byId[state.id] = {state.percent, state.completed};
    EXPECT_EQ(byId, (std::map<std::string, std::pair<double, bool>>{
                        {"collector", {100, true}}, {"first_steps", {50, false}}, {"lore", {10, false}}}));
}

} // namespace
