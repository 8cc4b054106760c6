#pragma once

#include "Engine/Core/Callback.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// An entry among the player's saved games, as the service last saw it.
struct SavedGame {
    std::string name;
    std::chrono::system_clock::time_point saved;
    uint64_t size = 0;
};

struct AchievementState {
    std::string id;
    /// From 0 to 100.
    double percent = 0;
    bool completed = false;
};

/// The player's account with a games service: sign-in, achievements and saved games kept beside the device. Every
/// answer comes in a later frame on the main thread, exactly once, and answers to several requests may come in any
/// order. Requests made while signed out fail.
///
/// Saved-game names are made of letters, digits, '-', '_' and '.', do not begin with '.', and are at most 100 long;
/// any other name fails, so no name reaches outside the service's folder.
class GamesService {
public:
    virtual ~GamesService() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(Callback<bool> done) = 0;
    virtual void SignOut() = 0;
    /// The signed-in player's e-mail address, empty when the service gives none.
    virtual std::string UserEmail() const { return {}; }

    virtual void LoadAchievements(Callback<bool, std::vector<AchievementState>> done) = 0;
    /// Progress only grows; 100 completes the achievement.
    virtual void ReportAchievement(std::string id, double percent, Callback<bool> done) = 0;

    /// The names of all saved games, oldest first.
    virtual void ListSaves(Callback<bool, std::vector<std::string>> done) = 0;
    /// Finds an entry, or makes an empty one that exists once something is committed to it.
    virtual void OpenSave(std::string name, Callback<bool, SavedGame> done) = 0;
    /// The bytes of an opened entry; an entry that was never committed fails.
    virtual void ReadSave(SavedGame save, Callback<bool, std::string> done) = 0;
    /// Replaces the bytes whole: a reader finds the old bytes or the new, never a mixture.
    virtual void CommitSave(SavedGame save, std::string data, Callback<bool> done) = 0;
    virtual void DeleteSave(SavedGame save, Callback<bool> done) = 0;
};

namespace Services {

/// The run's games service: by default one that keeps everything in files, in the data folder or in the saved-games
/// folder of the settings file, which several data folders may share.
GamesService& Games();
/// Replaces it for the rest of the run.
void SetGames(std::unique_ptr<GamesService> service);

} // namespace Services
} // namespace Engine
