// A named pipe in place of a data file would hold a reader that opens it for ever, deaf to SIGTERM. The real program
// starts on a data folder whose files are pipes: it must look before it opens, say so, keep each pipe, and play on.
#include "support/ChildProgram.h"
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileSavers_Base.h"
#include "Engine/Services/Files/Files.h"

#include <sstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

/// The program's start, its load of the profiles and the main menu take well under this, even under the sanitizers.
constexpr auto kMostForARun = seconds(120);

class NamedPipes : public GameTest {
protected:
    /// Plays `frames` and answers the log; the run must quit by itself in time.
    std::string Play(int frames) {
        ChildProgram program(MOURNVALE_PROGRAM, tree.Path(), data.Path(),
                             tree.Path() / fmt::format("run-{}.log", ++runs_), {"--frames", std::to_string(frames)});
        const std::optional<int> exit = program.WaitForExit(kMostForARun);
        EXPECT_EQ(exit, 0) << "it did not quit by itself:\n" << program.Log();
        return program.Log();
    }
    /// The folder of the profiles, below the data folder, once a run has made it.
    fs::path ProfilesFolder() const {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data.Path())) {
            if (entry.is_directory() && entry.path().filename() == "Profiles") return entry.path();
        }
        return {};
    }
    static bool LogsLineWith(const std::string& log, std::string_view one, std::string_view other) {
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            if (line.find(one) != std::string::npos && line.find(other) != std::string::npos) return true;
        }
        return false;
    }
    static void MakePipe(const fs::path& file) {
        fs::remove(file);
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0) << file;
    }

    const TemporaryFolder tree;

private:
    int runs_ = 0;
};

TEST_F(NamedPipes, InPlaceOfEveryDataFileTheyAreRefusedLoggedAndKeptAndTheGamePlaysOn) {
    Play(120); // A first start, so that there are profiles, with their previous copies.
    const fs::path profiles = ProfilesFolder();
    ASSERT_FALSE(profiles.empty());
    std::vector<fs::path> profileFiles = Engine::Files::List(profiles, "*.pfl");
    std::erase(profileFiles, profiles / "common_info.pfl");
    ASSERT_EQ(profileFiles.size(), 1u);
    const fs::path player = profileFiles.front();
    ASSERT_TRUE(fs::exists(VX::ProfileSavers_Base::PreviousOf(player)));

    const std::vector<fs::path> pipes = {data.Path() / "preferences.json", data.Path() / "settings.json",
                                         data.Path() / "device-id", profiles / "common_info.pfl", player};
    for (const fs::path& pipe : pipes) MakePipe(pipe);
    const std::string log = Play(300);
    for (const fs::path& pipe : pipes) {
        EXPECT_TRUE(LogsLineWith(log, pipe.string(), "not a regular file but a named pipe")) << pipe << "\n" << log;
    }
    // Each is kept: where it was, or where its reader keeps what it cannot read.
    EXPECT_TRUE(fs::is_fifo(data.Path() / "preferences.damaged.json"));
    EXPECT_TRUE(fs::is_fifo(data.Path() / "settings.json"));
    EXPECT_TRUE(fs::is_fifo(data.Path() / "device-id"));
    for (const fs::path& file : {profiles / "common_info.pfl", player}) {
        EXPECT_TRUE(fs::is_fifo(file.string() + ".damaged")) << file;
        EXPECT_TRUE(fs::is_regular_file(file)) << "its previous copy took its place: " << file;
    }
}

} // namespace
