/*
 * Watches the profile files while the program writes them, then compares the disk with what was
 * seen. Look is the one place that records: the latest contents, time and version count of each
 * file, the number of writes, and the files seen torn. Watch and WaitForWrites call it over and
 * over while the program runs. PreviousCopyFaults and Losses read the disk afresh and hold it
 * against those records, so they can judge only what a look has caught.
 */
#include "reliability/KillSaves.h"

#include "support/ChildProgram.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileFile.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileSavers_Base.h"
#include "Engine/Services/Files/Files.h"

#include <fmt/format.h>

#include <thread>

namespace fs = std::filesystem;

namespace {

// A state that lasts less than this can go unseen between two looks.
constexpr auto kLookEvery = std::chrono::milliseconds(5);

// Null stands for bytes that do not read as a profile, so that callers can report them instead of
// failing.
std::shared_ptr<VX::ProfileData> ProfileIn(std::string_view bytes) {
    try {
        return VX::ProfileFile::Read(bytes);
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool IsWholeProfile(std::string_view bytes) { return ProfileIn(bytes) != nullptr; }

} // namespace

KillSaves::KillSaves(fs::path dataFolder) : data_(std::move(dataFolder)) {}

void KillSaves::FindProfiles() {
    std::error_code error;
    // An error ends the search quietly, for the folder may not exist yet or may change underfoot;
    // `profiles_` then stays empty and the next look searches again.
    for (fs::recursive_directory_iterator entry(data_, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().filename() != "Profiles" || !entry->is_directory(error)) continue;
        profiles_ = entry->path();
        return;
    }
}

void KillSaves::Look() {
    if (profiles_.empty()) FindProfiles();
    if (profiles_.empty()) return;
    std::vector<fs::path> files = Engine::Files::List(profiles_, "*.pfl");
    const std::vector<fs::path> previous = Engine::Files::List(profiles_, "*.pfl.previous");
    files.insert(files.end(), previous.begin(), previous.end());
    for (const fs::path& file : files) {
        std::error_code error;
        // The time first: a file replaced in between pairs the newer contents with the older time, never the reverse.
        const fs::file_time_type time = fs::last_write_time(file, error);
        const std::optional<std::string> bytes = Engine::Files::Read(file);
        if (error || !bytes) continue; // Replaced or removed at this moment.
        const std::string name = file.filename().string();
        Copy& copy = copies_[name];
        // Only changed contents count: two writes between looks are seen as one, and a rewrite
        // with the same bytes as none.
        if (copy.bytes == *bytes) continue;
        // The extension of a `.pfl.previous` file is `.previous`, so the copy kept beside a
        // profile does not count as a second write.
        if (file.extension() == ".pfl") ++writes_;
        if (!IsWholeProfile(*bytes)) torn_.push_back(fmt::format("{} was seen torn:\n{}", name, *bytes));
        copy = {*bytes, time, copy.versions + 1};
    }
}

void KillSaves::Watch(ChildProgram& program, std::chrono::milliseconds period) {
    const auto end = std::chrono::steady_clock::now() + period;
    while (std::chrono::steady_clock::now() < end && program.IsRunning()) {
        Look();
        std::this_thread::sleep_for(kLookEvery);
    }
    // One more look, for what was written during the last sleep or just before the program ended.
    Look();
}

bool KillSaves::WaitForWrites(ChildProgram& program, int count, std::chrono::milliseconds most) {
    // Counted from now: with 3 writes seen and a count of 2, it waits for the fifth.
    const int wanted = writes_ + count;
    const auto end = std::chrono::steady_clock::now() + most;
    while (writes_ < wanted) {
        if (std::chrono::steady_clock::now() > end || !program.IsRunning()) return false;
        Look();
        std::this_thread::sleep_for(kLookEvery);
    }
    return true;
}

std::vector<std::string> KillSaves::PreviousCopyFaults() const {
    std::vector<std::string> faults;
    if (profiles_.empty()) return faults;
    for (const fs::path& file : Engine::Files::List(profiles_, "*.pfl")) {
        const std::string name = file.filename().string();
        const fs::path previous = VX::ProfileSavers_Base::PreviousOf(file);
        const std::optional<std::string> bytes = Engine::Files::Read(previous);
        if (!bytes) {
            const auto copy = copies_.find(name);
            // A profile seen in one version only has had nothing to keep yet; from the second on,
            // a previous copy must exist.
            if (copy != copies_.end() && copy->second.versions > 1)
                faults.push_back(fmt::format("{} was replaced but has no previous copy", name));
            continue;
        }
        const std::shared_ptr<VX::ProfileData> kept = ProfileIn(*bytes);
        // When the current file is missing or unreadable, only the comparison of the two is left
        // out; Losses reports on that file itself.
        const std::shared_ptr<VX::ProfileData> now = ProfileIn(Engine::Files::Read(file).value_or(""));
        if (!kept) {
            faults.push_back(fmt::format("the previous copy of {} is not a profile:\n{}", name, *bytes));
        } else if (now && kept->FileGuid != now->FileGuid) {
            faults.push_back(fmt::format("the previous copy of {} is another profile's", name));
        }
    }
    return faults;
}

std::vector<std::string> KillSaves::Losses() const {
    std::vector<std::string> losses;
    for (const auto& [name, copy] : copies_) {
        if (name.ends_with(".previous")) continue; // Replaced by every write; checked on its own.
        const fs::path file = profiles_ / name;
        const std::optional<std::string> bytes = Engine::Files::Read(file);
        if (!bytes) {
            losses.push_back(fmt::format("{} is gone", name));
            continue;
        }
        // The same bytes as last seen are no loss, whatever the file's time.
        if (*bytes == copy.bytes) continue;
        if (!IsWholeProfile(*bytes)) {
            losses.push_back(fmt::format("{} is no longer a profile:\n{}", name, *bytes));
            continue;
        }
        // A write after the last look is newer; file times are coarse, so only an earlier time shows an older file.
        std::error_code error;
        // Look took `copy.time` before the bytes, so it may be too early but not too late: a step
        // back can be missed, not invented.
        if (fs::last_write_time(file, error) < copy.time) losses.push_back(fmt::format("{} went back", name));
    }
    return losses;
}
