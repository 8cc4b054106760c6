#pragma once

#include "Engine/Graphics/Renderer.h"

#include <optional>

namespace Engine::UI {

class Canvas;
class RectTransform;

/// A widget that draws inside its RectTransform and can be hit by the pointer. It is a renderer like any sprite, so
/// widgets and sprites share one draw order; its Color() is its colour.
class Graphic : public Renderer {
public:
    /// Whether the pointer's rays stop here.
    bool RaycastTarget = true;

    /// Set by a selectable's colour transition; multiplies the colour.
    Rgba Tint() const { return tint_; }
    void SetTint(Rgba tint) { tint_ = tint; }

    Ref<RectTransform> RectTransformOf() const;
    Ref<Canvas> GetCanvas() const;

    /// Whether a ray at that screen point hits this graphic: inside its rectangle and every clip mask above it, not
    /// refused by a ray filter or a canvas group.
    bool IsHitAt(Vec2 screenPoint) const;
    /// The screen point in this graphic's own space (pivot at the origin); none without a canvas.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;

    /// Every enabled graphic below the top canvases, in the order in which they are drawn: first those the cameras
    /// draw, by the renderers' sort key, then canvas by canvas and in tree order within one; then the overlay canvases
    /// by their sort order, each by the sort key within.
    static std::vector<Ref<Graphic>> InDrawOrder();
    /// The same into `graphics`, keeping its capacity.
    static void InDrawOrder(std::vector<Ref<Graphic>>& graphics);

    Bounds WorldBounds() const override;
    /// Adds the shapes inside the clip masks above, in the tint and the canvas groups' alpha.
    void Submit(DrawList& list) const final;

protected:
    /// Takes its top canvas's sort order as its sorting order, unless it has one of its own.
    void OnEnable() override;
    /// Adds the graphic's own shapes.
    virtual void SubmitShapes(DrawList& list) const = 0;
    /// The vertex colour: tint and canvas groups' alpha. The renderer's colour multiplies it when drawn.
    Rgba VertexColour() const;
    /// A quad over a rectangle of the object's own space, with its part of the texture.
    void AddLocalQuad(DrawList& list, Ref<Texture> texture, Rect local, Rect uv) const;
    Vec2 ToWorld(Vec2 local) const;

private:
    Rgba tint_;
};

} // namespace Engine::UI
