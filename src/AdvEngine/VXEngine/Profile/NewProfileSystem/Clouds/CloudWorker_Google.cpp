/*
 * Each request checks sign-in, then goes to the games service looked up at that moment. Commit,
 * load and delete are two-step: open the entry by name, then act on the opened save inside the
 * answer. A failed open ends the chain by answering false.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/CloudWorker_Google.h"

#include "Engine/Services/Platform/GamesService.h"

namespace VX {

namespace {
/// Looked up at each use, as the run may replace its service while an answer is on its way.
Engine::GamesService& Service() { return Engine::Services::Games(); }
} // namespace

// Sign-in is asked afresh each time, so signing out stops requests at once, while signing in later
// needs another Init.
bool CloudWorker_Google::IsInit() const { return _gamesPlatform && Service().IsSignedIn(); }

CloudWorker_Google& CloudWorker_Google::Init() {
    _gamesPlatform = Service().IsSignedIn();
    return *this;
}

void CloudWorker_Google::GetListFilenameOnCloud(Callback<bool, std::vector<std::string>> callbeck) {
    if (!IsInit()) return;
    Service().ListSaves(std::move(callbeck));
}

void CloudWorker_Google::CommitUpdateWithAutomatic(std::string fileName, std::string data, Callback<bool> callback) {
    if (!IsInit()) return;
    // The lambda owns the content, since the open is answered after this call has returned.
    Service().OpenSave(std::move(fileName), [data = std::move(data), callback](bool opened, SavedGame save) {
        if (!opened) return callback(false);
        Service().CommitSave(std::move(save), data, callback);
    });
}

void CloudWorker_Google::LoadWithAutomatic(std::string fileName, Callback<bool, std::string> callback) {
    if (!IsInit()) return;
    Service().OpenSave(std::move(fileName), [callback](bool opened, SavedGame save) {
        // On failure the content is an empty string, so callers must test the flag first.
        if (!opened) return callback(false, std::string());
        Service().ReadSave(std::move(save), callback);
    });
}

void CloudWorker_Google::Delete(std::string fileName, Callback<bool> callback) {
    if (!IsInit()) return;
    Service().OpenSave(std::move(fileName), [callback](bool opened, SavedGame save) {
        if (!opened) return callback(false);
        Service().DeleteSave(std::move(save), {});
        callback(true);
    });
}

} // namespace VX
