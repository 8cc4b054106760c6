#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {
class DragableObject;
}
namespace Adv {
class advAction;
}

namespace QV1 {

/// The first trunk: each screwdriver copy is used up once, and stays gone when the player comes back. Taking up the
/// drill shuts an open close-up.
class TrunkOneAHO : public Component {
public:
    std::string SameScrewName = "drag_MTR_screwdriver";
    /// The object of the last drag start.
    Ref<SceneObject> dragObject;

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleDragStart(Ref<VX::DragableObject> dragable);
    void HandleAction(Ref<Adv::advAction> action);
};

} // namespace QV1
