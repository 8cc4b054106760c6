#pragma once

#include "_AddressableAssets/Common/Scripts/DragZoomAHO.h"

namespace QV1 {

/// The sisters' secretaire: the scissors dragged over its pigeonholes open their close-up; taking up Agathe's ring of
/// keys shuts it.
class SecretarieAHO : public DragZoomAHO {
public:
    Ref<Adv::advActionMB> Zoom;

protected:
    Ref<Adv::advActionMB> ZoomZone() const override { return Zoom; }
    DragNames Names() const override { return {"drag_SS_scissors", "drag_SS_jingle"}; }
};

} // namespace QV1
