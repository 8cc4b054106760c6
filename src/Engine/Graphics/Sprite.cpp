/*
 * Makes sprites from textures and derives their size, placement and texture coordinates. The
 * geometry is worked out on each call from TextureRect, so a sprite without a rectangle of its own
 * follows its texture's present size. A sheet finds its sprites by name and lends them its texture
 * once loaded.
 */
#include "Engine/Graphics/Sprite.h"

#include "Engine/Core/Declare.h"

ENGINE_TYPE(Engine::Sprite, Engine::Asset, texture_, rect_, pivot_, pixelsPerUnit_, border_);
ENGINE_TYPE(Engine::SpriteSheet, Engine::Asset, Texture, Sprites);

namespace Engine {

Ref<Sprite> Sprite::LoadResource(const std::string& name) {
    // A named part of a file is a sprite of a sheet, which the file itself describes.
    if (name.find('#') != std::string::npos) return nullptr;
    const Ref<Engine::Texture> texture = Texture::LoadResource(name);
    if (!texture) return nullptr;
    const Ref<Sprite> sprite = CreateAsset<Sprite>(name);
    sprite->texture_ = texture;
    return sprite;
}

Ref<Sprite> Sprite::FallbackResource() {
    const Ref<Sprite> sprite = CreateAsset<Sprite>("Missing picture");
    sprite->texture_ = Texture::FallbackResource();
    return sprite;
}

Ref<Sprite> Sprite::Create(Ref<Engine::Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit, std::string name) {
    const Ref<Sprite> sprite = CreateAsset<Sprite>(std::move(name));
    sprite->texture_ = texture;
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    return sprite;
}

Rect Sprite::TextureRect() const {
    // A rectangle with either side at zero or below counts as not given.
    if (rect_.width > 0 && rect_.height > 0) return rect_;
    const Vec2i size = texture_ ? texture_->Size() : Vec2i(0);
    return {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
}

// 64 by 32 texels at 100 per unit give 0.64 by 0.32.
Vec2 Sprite::Size() const { return pixelsPerUnit_ > 0 ? TextureRect().Size() / pixelsPerUnit_ : Vec2(0); }

// A size of 64 by 32 with a centred pivot gives {-32, -16, 64, 32}.
Rect Sprite::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect Sprite::Uv() const {
    const Vec2i size = texture_ ? texture_->Size() : Vec2i(0);
    // Avoids dividing by zero when there is no texture or it has no size.
    if (size.x <= 0 || size.y <= 0) return {0, 0, 1, 1};
    const Rect rect = TextureRect();
    const Vec2 scale = 1.0f / Vec2(size);
    // In a 128 by 128 texture, {0, 0, 64, 32} becomes {0, 0, 0.5, 0.25}.
    return {rect.x * scale.x, rect.y * scale.y, rect.width * scale.x, rect.height * scale.y};
}

Ref<Sprite> SpriteSheet::Find(std::string_view name) const {
    for (const Ref<Sprite> sprite : Sprites) {
        // Empty entries are skipped, and the first of several equal names wins.
        if (sprite && sprite->Name() == name) return sprite;
    }
    return nullptr;
}

void SpriteSheet::OnLoaded() {
    for (const Ref<Sprite> sprite : Sprites) {
        if (sprite && !sprite->texture_) sprite->texture_ = Texture;
    }
}

} // namespace Engine
