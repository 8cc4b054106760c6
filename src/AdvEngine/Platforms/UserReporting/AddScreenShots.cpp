/*
 * Gets a picture from the device gallery and passes it on as Base64 text of a PNG. GetScreenShots
 * leads through the permission answer to the picker, and the result reaches listeners through
 * addImagesPath. Refusal, cancelling or an unreadable picture raises no event, so a listener must
 * not wait for one. The two Base64 functions stand apart from that flow and keep no state.
 */
#include "AdvEngine/Platforms/UserReporting/AddScreenShots.h"

#include "AdvEngine/Game.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Services/Platform/GalleryService.h"

#include <array>

namespace VX {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

RunStatic<std::shared_ptr<IAddScreenShots>> module;

} // namespace

// Packs three bytes into 24 bits and cuts them into four digits, filling a short last group with
// '='. The single byte "M" (77) gives digits 19 and 16, so the text is "TQ==".
std::string EncodeBase64(const std::string& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const size_t left = std::min<size_t>(3, bytes.size() - at);
        uint32_t group = 0;
        for (size_t i = 0; i < 3; ++i) {
            group = (group << 8) | (i < left ? static_cast<uint8_t>(bytes[at + i]) : 0);
        }
        for (size_t i = 0; i < 4; ++i) text += i <= left ? kAlphabet[(group >> (18 - 6 * i)) & 63] : '=';
    }
    return text;
}

std::string DecodeBase64(const std::string& text) {
    std::array<int, 256> values{};
    values.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int>(i);
    std::string bytes;
    uint32_t group = 0;
    int bits = 0;
    for (const char c : text) {
        if (c == '=') break;
        // The cast keeps a byte above 127 from becoming a negative index where char is signed.
        const int value = values[static_cast<uint8_t>(c)];
        // One foreign character, even a line break, discards everything decoded so far.
        if (value < 0) return {};
        group = (group << 6) | static_cast<uint32_t>(value);
        bits += 6;
        // For "TQ==" the two digits make 12 bits: the upper 8 give 77, "M", and the 4 left over
        // are padding that is dropped.
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((group >> bits) & 0xFF);
        }
    }
    return bytes;
}

// Callers share one object and therefore one event, so a handler added by one also hears pictures
// requested by another.
std::shared_ptr<IAddScreenShots> AddScreenshotsModuleFactory::Build() {
    if (!*module) *module = std::make_shared<CAddScreenShot_Android>();
    return *module;
}

// The maximum serves only as a gate: any positive number leads to a single pick.
void CAddScreenShot_Android::GetScreenShots(int32_t maximum) {
    if (maximum <= 0) return;
    if (Services::Gallery().Permission() == GalleryPermission::Granted) return PickImage();
    Services::Gallery().RequestPermission(Callback<bool>(shared_from_this(), &CAddScreenShot_Android::OnPermission));
}

void CAddScreenShot_Android::OnPermission(bool granted) {
    // Granted, or the player may still be asked: the picker asks again itself.
    if (granted || Services::Gallery().Permission() == GalleryPermission::NotAsked) PickImage();
}

void CAddScreenShot_Android::PickImage() {
    Services::Gallery().PickImage(Callback<bool, std::string>(shared_from_this(), &CAddScreenShot_Android::OnPicked));
}

void CAddScreenShot_Android::OnPicked(bool picked, std::string data) {
    if (!picked) return;
    const Ref<Texture> picture = Texture::Decode(data, "PickedScreenshot");
    if (!picture) {
        Log::Warning("The picked picture cannot be read");
        return;
    }
    // Encoded anew, so that listeners get PNG whatever format the gallery delivered; the texture
    // must live until this is done.
    AddScreenShotEventArgs args{{EncodeBase64(picture->EncodePng())}};
    Destroy(picture);
    addImagesPath.Raise(args);
}

} // namespace VX
