#pragma once

#include "Engine/Core/MethodCall.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A handle that slides along a track: its size is the visible share, its value the position from 0 to 1.
class Scrollbar : public Selectable, public DragHandler {
public:
    Ref<RectTransform> HandleRect;
    ScrollbarDirection Direction = ScrollbarDirection::LeftToRight;
    /// Raised with the new value only when it changes.
    AuthoredEvent<float> OnValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The handle's share of the track, 0 to 1.
    float HandleSize() const { return size_; }
    void SetHandleSize(float size);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnMove(AxisEventData& event) override;

private:
    void OnCreate() override;
    void Set(float value, bool notify);
    void PlaceHandle() const;
    bool IsVertical() const;
    bool IsReversed() const;

    float value_ = 0;
    float size_ = 0.2f;
    /// Where in the handle the drag took it, as a fraction along the track.
    float grabOffset_ = 0;
};

} // namespace Engine::UI
