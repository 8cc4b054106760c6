#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <filesystem>
#include <string>

namespace RH1 {
using namespace QV1;

/// A wallpaper's thumbnail: opens its full-screen view.
class WallpaperBtn : public VX::ButtonHandler {
public:
    std::string FullscreenImageSceneName;
    void OnButtonClick() override;
};

/// The full-screen view's save button: copies the room's picture that the view shows into the player's pictures
/// folder and shows that folder. The view's scene is "BM_Wallpapers_<picture>".
class WallpaperSaveBtn : public VX::ButtonHandler {
public:
    static constexpr std::string_view kPrefix = "BM_Wallpapers_";
    /// Where the rooms' pictures lie in the content.
    static constexpr const char* kPictureFolder = "resources/art/backgrounds/";

    std::string FullscreenImageSceneName;
    std::string ImageName;

    void OnButtonClick() override;
    void WallpaperSave();
    static void OpenInWin(const std::filesystem::path& path);
    static void Open(const std::filesystem::path& path) { OpenInWin(path); }
};

} // namespace RH1
