#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

/// An object of the HUD's inventory effect that is hidden while the gameplay menu is; a hide asked for before the
/// effect exists is remembered for the next one.
class InventoryEffect : public Component {
public:
    Ref<SceneObject> objToDisable;

    /// Shows or hides the current effect's object, and every later effect's.
    static void SetEffectActive(bool active);
    /// The effect that follows the menu now, or none.
    static Ref<InventoryEffect> Current();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
};

} // namespace Adv
