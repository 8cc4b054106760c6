#pragma once

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Sprite.h"

namespace Engine {

enum class SpriteDrawMode {
    /// The sprite at its own size, times the object's scale.
    Simple,
    /// Stretched to DrawSize, the sprite's border kept unstretched.
    Sliced,
    /// Repeated at its own size across DrawSize from the lower left, the last row and column cut off.
    Tiled,
};

/// Draws a sprite at its object's pose.
class SpriteRenderer : public Renderer {
public:
    Ref<Engine::Sprite> Sprite() const { return sprite_; }
    void SetSprite(Ref<Engine::Sprite> sprite) { sprite_ = sprite; }
    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    /// In world units, for sliced and tiled drawing; the sprite's size for simple drawing.
    Vec2 DrawSize() const;
    void SetDrawSize(Vec2 size) { drawSize_ = size; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    /// In the object's own space.
    Rect LocalRect() const;
    void SubmitTiles(DrawList& list, Rect local) const;

    Ref<Engine::Sprite> sprite_;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vec2 drawSize_{0};
    bool flipX_ = false;
    bool flipY_ = false;
};

/// Hides or shows the renderers that interact with masks, where its sprite's texels are more opaque than the cutoff.
/// It acts on every camera that sees its layer, and with CustomRange only on renderers drawn after the back of the
/// range and no later than its front, by sorting layer and then order.
class SpriteMask : public Component {
public:
    Ref<Engine::Sprite> Sprite;
    float AlphaCutoff = 0.2f;
    bool CustomRange = false;
    std::string FrontLayer = "Default";
    int FrontOrder = 0;
    std::string BackLayer = "Default";
    int BackOrder = 0;

    /// Whether it acts on a renderer of this sort key.
    bool Affects(const Renderer::SortKey& key) const;

    /// Adds the mask's shape, for the picture module.
    void Submit(DrawList& list) const;
    static std::vector<Ref<SpriteMask>> AllEnabled();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
