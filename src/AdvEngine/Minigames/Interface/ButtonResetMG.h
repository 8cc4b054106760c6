#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Minigames {

/// Starts every running minigame of the current level over; usable only while gameplay is free.
class ButtonResetMG : public ButtonHandler {
public:
    void OnButtonClick() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLockGameplay(bool locked);
};

} // namespace Minigames
