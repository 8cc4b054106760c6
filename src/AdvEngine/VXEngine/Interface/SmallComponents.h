#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

#include <vector>

// Single-purpose components of interface and scene objects.

namespace VX {

/// Keeps one toggle of its group on from the start.
class SetToggleGroupAllowSwitchOn : public Component {
private:
    void OnFirstFrame() override;
};

/// Destroys its object when asked, from an animation event or a control.
class ObjectDestroyer : public Component {
public:
    void DestroySelf();
};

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

/// Makes its clickable zone swallow every tap, above anything else under it.
class ZoneTouchLocker : public Component, public IClickableObjectClickHandler {
public:
    static constexpr int LockPriority = 100000;

    bool ClickedHandler(Ref<ClickableObject> object) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<ClickableObject> MyClickable;
};

} // namespace VX
