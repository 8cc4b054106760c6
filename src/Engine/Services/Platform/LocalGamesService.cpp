/*
 * Plays the part of an online games account with a folder: achievement percentages in one JSON
 * file, and each saved game in a file of its own. Apart from signing in and out, the requests are
 * first refused when signed out, and saved game names are turned into paths before any file is
 * touched. Jobs::Run then does the file work and leaves the outcome in a shared holder, from which
 * its second function answers the callback. Workers hold the shared GamesStore or a copied path,
 * not the service itself, so replacing the service does not pull data from under them.
 */
#include "Engine/Core/Jobs.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Platform/EntryName.h"
#include "Engine/Services/Platform/GamesService.h"
#include "Engine/Services/Platform/ServiceSlot.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// What the worker threads share: the folder, and one lock so that achievement updates do not overwrite each other.
struct GamesStore {
    // Set once in the service's constructor, before any job can start, and not changed afterwards;
    // workers therefore read it without the lock.
    fs::path folder;
    std::mutex achievementsLock;
    /// Main thread only.
    bool signedIn = false;

    fs::path Saves() const { return folder / "SavedGames"; }
    // Lies beside the saves folder, not in it, so ListSaves does not take it for a saved game.
    fs::path Achievements() const { return folder / "achievements.json"; }
};

std::chrono::system_clock::time_point SavedAt(const fs::path& file) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(file, error);
    // A file whose time cannot be read gets the clock's zero point, which sorts it as the oldest
    // in ListSaves.
    if (error) return {};
    // The file clock may count from another starting point than the system clock, so the time has
    // to be converted, not copied.
    return std::chrono::file_clock::to_sys(written);
}

// Missing, damaged and unparsable files all give an empty list, so a caller cannot tell them from
// an account without progress. Only damage found by Files::Load is logged here.
std::vector<AchievementState> ReadAchievements(const GamesStore& store) {
    std::vector<AchievementState> states;
    const FileContents contents = Files::Load(store.Achievements());
    if (contents.IsDamaged()) Log::Warning(fmt::format("{}; it counts as no progress", contents.Message()));
    if (!contents) return states;
    try {
        const Json parsed = Json::Parse(contents.Bytes());
        if (!parsed.IsObject()) return states;
        for (const Json::Member& member : parsed.AsObject()) {
            // One unusable entry does not spoil the others. It is lost at the next report, though,
            // since that writes back only what was read here.
            if (!member.value.IsNumber()) continue;
            const double percent = std::clamp(member.value.AsDouble(), 0.0, 100.0);
            // Completion is derived from the clamped percentage and not stored: 250 in the file
            // becomes 100 and complete, 99.9 stays incomplete.
            states.push_back({member.name, percent, percent >= 100});
        }
    } catch (const JsonError&) {
        // A damaged file counts as no progress; the next report writes it whole again.
    }
    return states;
}

bool WriteAchievements(const GamesStore& store, const std::vector<AchievementState>& states) {
    Json::Members members;
    // Only the id and percentage go into the file; ReadAchievements works out the completed flag
    // again.
    for (const AchievementState& state : states) members.push_back({state.id, Json(state.percent)});
    return Files::WriteDurably(store.Achievements(), Json(std::move(members)).Write(2) + "\n").Succeeded();
}

/// A games service whose account is a folder: by default in the data folder, or the one named by the setting
/// "gamesFolder", which several data folders may share as several devices share one account. The setting
/// "gamesSignIn" set to "refuse" makes every sign-in fail, to try the game signed out.
class LocalGamesService final : public GamesService {
public:
    LocalGamesService() : store_(std::make_shared<GamesStore>()) {
        store_->folder = Settings::Folder("gamesFolder", "GamesService");
    }

    bool IsSignedIn() const override { return store_->signedIn; }

    void SignIn(Callback<bool> done) override {
        // Any text but "refuse" accepts. An attempt that is refused also signs out an account that
        // was signed in, because the result overwrites the flag.
        const bool accepted = Settings::Text("gamesSignIn") != "refuse";
        Jobs::Later([store = store_, accepted, done] {
            // Set before the callback, so that it can load achievements or saves straight away.
            store->signedIn = accepted;
            done(accepted);
        });
    }

    // Takes effect at once for new requests; jobs already started still finish and answer.
    void SignOut() override { store_->signedIn = false; }
    /// The account's address is the setting "gamesEmail".
    std::string UserEmail() const override { return store_->signedIn ? Settings::Text("gamesEmail") : std::string(); }

    void LoadAchievements(Callback<bool, std::vector<AchievementState>> done) override {
        // RefuseSignedOut has already arranged the answer when it gives true, so the caller must
        // only return; calling done as well would answer twice.
        if (RefuseSignedOut(done)) return;
        auto found = std::make_shared<std::vector<AchievementState>>();
        // The answer is true even with an empty list, as ReadAchievements reports no failure.
        Jobs::Run([store = store_, found] { *found = ReadAchievements(*store); },
                  [done, found] { done(true, *found); });
    }

    void ReportAchievement(std::string id, double percent, Callback<bool> done) override {
        if (RefuseSignedOut(done)) return;
        if (id.empty()) return Answer(done, false);
        auto written = std::make_shared<bool>(false);
        Jobs::Run(
            [store = store_, id = std::move(id), percent, written] {
                // Held from the read to the end of the write. Otherwise two reports could read the
                // same old file, and the later write would drop the earlier one's progress. It is
                // taken on the worker, so the calling thread does not wait for it.
                const std::scoped_lock lock(store->achievementsLock);
                std::vector<AchievementState> states = ReadAchievements(*store);
                auto state = std::ranges::find(states, id, &AchievementState::id);
                // Adding an element may move the whole vector, so the iterator is taken anew from
                // insert. The false here is not written to the file.
                if (state == states.end()) state = states.insert(states.end(), {id, 0, false});
                // Progress does not go down: with 60 stored, a report of 40 leaves 60, and a
                // report of 130 gives 100.
                state->percent = std::max(state->percent, std::clamp(percent, 0.0, 100.0));
                *written = WriteAchievements(*store, states);
            },
            [done, written] { done(*written); });
    }

    void ListSaves(Callback<bool, std::vector<std::string>> done) override {
        if (RefuseSignedOut(done)) return;
        auto names = std::make_shared<std::vector<std::string>>();
        Jobs::Run(
            [store = store_, names] {
                std::vector<fs::path> files = Files::List(store->Saves());
                // Other files may lie in the folder; those whose names IsEntryName refuses are not
                // offered as saves.
                std::erase_if(files, [](const fs::path& file) { return !IsEntryName(file.filename().string()); });
                // Oldest first; files with equal times keep the order in which Files::List gave
                // them.
                std::ranges::stable_sort(files, {}, &SavedAt);
                for (const fs::path& file : files) names->push_back(file.filename().string());
            },
            [done, names] { done(true, *names); });
    }

    void OpenSave(std::string name, Callback<bool, SavedGame> done) override {
        if (RefuseSignedOut(done)) return;
        const std::optional<fs::path> file = SaveFile(name);
        if (!file) return Answer(done, false, SavedGame{});
        // The name is moved only here, after SaveFile has used it.
        auto save = std::make_shared<SavedGame>(SavedGame{.name = std::move(name)});
        Jobs::Run(
            [file = *file, save] {
                std::error_code error;
                // A save that does not exist yet is no failure: the callback gets true and a
                // SavedGame with its name filled in and the other fields at their defaults.
                if (!fs::is_regular_file(file, error)) return;
                save->saved = SavedAt(file);
                save->size = fs::file_size(file, error);
            },
            [done, save] { done(true, *save); });
    }

    void ReadSave(SavedGame save, Callback<bool, std::string> done) override {
        if (RefuseSignedOut(done)) return;
        // Only the name matters; the time and size in the given SavedGame are not compared with
        // the file.
        const std::optional<fs::path> file = SaveFile(save.name);
        if (!file) return Answer(done, false, std::string());
        auto contents = std::make_shared<std::optional<std::string>>();
        Jobs::Run(
            [file = *file, contents] {
                FileContents read = Files::Load(file);
                if (read.IsDamaged()) Log::Warning(read.Message());
                // Without contents the holder stays empty and the callback gets false with an
                // empty text, which sets it apart from an empty save, answered with true.
                if (read) *contents = std::move(read).Bytes();
            },
            [done, contents] { done(contents->has_value(), contents->value_or(std::string())); });
    }

    // Replaces whatever is stored under the name. The time and size in `save` are not looked at,
    // so a copy opened earlier does not stop the write.
    void CommitSave(SavedGame save, std::string data, Callback<bool> done) override {
        if (RefuseSignedOut(done)) return;
        const std::optional<fs::path> file = SaveFile(save.name);
        if (!file) return Answer(done, false);
        // Empty until the worker fills it; the second function dereferences it unchecked and so
        // relies on running after the work.
        auto result = std::make_shared<std::optional<FileResult>>();
        Jobs::Run([file = *file, data = std::move(data), result] { *result = Files::WriteDurably(file, data); },
                  [done, result] { done(Reported(**result)); });
    }

    void DeleteSave(SavedGame save, Callback<bool> done) override {
        if (RefuseSignedOut(done)) return;
        const std::optional<fs::path> file = SaveFile(save.name);
        if (!file) return Answer(done, false);
        auto result = std::make_shared<std::optional<FileResult>>();
        Jobs::Run([file = *file, result] { *result = Files::Delete(file); },
                  [done, result] { done(Reported(**result)); });
    }

private:
    /// A failure is answered in a later frame, like any other answer.
    template <class... Args> static void Answer(const Callback<Args...>& done, Args... args) {
        // Callback and values are captured as copies, since the job runs after the caller's own
        // variables are gone.
        Jobs::Later([done, args...] { done(args...); });
    }

    // Gives true when the request was refused and its answer is on the way. Each callback value
    // after the leading bool is made empty from its type, so a Callback<bool, SavedGame> gets
    // false and SavedGame{}.
    template <class... Args> bool RefuseSignedOut(const Callback<bool, Args...>& done) const {
        if (store_->signedIn) return false;
        Answer(done, false, Args()...);
        return true;
    }

    // The one way from a save name to a path for opening, reading, writing and deleting, so a name
    // EntryPath refuses reaches none of them.
    std::optional<fs::path> SaveFile(std::string_view name) const {
        std::optional<fs::path> file = EntryPath(store_->Saves(), name);
        if (!file) Log::Warning("A saved game was asked for under a name that cannot be a file name");
        return file;
    }

    // The callback carries only a bool, so the reason for a failure is logged here before it is
    // lost.
    static bool Reported(const FileResult& result) {
        if (!result) Log::Warning(result.Message());
        return result.Succeeded();
    }

    /// Answers still on their way hold it, so that they come even after the service is replaced.
    std::shared_ptr<GamesStore> store_;
};

ServiceSlot<GamesService, LocalGamesService> games;

} // namespace

namespace Services {

GamesService& Games() { return games.Get(); }

void SetGames(std::unique_ptr<GamesService> service) { games.Set(std::move(service)); }

} // namespace Services
} // namespace Engine
