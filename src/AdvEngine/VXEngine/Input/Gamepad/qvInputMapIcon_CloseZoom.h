#pragma once

#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonIcon.h"

namespace VX {

/// The icon of a zoom's close button, at the lower right corner of the button tagged "ButtonCloseZoom".
class qvInputMapIcon_CloseZoom : public GamepadButtonIcon {
public:
    static constexpr const char* CloseZoomTag = "ButtonCloseZoom";

    Ref<GamepadButtonIcon> Create(Ref<GamepadButtonBase> button, const std::string& buttonName, bool hold) override;
    using GamepadButtonIcon::Create;
};

} // namespace VX
