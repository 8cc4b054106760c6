#pragma once

#include "Engine/Core/Rgba.h"
#include "Engine/Scenes/Component.h"

namespace Engine::UI {

class Canvas;
class RectTransform;

/// A widget that draws inside its RectTransform and can be hit by the pointer.
class Graphic : public Component {
public:
    Rgba Colour;
    /// Whether the pointer's rays stop here.
    bool RaycastTarget = true;

    Rgba GetColour() const { return Colour; }
    void SetColour(Rgba colour) { Colour = colour; }
    /// Set by a selectable's colour transition; multiplies the colour.
    Rgba Tint() const { return tint_; }
    void SetTint(Rgba tint) { tint_ = tint; }

    Ref<RectTransform> RectTransformOf() const;
    Ref<Canvas> GetCanvas() const;

    /// Whether a ray at that screen point hits this graphic: inside its rectangle and every clip mask above it, not
    /// refused by a ray filter or a canvas group.
    bool IsHitAt(Vec2 screenPoint) const;
    /// The screen point in this graphic's own space (pivot at the origin); none when the canvas cannot say.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;

    /// Every enabled graphic in the loaded scenes, in draw order.
    static std::vector<Ref<Graphic>> InDrawOrder();

private:
    Rgba tint_;
};

} // namespace Engine::UI
