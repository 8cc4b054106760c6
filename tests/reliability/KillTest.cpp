// The real program plays by itself and is killed at random moments, or its disk fills up or turns read-only under
// it: every relaunch finds the profiles whole, with everything they held when last written, and plays on.
// MOURNVALE_KILLS and MOURNVALE_KILLS_SEED make the long run (scripts/kills).
#include "reliability/KillDisk.h"
#include "reliability/KillSaves.h"
#include "support/ChildProgram.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileSavers_Base.h"
#include "support/GameTest.h"

#include <cstring>
#include <random>

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr int kShortKills = 3;
constexpr uint32_t kShortSeed = 11;
/// Long enough for the program to start, reach the main menu, begin its run and change rooms several times, even
/// under the sanitizers.
constexpr auto kMostForWrites = seconds(180);

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stoi(value) : fallback;
}

/// The lines that the program logged as errors, but those that contain one of the allowed texts.
std::vector<std::string> Errors(const std::string& log, const std::vector<std::string>& allowed) {
    std::vector<std::string> errors;
    size_t start = 0;
    while (start < log.size()) {
        const size_t end = std::min(log.find('\n', start), log.size());
        const std::string line = log.substr(start, end - start);
        start = end + 1;
        if (!line.starts_with("error: ")) continue;
        const auto isAllowed = [&](const std::string& text) { return line.find(text) != std::string::npos; };
        if (std::ranges::none_of(allowed, isAllowed)) errors.push_back(line);
    }
    return errors;
}

size_t CountOf(const std::string& log, std::string_view text) {
    size_t count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
}

/// The tail of a log, enough to see how a run ended.
std::string Tail(const std::string& log) { return log.size() > 4000 ? log.substr(log.size() - 4000) : log; }

class KillTest : public GameTest {
protected:
    KillTest() {
        fs::create_directories(Working());
        // An unattended run of the whole game by the automatic play-through, from the main menu on.
        std::ofstream(Working() / "Tests.json") << R"({"Prefab": "WholeGameTests", "AutoWalkthrough": true})";
        // How the play-through learns that the main story has nothing more to do.
        allowedErrors.emplace_back("advMap::GetHint(): Can't find next action");
    }

    fs::path Working() const { return tree.Path() / "work"; }
    fs::path DataFolder() const { return tree.Path() / "data"; }

    std::unique_ptr<ChildProgram> Start(std::vector<std::string> arguments = {}) {
        const fs::path log = tree.Path() / fmt::format("run-{}.log", ++runs_);
        return std::make_unique<ChildProgram>(MOURNVALE_PROGRAM, Working(), DataFolder(), log, std::move(arguments));
    }

    /// Every profile on the disk loads as the game loads it at start, and no copy taken while it played was lost.
    void ExpectSavesWhole(const KillSaves& saves, const std::string& when) {
        EXPECT_THAT(saves.Torn(), testing::IsEmpty()) << when;
        EXPECT_THAT(saves.Losses(), testing::IsEmpty()) << when;
        EXPECT_THAT(saves.PreviousCopyFaults(), testing::IsEmpty()) << when;
        if (saves.SaveFolder().empty()) return;
        VX::ProfileSavers_Base saver(saves.SaveFolder());
        std::vector<VX::ProfileInfo> listed;
        saver.GetProfileInfo([&](std::vector<VX::ProfileInfo> infos) { listed = std::move(infos); });
        for (const VX::ProfileInfo& info : listed) {
            saver.Load(info.ProfileGuid, [&](bool loaded, const std::shared_ptr<VX::ProfileData>&) {
                EXPECT_TRUE(loaded) << info.ProfileName << " " << when;
            });
        }
        if (!fs::exists(saver.Folder() / "common_info.pfl")) return;
        saver.Load(VX::ProfileVars::COMMON_NAME, [&](bool loaded, const std::shared_ptr<VX::ProfileData>&) {
            EXPECT_TRUE(loaded) << "the common file " << when;
        });
    }

    void ExpectNoErrors(ChildProgram& program, const std::string& when) {
        EXPECT_FALSE(program.Crashed()) << when << "\n" << Tail(program.Log());
        EXPECT_THAT(Errors(program.Log(), allowedErrors), testing::IsEmpty()) << when;
    }

    /// Plays to a quit of its own after `frames`, which shows that nothing stops the player.
    void ExpectPlaysOn(KillSaves& saves, int frames, const std::string& when) {
        const std::unique_ptr<ChildProgram> program = Start({"--frames", std::to_string(frames)});
        saves.Watch(*program, kMostForWrites);
        const std::optional<int> exit = program->WaitForExit(milliseconds(0));
        EXPECT_EQ(exit, 0) << when << ": it did not quit by itself\n" << Tail(program->Log());
        ExpectNoErrors(*program, when);
    }

    /// Watches until the program has logged the text `count` times; false when it has not in time or is gone.
    static bool WaitForLogged(ChildProgram& program, KillSaves& saves, std::string_view text, size_t count) {
        const auto end = std::chrono::steady_clock::now() + kMostForWrites;
        while (CountOf(program.Log(), text) < count) {
            if (!program.IsRunning() || std::chrono::steady_clock::now() > end) return false;
            saves.Watch(program, milliseconds(100));
        }
        return true;
    }

    const TemporaryFolder tree;
    std::vector<std::string> allowedErrors;

private:
    int runs_ = 0;
};

TEST_F(KillTest, EveryKillLeavesTheProfilesWholeWithAllTheyHeldAndTheGamePlaysOn) {
    const int kills = FromEnvironment("MOURNVALE_KILLS", kShortKills);
    std::mt19937 random(static_cast<uint32_t>(FromEnvironment("MOURNVALE_KILLS_SEED", kShortSeed)));
    // The moment: after some writes of the profile files, then a little later still, so that kills fall before,
    // during and after writes alike.
    std::uniform_int_distribution<int> writesBefore(0, 20);
    std::uniform_int_distribution<int> thenMilliseconds(0, 400);
    // Now and then a first start, so that kills also fall while the first profile is being made.
    std::bernoulli_distribution firstStart(0.125);
    KillSaves saves(DataFolder());
    for (int kill = 1; kill <= kills; ++kill) {
        const std::string when = fmt::format("after kill {} of {}", kill, kills);
        if (kill > 1 && firstStart(random)) {
            fs::remove_all(DataFolder());
            saves.Forget();
        }
        const std::unique_ptr<ChildProgram> program = Start();
        const int writes = writesBefore(random);
        const bool wrote = saves.WaitForWrites(*program, writes, kMostForWrites);
        saves.Watch(*program, milliseconds(thenMilliseconds(random)));
        if (!program->IsRunning()) {
            // The run reached its end first and quit as a player would: a relaunch is all the same.
            EXPECT_EQ(program->WaitForExit(milliseconds(0)), 0) << when << "\n" << Tail(program->Log());
        }
        ASSERT_TRUE(wrote || !program->IsRunning())
            << "the program did not save " << writes << " times, " << when << "\n"
            << Tail(program->Log());
        program->Kill();
        ExpectNoErrors(*program, when);
        ExpectSavesWhole(saves, when);
        if (HasFailure()) return;
    }
    ExpectPlaysOn(saves, 300, "the run after the last kill");
    ExpectSavesWhole(saves, "after the run after the last kill");
}

/// A way for the disk to stop taking writes, and the system's word for it.
struct DiskFault {
    const char* name;
    void (KillDisk::*breakIt)();
    void (KillDisk::*mendIt)();
    int reason;
};

class KillDiskTest : public KillTest, public testing::WithParamInterface<DiskFault> {};

TEST_P(KillDiskTest, TheEarlierSaveSurvivesTheFailureIsLoggedAndTheGamePlaysOn) {
    const DiskFault& fault = GetParam();
    KillDisk disk(DataFolder());
    ASSERT_THAT(disk.Problem(), testing::IsEmpty());
    KillSaves saves(DataFolder());
    const std::string failed = std::strerror(fault.reason);
    {
        const std::unique_ptr<ChildProgram> program = Start();
        ASSERT_TRUE(saves.WaitForWrites(*program, 4, kMostForWrites)) << Tail(program->Log());
        (disk.*fault.breakIt)();
        saves.Look();
        const int writes = saves.Writes();
        // The game keeps asking for saves as it goes from room to room; each one fails and is logged.
        EXPECT_TRUE(WaitForLogged(*program, saves, failed, 3)) << Tail(program->Log());
        ASSERT_TRUE(program->IsRunning()) << "it stopped on a disk that " << fault.name << "\n" << Tail(program->Log());
        EXPECT_EQ(saves.Writes(), writes) << "a profile changed on a disk that " << fault.name;
        program->Kill();
        allowedErrors.push_back(failed);
        ExpectNoErrors(*program, fmt::format("while the disk {}", fault.name));
        ExpectSavesWhole(saves, fmt::format("once the disk {}", fault.name));
    }
    ExpectPlaysOn(saves, 300, fmt::format("a relaunch on a disk that {}", fault.name));
    ExpectSavesWhole(saves, fmt::format("after a relaunch on a disk that {}", fault.name));

    (disk.*fault.mendIt)();
    allowedErrors.pop_back();
    const int writes = saves.Writes();
    ExpectPlaysOn(saves, 300, "a relaunch once the disk is mended");
    EXPECT_GT(saves.Writes(), writes) << "nothing was saved once the disk was mended";
    ExpectSavesWhole(saves, "once the disk is mended");
}

TEST_F(KillTest, AFirstStartOnAFullDiskPlaysOnAndSavesOnceThereIsRoom) {
    KillDisk disk(DataFolder());
    ASSERT_THAT(disk.Problem(), testing::IsEmpty());
    disk.Fill();
    KillSaves saves(DataFolder());
    const std::string failed = std::strerror(ENOSPC);
    allowedErrors.insert(allowedErrors.end(), {failed, "No default profile could be written"});
    {
        const std::unique_ptr<ChildProgram> program = Start();
        ASSERT_TRUE(WaitForLogged(*program, saves, "No default profile could be written", 1)) << Tail(program->Log());
        disk.Free();
        // What it played meanwhile was kept in memory, and goes to the disk with the next save.
        EXPECT_TRUE(saves.WaitForWrites(*program, 2, kMostForWrites)) << Tail(program->Log());
        program->Kill();
        ExpectNoErrors(*program, "once the disk had room");
        ExpectSavesWhole(saves, "once the disk had room");
    }
    allowedErrors.resize(1); // The usual allowance again: a disk with room logs no failure.
    ExpectPlaysOn(saves, 300, "a relaunch once the disk had room");
    ExpectSavesWhole(saves, "after a relaunch once the disk had room");
}

INSTANTIATE_TEST_SUITE_P(
    Disk, KillDiskTest,
    testing::Values(DiskFault{"is full", &KillDisk::Fill, &KillDisk::Free, ENOSPC},
                    DiskFault{"is read-only", &KillDisk::MakeReadOnly, &KillDisk::MakeWritable, EROFS}),
    [](const testing::TestParamInfo<DiskFault>& info) { return info.param.reason == ENOSPC ? "Full" : "ReadOnly"; });

} // namespace
