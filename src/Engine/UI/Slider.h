#pragma once

#include "Engine/Core/MethodCall.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between two ends, set by dragging its handle or by the arrow keys.
class Slider : public Selectable, public DragHandler, public BeginDragHandler {
public:
    /// Stretched from the start to the value, when set.
    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;
    SliderDirection Direction = SliderDirection::LeftToRight;
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;
    /// Raised with the new value only when it really changes.
    AuthoredEvent<float> OnValueChanged;

    float Value() const { return value_; }
    /// Kept between the ends, and rounded with WholeNumbers.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnMove(AxisEventData& event) override;

private:
    void OnCreate() override;
    void Set(float value, bool notify);
    float Limit(float value) const;
    void SetFromPointer(Vec2 screenPoint);
    void PlaceParts() const;
    bool IsHorizontal() const;
    bool IsReversed() const;

    float value_ = 0;
};

} // namespace Engine::UI
