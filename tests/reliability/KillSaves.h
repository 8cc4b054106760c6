#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class ChildProgram;

/// Copies of the profile files, taken while the program plays, as the proof of what it had saved; and the checks of
/// what the disk holds once it is gone. A profile file is only ever replaced whole, so every copy must be a profile;
/// so must the previous copy that each replacement keeps.
class KillSaves {
public:
    /// The profile folder is found below the data folder once the program has made it.
    explicit KillSaves(std::filesystem::path dataFolder);

    /// Copies each profile file whose contents changed since the last look.
    void Look();
    /// Looks every few milliseconds for `period`, or until the program is gone.
    void Watch(ChildProgram& program, std::chrono::milliseconds period);
    /// Watches until the program has written its profile files `count` more times; false when it did not in `most`.
    bool WaitForWrites(ChildProgram& program, int count, std::chrono::milliseconds most);
    /// Forgets the copies, as when the data folder is emptied.
    void Forget() { copies_.clear(); }

    /// How many new contents have been seen, over all files.
    int Writes() const { return writes_; }
    /// A line for each copy that was not a whole profile.
    const std::vector<std::string>& Torn() const { return torn_; }
    /// A line for each copied file that the disk has lost: gone, no longer a profile, or older than its copy.
    std::vector<std::string> Losses() const;
    /// A line for each previous copy on the disk that is not a whole copy of its file's profile, and for each file
    /// seen replaced that has none.
    std::vector<std::string> PreviousCopyFaults() const;
    /// The folder that holds the profile folder; empty until it is found.
    std::filesystem::path SaveFolder() const { return profiles_.parent_path(); }

private:
    struct Copy {
        std::string bytes;
        std::filesystem::file_time_type time;
        /// How many contents of the file have been seen.
        int versions = 0;
    };

    void FindProfiles();

    std::filesystem::path data_;
    std::filesystem::path profiles_;
    std::map<std::string, Copy> copies_;
    std::vector<std::string> torn_;
    int writes_ = 0;
};
