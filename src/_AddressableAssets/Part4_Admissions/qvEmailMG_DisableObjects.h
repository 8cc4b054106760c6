#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <vector>

namespace VX {
class ButtonBase;
}

namespace QV1 {

/// While its mail window is shown, the screen behind it takes no taps: its buttons are disabled and its objects
/// hidden, and both come back, last first, when the window goes.
class qvEmailMG_DisableObjects : public Component {
public:
    std::vector<Ref<VX::ButtonBase>> ButtonsToDisable;
    std::vector<Ref<SceneObject>> ObjectsToDisable;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Closes a mail error window.
class qvEmailMG_ErrorClickBtn : public VX::ButtonHandler {
public:
    Ref<SceneObject> WindowObject;

    void OnButtonClick() override;
};

} // namespace QV1
