#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

/// On the parent of one strip variant: shows the mouse and touch strip or the gamepad strip by the input in use.
class advInventoryVisualState : public Component {
public:
    enum class DeviceInputType { Default = 0, Gamepad = 1 };
    using ActivateHandler = Callback<bool>;

    static inline RunStatic<Ref<SceneObject>> MouseInventory;
    static inline RunStatic<Ref<SceneObject>> GamepadInventory;
    /// With true when the gamepad is the input in use.
    static inline StaticEvent<bool> OnActivate;

    DeviceInputType Device = DeviceInputType::Default;

    void SetState();
    void EnableChildren(bool enable);
    static bool isInputMap();
    void MenuLoaded();
    void OnInputMapActivate(bool active);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
};

} // namespace Adv
