#pragma once

#include "Engine/Core/Callback.h"

#include <filesystem>
#include <string>

namespace VX::MediaLibrary {

/// Copies a packaged picture into the player's pictures folder and shows that folder. Phones save through their
/// gallery instead, so their kind does nothing.
class ImageSaver {
public:
    virtual ~ImageSaver() = default;

    /// Answers whether the picture "name.jpg" or "name.png" of `sourceFolder` is now in the pictures folder.
    virtual void SaveImageToGallery(std::string /*textureName*/, std::string /*sourceFolder*/,
                                    Engine::Callback<bool> /*done*/) {}
    virtual void OpenGallery() {}

    /// The player's pictures folder; empty when the desktop names none. For tests: `SetPicturesFolder`.
    static std::filesystem::path PicturesFolder();
    /// Another pictures folder for the rest of the run; empty undoes it.
    static void SetPicturesFolder(std::filesystem::path folder);
};

class ImageSaverMobile : public ImageSaver {
public:
    void SaveImageToGallery(std::string, std::string, Engine::Callback<bool>) override {}
};

class ImageSaverStandalone : public ImageSaver {
public:
    void SaveImageToGallery(std::string textureName, std::string sourceFolder, Engine::Callback<bool> done) override;
    /// The path with the system's own separators.
    static std::filesystem::path EscapedPath(const std::string& path);
};

/// Shows the pictures folder in the Windows file browser.
class ImageSaverWindows : public ImageSaverStandalone {
public:
    void OpenGallery() override;
};

/// Shows the pictures folder in the macOS file browser.
class ImageSaverMac : public ImageSaverStandalone {
public:
    void OpenGallery() override;
};

/// The run's saver for the running platform, made on the first call.
class ImageSaverFactory {
public:
    static ImageSaver& Build();
};

} // namespace VX::MediaLibrary
