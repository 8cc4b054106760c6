#pragma once

#include "_AddressableAssets/Common/Scripts/DragZoomAHO.h"

namespace QV1 {

/// The sisters' bathroom: the candle dragged over the pipes opens their close-up; taking up the tap shuts it.
class BathroommAHO : public DragZoomAHO {
public:
    Ref<Adv::advActionMB> zoom_pipes;

protected:
    Ref<Adv::advActionMB> ZoomZone() const override { return zoom_pipes; }
    DragNames Names() const override { return {"drag_SB_candle", "drag_SB_kran"}; }
};

} // namespace QV1
