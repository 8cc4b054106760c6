#pragma once

#include "_AddressableAssets/Common/Scripts/DragZoomAHO.h"

#include <string>

namespace Adv {
class advAction;
}

namespace QV1 {

/// The admissions reception: the shaver dragged over the box opens its close-up, and the shaver is put away once the
/// box is open.
class ReseptionAHO : public DragZoomAHO {
public:
    Ref<Adv::advActionMB> Move_Box;
    Ref<SceneObject> drag_AR_shaver;
    /// Kept for the scene's authors; the box's action is always "BoxOpen".
    std::string BoxOpenActionName;

protected:
    void OnEnable() override;
    void OnDisable() override;
    Ref<Adv::advActionMB> ZoomZone() const override { return Move_Box; }
    DragNames Names() const override { return {"drag_AR_shaver", ""}; }

private:
    void HandleBoxAction(Ref<Adv::advAction> action);
};

} // namespace QV1
