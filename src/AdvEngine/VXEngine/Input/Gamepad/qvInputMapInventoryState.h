#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// On the HUD: shows the mouse and touch inventory or the gamepad inventory, by the input in use, and tells others
/// which one is live.
class qvInputMapInventoryState : public Component {
public:
    using ActivateHandler = Callback<bool>;

    Ref<SceneObject> MouseInventory;
    Ref<SceneObject> GamepadInventory;

    /// The live HUD's state, or none.
    static inline RunStatic<Ref<qvInputMapInventoryState>> staticState;
    /// With true when the gamepad is the input in use; raised before the inventories switch.
    static inline StaticEvent<bool> OnActivate;

    Ref<SceneObject> GetInventory(bool mouse) const { return mouse ? MouseInventory : GamepadInventory; }
    static bool isInputMap();
    void SetState();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnInputMapActivate(bool active);
    void OnMenuLoaded();
};

} // namespace VX
