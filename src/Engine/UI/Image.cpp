#include "Engine/UI/Image.h"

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
    case FillMethod::Horizontal: return Origin == FillOrigin::Right ? fraction.x >= 1 - amount : fraction.x <= amount;
    case FillMethod::Vertical: return Origin == FillOrigin::Top ? fraction.y >= 1 - amount : fraction.y <= amount;
    case FillMethod::Radial360: break;
    }
    const Vec2 offset = fraction - Vec2(0.5f);
    const float angle = std::atan2(offset.y, offset.x) * 180 / std::numbers::pi_v<float>;
    const float swept = WrapAngle(Clockwise ? StartAngle(Origin) - angle : angle - StartAngle(Origin));
    return swept <= amount * 360;
}

std::optional<Rect> RectMask::ScreenRect() const {
    const Ref<RectTransform> rect = Owner().GetComponent<RectTransform>();
    const Ref<Canvas> canvas = Owner().GetComponentInParents<Canvas>(Inactive::Include);
    if (!rect || !canvas) return std::nullopt;
    const Ref<Canvas> root = canvas->RootCanvas();
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : rect->WorldCorners()) {
        const Vec2 screen = root->WorldToScreen(corner);
        min = glm::min(min, screen);
        max = glm::max(max, screen);
    }
    return Rect::FromCorners(min, max);
}

std::optional<Rect> RectMask::ClipFor(const SceneObject& object) {
    std::optional<Rect> clip;
    for (Ref<SceneObject> at = object.Parent(); at; at = at->Parent()) {
        const Ref<RectMask> mask = at->GetComponent<RectMask>();
        if (!mask || !mask->IsEnabled()) continue;
        const std::optional<Rect> rect = mask->ScreenRect();
        if (rect) clip = clip ? clip->Intersection(*rect) : *rect;
    }
    return clip;
}

} // namespace Engine::UI
