/*
 * Keeps a number between two ends and shows it by moving the anchors of a fill and a handle.
 * Pointer presses, drags and arrow moves are turned into a value and go through Set, which limits
 * it, stores it, places the parts and then raises the event. Placing and pointing both work in
 * fractions of the track, and both flip the fraction for the reversed directions, so the handle
 * lands under the pointer.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Scenes/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

ENGINE_TYPE(Engine::UI::Slider, Engine::UI::Selectable, FillRect, HandleRect, Direction, MinValue, MaxValue,
            WholeNumbers, OnValueChanged, value_);
ENGINE_ENUM(Engine::UI::SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

namespace Engine::UI {

void Slider::OnCreate() {
    // Assigned directly rather than through Set, so creation raises no event and the parts are
    // placed even when the value needs no limiting.
    value_ = Limit(value_);
    PlaceParts();
}

float Slider::Limit(float value) const {
    // The ends may be given in either order: std::clamp needs low not above high, while
    // NormalizedValue keeps the order as given.
    const float low = std::min(MinValue, MaxValue);
    const float high = std::max(MinValue, MaxValue);
    const float kept = std::clamp(value, low, high);
    return WholeNumbers ? std::round(kept) : kept;
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    const float limited = Limit(value);
    // The comparison uses the limited value, so dragging on past an end, or within one whole
    // number, raises nothing.
    if (limited == value_) return;
    value_ = limited;
    PlaceParts();
    if (notify) OnValueChanged.Raise(value_);
}

float Slider::NormalizedValue() const { return InverseLerp(MinValue, MaxValue, value_); }

void Slider::SetNormalizedValue(float fraction) { SetValue(std::lerp(MinValue, MaxValue, Clamp01(fraction))); }

bool Slider::IsHorizontal() const {
    return Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft;
}

bool Slider::IsReversed() const {
    return Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
}

void Slider::PlaceParts() const {
    const int axis = IsHorizontal() ? 0 : 1;
    const float fraction = NormalizedValue();
    if (const Ref<RectTransform> fill = FillRect) {
        Vec2 min(0), max(1);
        // At a fraction of 0.25 the fill spans 0 to 0.25 along the axis, or 0.75 to 1 when
        // reversed; across the axis it keeps the full 0 to 1.
        if (IsReversed()) {
            min[axis] = 1 - fraction;
        } else {
            max[axis] = fraction;
        }
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    if (const Ref<RectTransform> handle = HandleRect) {
        Vec2 min(0), max(1);
        min[axis] = max[axis] = IsReversed() ? 1 - fraction : fraction;
        handle->SetAnchorMin(min);
        handle->SetAnchorMax(max);
    }
}

void Slider::SetFromPointer(Vec2 screenPoint) {
    // The track is the parent of the handle, or of the fill, or the slider itself.
    Ref<RectTransform> track = Owner().GetComponent<RectTransform>();
    const Ref<RectTransform> part = HandleRect ? HandleRect : FillRect;
    if (part && part->Owner().Parent()) track = part->Owner().Parent()->GetComponent<RectTransform>();
    const Ref<Canvas> canvas = Owner().GetComponentInParents<Canvas>(Inactive::Include);
    if (!track || !canvas) return;
    const Vec3 world = canvas->RootCanvas()->ScreenToWorld(screenPoint);
    const Vec2 local(track->Owner().InverseTransformPoint(world));
    const Rect rect = track->LocalRect();
    const int axis = IsHorizontal() ? 0 : 1;
    // On a track from -100 to 100, a local 50 gives 0.75, or 0.25 once reversed. Points beyond the
    // track are held to its ends by SetNormalizedValue.
    const float fraction = InverseLerp(rect.Min()[axis], rect.Max()[axis], local[axis]);
    SetNormalizedValue(IsReversed() ? 1 - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (event.button == PointerButton::Left && IsInteractableNow()) SetFromPointer(event.position);
}

void Slider::OnBeginDrag(PointerEventData& event) {
    if (IsInteractableNow()) SetFromPointer(event.position);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractableNow()) SetFromPointer(event.position);
}

void Slider::OnMove(AxisEventData& event) {
    const bool along = IsHorizontal()
                           ? (event.direction == MoveDirection::Left || event.direction == MoveDirection::Right)
                           : (event.direction == MoveDirection::Up || event.direction == MoveDirection::Down);
    // A move across the track is left to the base class.
    if (!along || !IsInteractableNow()) {
        Selectable::OnMove(event);
        return;
    }
    const bool increase = event.direction == MoveDirection::Right || event.direction == MoveDirection::Up;
    // Whole numbers need a full step: on a range of 0 to 3 a tenth is 0.3, and 1.3 would round
    // back to 1.
    const float step = WholeNumbers ? 1 : (MaxValue - MinValue) * 0.1f;
    SetValue(value_ + ((increase != IsReversed()) ? step : -step));
    // Marked used even when the value already stands at its end.
    event.used = true;
}

} // namespace Engine::UI
