#pragma once

#include "AdvEngine/Game.h"

#include <memory>
#include <string>
#include <vector>

namespace VX {

/// Talks to the games service's saved games for the cloud saver. Every request but IsInit and Init does nothing,
/// and calls nothing back, while the player is signed out. Answers come in later frames, on the main thread.
class CloudWorker_Google : public std::enable_shared_from_this<CloudWorker_Google> {
public:
    /// The player is signed in to the service that Init found.
    bool IsInit() const;
    /// Takes the run's games service when the player is signed in to it; answers the worker itself.
    CloudWorker_Google& Init();

    void GetListFilenameOnCloud(Callback<bool, std::vector<std::string>> callbeck);
    /// Replaces the entry's content, making the entry when need be.
    void CommitUpdateWithAutomatic(std::string fileName, std::string data, Callback<bool> callback);
    void LoadWithAutomatic(std::string fileName, Callback<bool, std::string> callback);
    void Delete(std::string fileName, Callback<bool> callback);

private:
    /// The player was signed in to the games service when Init ran.
    bool _gamesPlatform = false;
};

} // namespace VX
