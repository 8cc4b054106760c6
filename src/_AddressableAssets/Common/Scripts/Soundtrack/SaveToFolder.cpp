/*
 * Finds files in the game's content by path, reads them whole into memory and writes them to disk.
 * CopyContentFile logs its failures and answers false but shows nothing; its callers then call
 * ShowFailure, which loads the error panel, or ShowInBrowser after a success.
 */
#include "_AddressableAssets/Common/Scripts/Soundtrack/SaveToFolder.h"

#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Platform/Process.h"

#include <fmt/format.h>

namespace RH1::SaveToFolder {
using namespace QV1;

namespace fs = std::filesystem;

bool ContentHas(const std::string& contentPath) { return Engine::ContentFiles::Find(contentPath).has_value(); }

bool CopyContentFile(const std::string& contentPath, const fs::path& folder) {
    const std::optional<Engine::ContentFile> file = Engine::ContentFiles::Find(contentPath);
    if (!file) {
        Engine::Log::Error(fmt::format("The file {} is not in the game's content", contentPath));
        return false;
    }
    // Only the last part of the content path is kept: "resources/music/Gate.ogg" with the folder
    // "Music" gives "Music/Gate.ogg".
    const fs::path destination = folder / fs::path(contentPath).filename();
    // A file saved before is left as the player has it.
    if (Engine::Files::Exists(destination)) return true;
    const std::optional<std::string> bytes = file->Read();
    if (!bytes) {
        Engine::Log::Error(fmt::format("The file {} cannot be read", contentPath));
        return false;
    }
    if (const Engine::FileResult written = Engine::Files::WriteDurably(destination, *bytes); !written) {
        Engine::Log::Error(
            fmt::format("The file {} cannot be saved as {}: {}", contentPath, destination.string(), written.Message()));
        return false;
    }
    return true;
}

void ShowInBrowser(const fs::path& path) {
    std::error_code error;
    // The error_code overload keeps is_directory from throwing on a filesystem error; a path that
    // cannot be checked counts as a file and gives its parent folder.
    const fs::path folder = fs::is_directory(path, error) ? path : path.parent_path();
    Engine::Desktop::OpenFolder(folder.lexically_normal().make_preferred());
}

void ShowFailure() {
    if (const Ref<VX::GameScenesManager> scenes = VX::GameScenesManager::Instance()) scenes->LoadPanel(kFailedPanel);
}

} // namespace RH1::SaveToFolder
