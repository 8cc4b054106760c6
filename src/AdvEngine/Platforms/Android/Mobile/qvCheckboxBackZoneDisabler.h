#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace VX {

/// The option that keeps the scenes' own back zones in place of the Back button; shared by all profiles.
class qvCheckboxBackZoneDisabler : public ButtonHandler {
public:
    static constexpr const char* BACKZONEDISABLER_VAR = "backzonedisabler_check";
    static inline StaticEvent<bool> onStateChange;

    /// The stored option; false when it was never set.
    static bool ReadStartVarState();
    void SetOn(bool on);
    void OnToggleStateChange(bool isOn) override { SetOn(isOn); }
    bool State() const { return mCheckBoxState; }

protected:
    void OnCreate() override;

private:
    bool mCheckBoxState = false;
};

} // namespace VX
