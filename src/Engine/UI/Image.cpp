/*
 * Builds the quads and triangles of images and works out the rectangles that masks leave. An image
 * first fits its rectangle to the sprite, then takes one path: nine slices, one whole quad, a fan
 * of triangles for a radial fill, or a shortened quad for a straight one. Positions go to the
 * world and take their colour through the helpers of the base class. Masks are intersected going
 * up the tree, in screen pixels for hit tests and in world units for drawing.
 */
#include "Engine/UI/Image.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

#include <numbers>

ENGINE_TYPE(Engine::UI::Image, Engine::UI::Graphic, SpriteImage, Type, Fill, Origin, Clockwise, PreserveAspect,
            fillAmount_);
ENGINE_TYPE(Engine::UI::RawImage, Engine::UI::Graphic, Picture, UvRect);
ENGINE_TYPE(Engine::UI::RectMask, Engine::Component);
ENGINE_ENUM(Engine::UI::ImageType, Simple, Sliced, Filled);
ENGINE_ENUM(Engine::UI::FillMethod, Horizontal, Vertical, Radial360);
ENGINE_ENUM(Engine::UI::FillOrigin, Left, Right, Bottom, Top);

namespace Engine::UI {

void Image::SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

namespace {

/// Degrees of the direction that a radial fill starts from, counter-clockwise from the right.
float StartAngle(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Right: return 0;
    case FillOrigin::Top: return 90;
    case FillOrigin::Left: return 180;
    // The bottom falls out of the switch to the 270 degrees below it.
    case FillOrigin::Bottom: break;
    }
    return 270;
}

} // namespace

bool Image::IsFilledAt(Vec2 fraction) const {
    if (Type != ImageType::Filled) return true;
    const float amount = fillAmount_;
    if (amount <= 0) return false;
    if (amount >= 1) return true;
    switch (Fill) {
    // With 0.3 filled from the right, x is covered from 0.7 up; from the left it is covered up to
    // 0.3.
    case FillMethod::Horizontal: return Origin == FillOrigin::Right ? fraction.x >= 1 - amount : fraction.x <= amount;
    case FillMethod::Vertical: return Origin == FillOrigin::Top ? fraction.y >= 1 - amount : fraction.y <= amount;
    case FillMethod::Radial360: break;
    }
    // The angle is measured in fractions of the rectangle, not in its real proportions, so the
    // corners lie at 45 degrees and its odd multiples whatever the shape. SubmitRadial works in
    // the same space.
    const Vec2 offset = fraction - Vec2(0.5f);
    const float angle = std::atan2(offset.y, offset.x) * 180 / std::numbers::pi_v<float>;
    // The degrees turned from the start, in the direction of the fill. Clockwise from the top, a
    // point straight to the right gives 90 - 0 = 90, so it is covered once the amount reaches
    // 0.25.
    const float swept = WrapAngle(Clockwise ? StartAngle(Origin) - angle : angle - StartAngle(Origin));
    return swept <= amount * 360;
}

Rect Image::DrawnRect() const {
    const Rect local = RectTransformOf()->LocalRect();
    const Ref<Sprite> sprite = SpriteImage;
    // Both heights are divisors below, so a flat sprite or rectangle keeps the whole rectangle.
    if (!PreserveAspect || !sprite || sprite->TextureRect().height <= 0 || local.height <= 0) return local;
    const float aspect = sprite->TextureRect().width / sprite->TextureRect().height;
    // The side that runs out first sets the size. A sprite of 200 by 100 has aspect 2: in 300 by
    // 100 it is drawn 200 by 100, in 100 by 100 it is drawn 100 by 50, centred both times.
    const Vec2 size = local.width / local.height > aspect ? Vec2(local.height * aspect, local.height)
                                                          : Vec2(local.width, local.width / aspect);
    return Rect::FromCenter(local.Center(), size);
}

void Image::SubmitShapes(DrawList& list) const {
    const Ref<Sprite> sprite = SpriteImage;
    const Ref<Texture> texture = sprite ? sprite->Texture() : nullptr;
    const Rect uv = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
    const Rect local = DrawnRect();
    // A sliced image without a sprite or without borders goes on to the single quad below.
    if (Type == ImageType::Sliced && sprite && sprite->Border() != Vec4(0)) {
        SubmitSliced(list, local);
        return;
    }
    // A full fill needs no cutting, so even a radial one is drawn as a plain quad.
    if (Type != ImageType::Filled || fillAmount_ >= 1) {
        AddLocalQuad(list, texture, local, uv);
        return;
    }
    if (fillAmount_ <= 0) return;
    if (Fill == FillMethod::Radial360) {
        SubmitRadial(list, local, uv);
        return;
    }
    // A straight fill cuts the rectangle and its texture alike.
    const int axis = Fill == FillMethod::Horizontal ? 0 : 1;
    const bool fromEnd = Origin == FillOrigin::Right || Origin == FillOrigin::Top;
    Rect cut = local;
    Rect cutUv = uv;
    // The pointers are indexed by axis, 0 across and 1 up, so that one piece of code cuts either
    // way.
    float* size[] = {&cut.width, &cut.height};
    float* start[] = {&cut.x, &cut.y};
    float* uvSize[] = {&cutUv.width, &cutUv.height};
    float* uvStart[] = {&cutUv.x, &cutUv.y};
    // The start moves while the size is still the full one. At 0.25 from the right, a rectangle
    // 200 wide starts 150 further along and is then cut to 50. The texture part moves by the same
    // share, so the picture is uncovered, not squashed.
    if (fromEnd) {
        *start[axis] += *size[axis] * (1 - fillAmount_);
        *uvStart[axis] += *uvSize[axis] * (1 - fillAmount_);
    }
    *size[axis] *= fillAmount_;
    *uvSize[axis] *= fillAmount_;
    AddLocalQuad(list, texture, cut, cutUv);
}

void Image::SubmitSliced(DrawList& list, Rect local) const {
    const Ref<Sprite> sprite = SpriteImage;
    const Rect uv = sprite->Uv();
    const Rect texels = sprite->TextureRect();
    // Borders keep their size in texels, one canvas unit each, and shrink together when the rectangle is smaller.
    const Vec4 border = sprite->Border();
    // The border holds left, bottom, right and top as x, y, z and w. Borders of 20 and 20 in a
    // width of 30 give 30 / 40 = 0.75, so each is drawn 15 wide and no middle is left. Without
    // borders on an axis the factor is 1, which avoids dividing by zero.
    const float squeezeX = std::min(1.0f, border.x + border.z > 0 ? local.width / (border.x + border.z) : 1);
    const float squeezeY = std::min(1.0f, border.y + border.w > 0 ? local.height / (border.y + border.w) : 1);
    const float xs[] = {local.x, local.x + border.x * squeezeX, local.x + local.width - border.z * squeezeX,
                        local.x + local.width};
    const float ys[] = {local.y, local.y + border.y * squeezeY, local.y + local.height - border.w * squeezeY,
                        local.y + local.height};
    // Texture cuts use the full border, not the squeezed one, so a squeezed border still shows all
    // its texels. A left border of 16 in a sprite 64 texels wide ends a quarter of the way into
    // the sprite's part of the texture.
    const float us[] = {uv.x, uv.x + uv.width * border.x / texels.width,
                        uv.x + uv.width * (1 - border.z / texels.width), uv.x + uv.width};
    const float vs[] = {uv.y, uv.y + uv.height * border.y / texels.height,
                        uv.y + uv.height * (1 - border.w / texels.height), uv.y + uv.height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Cells without area are left out: a side without a border, or the middle when the
            // borders take up all the room.
            if (xs[column] >= xs[column + 1] || ys[row] >= ys[row + 1]) continue;
            AddLocalQuad(list, sprite->Texture(),
                         Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                         Rect::FromCorners({us[column], vs[row]}, {us[column + 1], vs[row + 1]}));
        }
    }
}

void Image::SubmitRadial(DrawList& list, Rect local, Rect uv) const {
    const float sweep = fillAmount_ * 360;
    const float turn = Clockwise ? -1 : 1;
    const float start = StartAngle(Origin);
    // The edge is walked from the start angle, through every corner that the sweep passes, to its end.
    std::vector<float> steps{0, sweep};
    // Without a point at each corner passed, a triangle would cut straight across it.
    for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Degrees from the start to the corner, along the fill. Clockwise from the bottom, the
        // corner at 225 gives -(225 - 270) = 45. At an amount of 0.25 the sweep is 90, so the
        // steps are 0, 45 and 90 and make two triangles.
        const float along = WrapAngle(turn * (corner - start));
        if (along > 0 && along < sweep) steps.push_back(along);
    }
    std::ranges::sort(steps);
    const auto edgePoint = [&](float along) {
        const float radians = (start + turn * along) * std::numbers::pi_v<float> / 180;
        const Vec2 direction(std::cos(radians), std::sin(radians));
        // Scales the direction until its longer component is 0.5, which puts the point on the edge
        // of the unit square. At 45 degrees both components are about 0.707, so the point is the
        // corner (1, 1).
        return Vec2(0.5f) + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const Rgba colour = VertexColour();
    // The same fraction picks the place and the texel, so the picture stays still while the fill
    // grows over it.
    const auto vertex = [&](Vec2 fraction) {
        return Vertex{ToWorld(local.Min() + fraction * local.Size()), uv.Min() + fraction * uv.Size(), colour};
    };
    std::vector<Vertex> triangles;
    // Each pair of neighbouring steps makes one triangle with the centre.
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        triangles.push_back(vertex(Vec2(0.5f)));
        triangles.push_back(vertex(edgePoint(steps[i])));
        triangles.push_back(vertex(edgePoint(steps[i + 1])));
    }
    const Ref<Sprite> sprite = SpriteImage;
    list.AddTriangles(sprite ? sprite->Texture() : nullptr, triangles);
}

void RawImage::SubmitShapes(DrawList& list) const {
    AddLocalQuad(list, Picture, RectTransformOf()->LocalRect(), UvRect);
}

std::optional<Rect> RectMask::ScreenRect() const {
    const Ref<RectTransform> rect = Owner().GetComponent<RectTransform>();
    const Ref<Canvas> canvas = Owner().GetComponentInParents<Canvas>(Inactive::Include);
    if (!rect || !canvas) return std::nullopt;
    const Ref<Canvas> root = canvas->RootCanvas();
    // The limits start inside out, so that the first corner sets both.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : rect->WorldCorners()) {
        const Vec2 screen = root->WorldToScreen(corner);
        min = glm::min(min, screen);
        max = glm::max(max, screen);
    }
    // The result is an upright box around the corners, so a turned mask clips to its bounding box.
    return Rect::FromCorners(min, max);
}

// The walk starts at the parent, so a mask does not clip the object it sits on.
std::optional<Rect> RectMask::ClipFor(const SceneObject& object) {
    std::optional<Rect> clip;
    for (Ref<SceneObject> at = object.Parent(); at; at = at->Parent()) {
        const Ref<RectMask> mask = at->GetComponent<RectMask>();
        if (!mask || !mask->IsEnabled()) continue;
        const std::optional<Rect> rect = mask->ScreenRect();
        // A mask that has no screen rectangle is passed over. The first rectangle found is taken
        // whole and each later one can only narrow it.
        if (rect) clip = clip ? clip->Intersection(*rect) : *rect;
    }
    return clip;
}

// Works from the world corners and needs no canvas, unlike ClipFor; it also starts at the parent
// and boxes turned masks upright.
std::optional<Rect> RectMask::WorldClipFor(const SceneObject& object) {
    std::optional<Rect> clip;
    for (Ref<SceneObject> at = object.Parent(); at; at = at->Parent()) {
        const Ref<RectMask> mask = at->GetComponent<RectMask>();
        const Ref<RectTransform> rect = at->GetComponent<RectTransform>();
        if (!mask || !mask->IsEnabled() || !rect) continue;
        Bounds box{rect->WorldCorners()[0], rect->WorldCorners()[0]};
        for (const Vec3& corner : rect->WorldCorners()) box.Include(corner);
        clip = clip ? clip->Intersection(box.Flat()) : box.Flat();
    }
    return clip;
}

} // namespace Engine::UI
