#pragma once

#include "Engine/Graphics/Texture.h"

namespace Engine {

/// A rectangle of a texture, as drawn by a sprite renderer: its size in world units is its size in texels divided by
/// PixelsPerUnit, placed so that the pivot lies on the renderer's position.
///
/// A picture file of content is also a sprite of itself: "Sprite": "Art/Key" gives the whole of Art/Key.png at one
/// texel per world unit with a centred pivot. A sheet names many sprites of one texture (see SpriteSheet).
class Sprite : public Asset {
public:
    /// The whole picture, pivot centred, one texel per world unit.
    static Ref<Sprite> LoadResource(const std::string& name);
    static Ref<Sprite> FallbackResource();
    /// `rect` in texels from the bottom left; `pivot` from 0 to 1 across it.
    static Ref<Sprite> Create(Ref<Engine::Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                              float pixelsPerUnit = 100, std::string name = {});

    Ref<Engine::Texture> Texture() const { return texture_; }
    /// In texels; the whole texture when none was given.
    Rect TextureRect() const;
    Vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    /// Texels kept unstretched when sliced: left, bottom, right, top.
    Vec4 Border() const { return border_; }
    void SetBorder(Vec4 border) { border_ = border; }

    /// In world units, before the renderer's scale.
    Vec2 Size() const;
    /// Around the pivot, in the renderer's own space.
    Rect LocalRect() const;
    /// In texture coordinates, 0 to 1.
    Rect Uv() const;

private:
    Ref<Engine::Texture> texture_;
    Rect rect_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 1;
    Vec4 border_{0};

    friend class SpriteSheet;
};

/// Named sprites of one texture, as content writes them:
/// {"$type": "SpriteSheet", "Texture": "Art/Props", "Sprites": [{"$name": "Key", "Rect": [0, 0, 64, 32]}]}.
/// Each sprite is also "Sheet#Key" to content; a sprite without a texture takes the sheet's.
class SpriteSheet : public Asset {
public:
    Ref<Engine::Texture> Texture;
    std::vector<Ref<Sprite>> Sprites;

    /// None when there is no sprite of that name.
    Ref<Sprite> Find(std::string_view name) const;

protected:
    void OnLoaded() override;
};

} // namespace Engine
