/*
 * Finds the object's image on creation, then on the first frame loads the sprite called FileName
 * and shows it there.
 */
#include "AdvEngine/VXEngine/LoadAssets/ImageTextureFromResources.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/UI/Image.h"

ENGINE_TYPE(VX::ImageTextureFromResources, Engine::Component, FileName);

namespace VX {

void ImageTextureFromResources::OnCreate() { mImage = Owner().GetComponent<UI::Image>(); }

void ImageTextureFromResources::OnFirstFrame() {
    if (mImage) mImage->SpriteImage = Resources::Load<Sprite>(FileName);
}

} // namespace VX
