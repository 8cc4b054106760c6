/*
 * Stores the full-screen choice in the profile and turns a camera's view into a picture file. A
 * screenshot is rendered, read back and encoded on the calling thread; a writer thread then takes
 * over the finished bytes and does only the disk work. The writers sit in one run-wide list under
 * a mutex, and quitting or destroying the singleton waits for them, so that the exit does not cut
 * off a write in progress.
 */
#include "AdvEngine/VXEngine/Gfx/Gfx.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/PictureCodec.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Texture.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <mutex>

ENGINE_ENUM(VX::Gfx::Format, RAW, JPG, PNG, PPM);
ENGINE_TYPE(VX::Gfx, Engine::Component);

namespace VX {
namespace {

constexpr int kJpegQuality = 75;

/// The screenshots being written. Joined at quit, and at the latest when the run ends.
class ScreenshotWriters {
public:
    // A std::thread that is still joinable when destroyed ends the program, so all are joined
    // before the vector goes.
    ~ScreenshotWriters() { JoinAll(); }

    void Start(std::string fileName, std::string header, std::string data) {
        const std::scoped_lock lock(mutex_);
        threads_.emplace_back(&Write, std::move(fileName), std::move(header), std::move(data));
    }

    void JoinAll() {
        // The threads are swapped out under the lock but joined outside it, so a Start from
        // another thread is not held up by a slow disk. A later call with nothing new to join
        // returns at once.
        std::vector<std::thread> running;
        {
            const std::scoped_lock lock(mutex_);
            running.swap(threads_);
        }
        for (std::thread& thread : running) thread.join();
    }

private:
    static void Write(const std::string& fileName, const std::string& header, const std::string& data) {
        {
            std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
            file.write(header.data(), static_cast<std::streamsize>(header.size()));
            file.write(data.data(), static_cast<std::streamsize>(data.size()));
            // Closing flushes the buffer, so the test after it also catches an error that shows
            // only at the last write, such as a full disk.
            file.close();
            if (file) {
                Log::Info(fmt::format("Wrote screenshot {} of size {}", fileName, data.size()));
                return;
            }
        }
        // A picture cut short is worse than none; whatever else stands at that path is not ours.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(fileName, ignored)) std::filesystem::remove(fileName, ignored);
        Log::Error(fmt::format("Could not write screenshot {}", fileName));
    }

    std::mutex mutex_;
    std::vector<std::thread> threads_;
};

RunStatic<ScreenshotWriters> writers;

/// RGB rows from the bottom up, as the texels are.
std::string RgbRows(const std::vector<uint8_t>& rgba) {
    std::string rgb;
    rgb.reserve(rgba.size() / 4 * 3);
    // Drops each fourth byte, the alpha: the 8 bytes of two pixels become 6. An incomplete pixel
    // at the end is left out.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        rgb.push_back(static_cast<char>(rgba[i]));
        rgb.push_back(static_cast<char>(rgba[i + 1]));
        rgb.push_back(static_cast<char>(rgba[i + 2]));
    }
    return rgb;
}

// Takes the pixels by value because it overwrites their alpha; the caller's picture stays as it
// was.
std::string EncodePicture(int width, int height, std::vector<uint8_t> rgba, PictureCodec::Format format, int quality) {
    // The file is RGB: no pixel of it is see-through.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return PictureCodec::Encode({width, height}, rgba, format, quality);
}

} // namespace

bool Gfx::IsFullScreen() const {
    if (!Profile::IsLocalVarExist(FULLSCREEN_VAR, kSavedLocation)) return true;
    return Profile::LoadLocalVar<bool>(FULLSCREEN_VAR, kSavedLocation);
}

void Gfx::SetIsFullScreen(bool fullScreen) {
    Profile::SaveLocalVar(FULLSCREEN_VAR, fullScreen, kSavedLocation);
    Screen::SetFullScreen(fullScreen);
}

// Saves the state the screen is in now, so a switch made without SetIsFullScreen is remembered
// too.
void Gfx::OnDisable() { SetIsFullScreen(Screen::IsFullScreen()); }

void Gfx::OnQuit() { JoinWriters(); }

void Gfx::InnerDestroy() { JoinWriters(); }

void Gfx::JoinWriters() { writers->JoinAll(); }

std::pair<std::string, std::string> Gfx::Encode(int width, int height, const std::vector<uint8_t>& rgba,
                                                Format format) {
    switch (format) {
    case Format::PNG: return {{}, EncodePicture(width, height, rgba, PictureCodec::Format::Png, 90)};
    case Format::JPG: return {{}, EncodePicture(width, height, rgba, PictureCodec::Format::Jpeg, kJpegQuality)};
    case Format::RAW: return {{}, RgbRows(rgba)};
    // The text header gives the width, the height and the largest channel value; a 2 x 1 picture
    // has "2 1" and 255 there, and 6 bytes of pixels follow.
    case Format::PPM: return {fmt::format("P6\n{} {}\n255\n", width, height), RgbRows(rgba)};
    }
    return {};
}

void Gfx::TakeScreenshotFromCamera(Ref<Camera> camera, int captureWidth, int captureHeight, const std::string& fileName,
                                   Format format) {
    if (!camera || captureWidth <= 0 || captureHeight <= 0) {
        Log::Error(fmt::format("Screenshot {}: no camera or an empty size", fileName));
        return;
    }
    // Made now, so that its quit joins the writer.
    Instance();
    const Ref<Texture> target = Texture::Create({captureWidth, captureHeight}, "Screenshot");
    // The camera's own target is kept and put back after the one render, so it goes on drawing
    // where it did before.
    const Ref<Texture> previous = camera->Target();
    camera->SetTarget(target);
    camera->Render();
    camera->SetTarget(previous);
    const std::span<const uint8_t> texels = std::as_const(*target).Texels();
    // Encode works on a copy of the texels and returns its own strings, so the texture can be
    // destroyed right after.
    auto [header, data] = Encode(captureWidth, captureHeight, {texels.begin(), texels.end()}, format);
    Destroy(target);
    // Checked before a writer starts, so a failed encoding neither creates nor truncates a file.
    if (data.empty()) {
        Log::Error(fmt::format("Screenshot {}: the picture could not be encoded", fileName));
        return;
    }
    writers->Start(fileName, std::move(header), std::move(data));
}

} // namespace VX
