#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class vxEffect;
}

namespace Minigames {
class SwapObject;
class mgRotationController;
class mgRotationItem;
class mgSwapController;
class mgSwapItem;
} // namespace Minigames

namespace QV1 {

/// Couples a rotation board and a swap board over the same pieces: each piece must be turned right and stand on its
/// own place. Neither controller nor item locks a piece by itself; this locks it, and shows the placed effect, once
/// it is right both ways. It keeps the rotation places in step when two pieces change places, so that each place's
/// arrows turn the piece now on it, and drops a piece's swap choice when the piece is turned.
class mgRotateAndSwapController : public Component {
public:
    Ref<Minigames::mgRotationController> RotationController;
    Ref<Minigames::mgSwapController> SwapController;
    /// When false, a piece that is right both ways is locked.
    bool AllowRotateAndSwapAlways = true;
    /// Shown on a piece that comes right both ways.
    Ref<VX::vxEffect> ItemPlacedEffect;

    /// The lock test of a piece; bInit marks the test at start-up, which shows no effect.
    void CheckCompleted(Ref<Minigames::mgRotationItem> item, bool bInit);
    void CheckCompleted(Ref<Minigames::mgSwapItem> item, bool bInit);

    void OnItemRotateEnd(Ref<Minigames::mgRotationItem> item);
    void OnItemSwaped(Ref<Minigames::SwapObject> item);
    void OnItemsSwaped(Ref<Minigames::SwapObject> item1, Ref<Minigames::SwapObject> item2);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

private:
    Routine CheckAtStart();
    void Complete(Ref<Minigames::mgRotationItem> rotation, Ref<Minigames::mgSwapItem> swap, bool bInit);
};

} // namespace QV1
