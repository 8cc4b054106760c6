/*
 * Loads a picture from the package folder by a file address and shows it in the object's image.
 * OnCreate finds the image, and the first frame starts a routine that waits for the request
 * without blocking the game.
 */
#include "AdvEngine/VXEngine/LoadAssets/ImageTextureFromAssets.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Services/Files/Folders.h"
#include "Engine/UI/Image.h"

ENGINE_TYPE(VX::ImageTextureFromAssets, Engine::Component, FileName);

namespace VX {

void ImageTextureFromAssets::OnCreate() { mImage = Owner().GetComponent<UI::Image>(); }

void ImageTextureFromAssets::OnFirstFrame() { StartRoutine(LoadPicture()); }

Routine ImageTextureFromAssets::LoadPicture() {
    const std::string address = "file://" + (Folders::Package() / FileName).generic_string();
    Log::Info(fmt::format("StreamingAssets path: {}", address));
    const std::shared_ptr<TextureRequest> request = Texture::Request(address);
    co_await Until([request] { return request->IsDone(); });
    // Whatever the finished request holds is shown; a failed one holds no picture.
    if (!mImage) co_return;
    const Ref<Texture> texture = request->texture;
    // The sprite covers the whole texture: a 256 by 128 picture gives the rectangle 0, 0, 256,
    // 128.
    mImage->SpriteImage =
        texture ? Sprite::Create(texture, {0, 0, float(texture->Width()), float(texture->Height())}, {0.5f, 0.5f}, 100)
                : nullptr;
}

} // namespace VX
