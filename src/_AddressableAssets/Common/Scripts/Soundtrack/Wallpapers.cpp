/*
 * One button loads a full-screen panel by scene name; the other works out from such a name which
 * picture to copy. WallpaperSave cuts the prefix off, looks for the picture in the content, and
 * hands the copying, the error panel and the folder view to SaveToFolder.
 */
#include "_AddressableAssets/Common/Scripts/Soundtrack/Wallpapers.h"

#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Files/Folders.h"
#include "_AddressableAssets/Common/Scripts/Soundtrack/SaveToFolder.h"

ENGINE_TYPE(RH1::WallpaperBtn, VX::ButtonHandler, FullscreenImageSceneName);
ENGINE_TYPE(RH1::WallpaperSaveBtn, VX::ButtonHandler, FullscreenImageSceneName, ImageName);

namespace RH1 {

void WallpaperBtn::OnButtonClick() {
    if (const Ref<VX::GameScenesManager> scenes = VX::GameScenesManager::Instance())
        scenes->LoadPanel(FullscreenImageSceneName);
}

void WallpaperSaveBtn::OnButtonClick() { WallpaperSave(); }

void WallpaperSaveBtn::WallpaperSave() {
    // Set afresh on each save, since the erase below shortens it: "BM_Wallpapers_Hall" becomes
    // "Hall".
    ImageName = FullscreenImageSceneName;
    if (ImageName.find(kPrefix) == std::string::npos) {
        Engine::Log::Error(Owner().Name() + ": Wallpapers_ prefix not exist");
        return;
    }
    ImageName.erase(0, kPrefix.size());
    const std::filesystem::path destination = Engine::Folders::Pictures();
    std::string file = kPictureFolder + ImageName + ".jpg";
    // The jpg wins when both kinds exist; the check after this one fails only when there is
    // neither.
    if (!SaveToFolder::ContentHas(file)) file = kPictureFolder + ImageName + ".png";
    if (!SaveToFolder::ContentHas(file)) {
        Engine::Log::Error(Owner().Name() + ": file null: " + kPictureFolder + ImageName);
        SaveToFolder::ShowFailure();
        return;
    }
    // An empty folder is refused before the copy, which would otherwise write to a path relative
    // to the working directory.
    if (destination.empty() || !SaveToFolder::CopyContentFile(file, destination)) {
        SaveToFolder::ShowFailure();
        return;
    }
    OpenInWin(destination);
}

void WallpaperSaveBtn::OpenInWin(const std::filesystem::path& path) { SaveToFolder::ShowInBrowser(path); }

} // namespace RH1
