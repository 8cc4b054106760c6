/*
 * Reads small JSON files of the package and passes on their content in parsed form.
 * ReadPackageText chooses the route, and the callback methods wrap the caller's callback in a
 * parsing step. GetGameVersionModelEditor skips that choice and reads the package folder directly.
 */
#include "AdvEngine/Platforms/GameVersionReader.h"

#include "AdvEngine/Platforms/GameUpdateChecker.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Core/Json.h"

namespace VX {
namespace {

std::string ReadPackageFile(const std::string& name) {
    const std::optional<ContentFile> file = ContentFiles::Find("package/" + name);
    // A missing file and a failed read both give empty text.
    return file ? file->Read().value_or("") : "";
}

bool OnAndroid() { return PlatformsManager::PlatformSetting().CurrentPlatform == PlatformsEnum::Android; }

std::string OneSignalID(const std::string& text) {
    try {
        // A missing key and malformed text both give an empty id.
        return Json::Parse(text).Get("OneSignalID", "");
    } catch (const JsonError&) {
        return {};
    }
}

/// The package file's text: on Android through the game session, which answers in a later frame; elsewhere at once.
void ReadPackageText(const std::string& name, Callback<std::string> done) {
    const Ref<GameManager> game = GameManager::Instance();
    // Without a game session, even Android takes the direct route and answers before this call
    // returns, so callers must be ready for either timing.
    if (OnAndroid() && game) {
        game->GetFileFromAndroid(name, std::move(done));
        return;
    }
    done(ReadPackageFile(name));
}

} // namespace

void GameVersionReader::GetGameVersionModelGame(Callback<GameVersionInfo> done) {
    ReadPackageText(VersionFile,
                    Callback<std::string>([done](std::string text) { done(GameVersionInfo::Parse(text)); }));
}

GameVersionInfo GameVersionReader::GetGameVersionModelEditor() {
    return GameVersionInfo::Parse(ReadPackageFile(VersionFile));
}

void GameVersionReader::GetOneSignalID(Callback<std::string> done) {
    ReadPackageText(OneSignalFile, Callback<std::string>([done](std::string text) { done(OneSignalID(text)); }));
}

} // namespace VX
