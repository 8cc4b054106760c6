/*
 * Shows a value and a size as a handle placed by its anchors, and turns presses, drags and
 * direction input into new values. Set clamps the value, places the handle and raises the event if
 * asked. Positions along the track are fractions from its left or lower end, and the reversed
 * directions are mirrored when converting to and from the value.
 */
#include "Engine/UI/Scrollbar.h"

#include "Engine/Scenes/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

ENGINE_TYPE(Engine::UI::Scrollbar, Engine::UI::Selectable, HandleRect, Direction, OnValueChanged, value_, size_);
ENGINE_ENUM(Engine::UI::ScrollbarDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

namespace Engine::UI {

void Scrollbar::OnCreate() {
    // The stored fields have not passed through the setters, so they are clamped here before their
    // first use.
    value_ = Clamp01(value_);
    size_ = Clamp01(size_);
    PlaceHandle();
}

void Scrollbar::SetValue(float value) { Set(value, true); }

void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::Set(float value, bool notify) {
    const float kept = Clamp01(value);
    // An unchanged value raises nothing, which also ends a chain of listeners that set the bar
    // again.
    if (kept == value_) return;
    value_ = kept;
    PlaceHandle();
    if (notify) OnValueChanged.Raise(value_);
}

void Scrollbar::SetHandleSize(float size) {
    size_ = Clamp01(size);
    PlaceHandle();
}

bool Scrollbar::IsVertical() const {
    return Direction == ScrollbarDirection::BottomToTop || Direction == ScrollbarDirection::TopToBottom;
}

bool Scrollbar::IsReversed() const {
    return Direction == ScrollbarDirection::RightToLeft || Direction == ScrollbarDirection::TopToBottom;
}

void Scrollbar::PlaceHandle() const {
    const Ref<RectTransform> handle = HandleRect;
    if (!handle) return;
    const int axis = IsVertical() ? 1 : 0;
    // The handle's low end travels over what the handle leaves free. With size 0.2 and value 0.5
    // it spans 0.4 to 0.6; a reversed bar at value 0 starts at 0.8. Across the bar the anchors
    // stay at 0 and 1.
    const float start = (IsReversed() ? 1 - value_ : value_) * (1 - size_);
    Vec2 min(0), max(1);
    min[axis] = start;
    max[axis] = start + size_;
    handle->SetAnchorMin(min);
    handle->SetAnchorMax(max);
}

namespace {

/// Where the pointer is along the track, as a fraction.
std::optional<float> TrackFraction(const Scrollbar& bar, Vec2 screenPoint, int axis) {
    const Ref<RectTransform> handle = bar.HandleRect;
    Ref<RectTransform> track = bar.Owner().GetComponent<RectTransform>();
    // The handle's anchors are fractions of its parent, so the pointer has to be measured on that
    // same rectangle.
    if (handle && handle->Owner().Parent()) track = handle->Owner().Parent()->GetComponent<RectTransform>();
    const Ref<Canvas> canvas = bar.Owner().GetComponentInParents<Canvas>(Inactive::Include);
    if (!track || !canvas) return std::nullopt;
    const Vec2 local(track->Owner().InverseTransformPoint(canvas->RootCanvas()->ScreenToWorld(screenPoint)));
    const Rect rect = track->LocalRect();
    return InverseLerp(rect.Min()[axis], rect.Max()[axis], local[axis]);
}

} // namespace

void Scrollbar::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (event.button != PointerButton::Left || !IsInteractableNow()) return;
    const std::optional<float> at = TrackFraction(*this, event.position, IsVertical() ? 1 : 0);
    if (!at) return;
    // The same formula as in PlaceHandle, so the press is compared with the handle as it is shown.
    const float start = (IsReversed() ? 1 - value_ : value_) * (1 - size_);
    // A press on the handle grabs it where it is; one on the track brings the handle's middle there.
    grabOffset_ = *at >= start && *at <= start + size_ ? *at - start : size_ / 2;
    // With the handle at 0.4 to 0.6, a press at 0.45 keeps an offset of 0.05 and leaves the value
    // at 0.5. A press at 0.9 takes 0.1 and gives (0.9 - 0.1) / 0.8 = 1.
    OnDrag(event);
}

void Scrollbar::OnDrag(PointerEventData& event) {
    // A full handle has no room to travel, and the division by 1 - size_ below would be by zero.
    if (!IsInteractableNow() || size_ >= 1) return;
    const std::optional<float> at = TrackFraction(*this, event.position, IsVertical() ? 1 : 0);
    if (!at) return;
    const float start = (*at - grabOffset_) / (1 - size_);
    SetValue(IsReversed() ? 1 - start : start);
}

void Scrollbar::OnMove(AxisEventData& event) {
    const bool along = IsVertical()
                           ? (event.direction == MoveDirection::Up || event.direction == MoveDirection::Down)
                           : (event.direction == MoveDirection::Left || event.direction == MoveDirection::Right);
    // Input across the bar, or on a bar that cannot be used, moves the selection instead.
    if (!along || !IsInteractableNow()) {
        Selectable::OnMove(event);
        return;
    }
    const bool increase = event.direction == MoveDirection::Right || event.direction == MoveDirection::Up;
    // On a reversed bar Right or Up lowers the value, so the handle still moves the way that was
    // pressed. The event counts as used even at an end, so the selection does not jump away there.
    SetValue(value_ + ((increase != IsReversed()) ? 0.1f : -0.1f));
    event.used = true;
}

} // namespace Engine::UI
