#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <string>
#include <thread>
#include <vector>

namespace Engine {
class Camera;
}

namespace VX {

/// Remembers whether the game runs full screen, and renders a camera into a picture file, written on a worker thread
/// so that the frame does not wait for the disk.
class Gfx : public SingletonMB<Gfx> {
public:
    enum class Format : int32_t { RAW = 0, JPG = 1, PNG = 2, PPM = 3 };

    static constexpr const char* FULLSCREEN_VAR = "FullscreenMode";
    static constexpr const char* kSavedLocation = "Gfx";

    /// The saved choice; true when it was never saved.
    bool IsFullScreen() const;
    /// Saves it and switches the screen.
    void SetIsFullScreen(bool fullScreen);

    /// Renders the camera at the capture size and starts writing the file; returns before it is written. RAW and PPM
    /// hold bare RGB rows from the bottom of the picture up. A failed write is logged and leaves no file behind.
    static void TakeScreenshotFromCamera(Ref<Camera> camera, int captureWidth, int captureHeight,
                                         const std::string& fileName, Format format);
    /// The bytes of a screenshot of that picture (RGBA rows from the bottom), header first for PPM; empty when the
    /// encoder fails.
    static std::pair<std::string, std::string> Encode(int width, int height, const std::vector<uint8_t>& rgba,
                                                      Format format);
    /// Waits for every screenshot still being written.
    static void JoinWriters();

private:
    void OnDisable() override;
    void OnQuit() override;
    void InnerDestroy() override;
};

} // namespace VX
