#pragma once

#include "AdvEngine/Minigames/Hatching/mgHatchingTimedController.h"

namespace VX {
class SoundComponent;
}

namespace QV1 {

/// The last Mother's wax seals across the join of her door: the hall's candle, held to them, melts them away where
/// its flame licks, until the ribbon they hold comes loose.
class DoorSealsBurning : public mgHatchingTimedController {
public:
    /// The candle taken up.
    Ref<VX::SoundComponent> TakeSound;
    /// A short sizzle, played while the flame melts wax that was not melted yet.
    Ref<VX::SoundComponent> MeltSound;

    void DoHatchingWork(int32_t x, int32_t y, bool wasInside) override;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void HandleDragStart(Ref<VX::DragableObject> dragable);
};

} // namespace QV1
