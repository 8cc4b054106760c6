#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Shows the mouse variant of an object or its gamepad variant, whichever input is in use.
class GamepadObjectActivator : public Component {
public:
    Ref<SceneObject> MouseObject;
    Ref<SceneObject> GamepadObject;

    void SetState();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnGamepadActivate(bool active);
};

} // namespace VX
