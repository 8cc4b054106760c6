#pragma once

#include "_AddressableAssets/Common/Scripts/DragZoomAHO.h"

namespace QV1 {

/// The second trunk: the wet wipe dragged over the medicine box opens it; taking up the handle shuts it.
class TrunkTwoAHO : public DragZoomAHO {
public:
    Ref<Adv::advActionMB> Move_MedBoxZoom;

protected:
    Ref<Adv::advActionMB> ZoomZone() const override { return Move_MedBoxZoom; }
    DragNames Names() const override { return {"drag_MTR_wipe_wet", "drag_MTR_ruchka"}; }
};

} // namespace QV1
