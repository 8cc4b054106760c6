#pragma once

#include "_AddressableAssets/Common/Scripts/DragZoomAHO.h"

namespace QV1 {

/// The girls' room: the fiddle dragged over its place opens the close-up; taking up the chalk shuts it.
class GirlsAHO : public DragZoomAHO {
public:
    Ref<Adv::advActionMB> Zoom;

protected:
    Ref<Adv::advActionMB> ZoomZone() const override { return Zoom; }
    DragNames Names() const override { return {"drag_MG_fiddle", "drag_MG_chalk_1"}; }
};

} // namespace QV1
