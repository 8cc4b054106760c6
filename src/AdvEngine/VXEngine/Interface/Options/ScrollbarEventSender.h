#pragma once

#include "AdvEngine/Game.h"
#include "Engine/Core/MethodCall.h"

namespace Engine::UI {
class Scrollbar;
}

namespace VX {

/// Raises its event when its scrollbar comes within a distance of a target value.
class ScrollbarEventSender : public Component {
public:
    Ref<UI::Scrollbar> ScrollBar;
    float TargetValue = 1;
    float TargetValueDelta = 0.05f;
    AuthoredEvent<> OnValueEvent;

    void ValueChanged(float value);
    /// Stops following the scrollbar.
    void Destroy();

private:
    void OnCreate() override;
    void OnEnable() override;

    float mCurrentValue = 0;
};

} // namespace VX
