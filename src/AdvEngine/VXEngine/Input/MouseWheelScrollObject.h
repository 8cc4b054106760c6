#pragma once

#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

namespace VX {

/// A gesture object that takes the mouse wheel. The gesture manager gives each wheel step to the highest-priority
/// wheel object, wherever the pointer is.
class MouseWheelScrollObject : public GestureObjectBase {
public:
    using MouseWheelScrollHandler = Callback<Ref<MouseWheelScrollObject>, float>;

    /// With the wheel's delta.
    static inline StaticEvent<Ref<MouseWheelScrollObject>, float> OnScrollBroadcast;
    Event<Ref<MouseWheelScrollObject>, float> OnScroll;

    void MouseWheelScroll(float delta);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace VX
