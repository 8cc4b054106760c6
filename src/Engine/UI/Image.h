#pragma once

#include "Engine/UI/Graphic.h"

namespace Engine {
class Sprite;
class Texture;
} // namespace Engine

namespace Engine::UI {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Horizontal fills start on the left or right, vertical ones at the bottom or top, radial ones at the bottom, left,
/// top or right.
enum class FillOrigin { Left, Right, Bottom, Top };

/// A sprite stretched, sliced by its borders or partly filled over the rectangle; a plain colour without a sprite.
class Image : public Graphic {
public:
    Ref<Sprite> SpriteImage;
    ImageType Type = ImageType::Simple;
    FillMethod Fill = FillMethod::Horizontal;
    FillOrigin Origin = FillOrigin::Left;
    bool Clockwise = true;
    bool PreserveAspect = false;

    float FillAmount() const { return fillAmount_; }
    /// Kept between 0 and 1.
    void SetFillAmount(float amount);

    /// Whether the fill covers a point given as a fraction of the rectangle (0..1 each way).
    bool IsFilledAt(Vec2 fraction) const;

private:
    void SubmitShapes(DrawList& list) const override;
    /// The rectangle drawn: the whole one, or the sprite's shape inside it.
    Engine::Rect DrawnRect() const;
    void SubmitSliced(DrawList& list, Engine::Rect local) const;
    void SubmitRadial(DrawList& list, Engine::Rect local, Engine::Rect uv) const;

    float fillAmount_ = 1;
};

/// A texture drawn as it is, with its alpha, over the rectangle.
class RawImage : public Graphic {
public:
    Ref<Texture> Picture;
    /// The part of the texture shown, in fractions.
    Engine::Rect UvRect{0, 0, 1, 1};

private:
    void SubmitShapes(DrawList& list) const override;
};

/// Clips the drawing and the rays of everything below it to its rectangle. Items scrolled out of a strip stay in the
/// tree, but neither show nor take the pointer.
class RectMask : public Component {
public:
    /// The clip rectangle in screen pixels; none without a canvas.
    std::optional<Engine::Rect> ScreenRect() const;
    /// The screen rectangle that the masks above an object leave, if any clips it.
    static std::optional<Engine::Rect> ClipFor(const SceneObject& object);
    /// The same in the world, for drawing.
    static std::optional<Engine::Rect> WorldClipFor(const SceneObject& object);
};

} // namespace Engine::UI
