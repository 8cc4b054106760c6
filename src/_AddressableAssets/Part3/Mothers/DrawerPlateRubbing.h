#pragma once

#include "AdvEngine/Minigames/Hatching/mgHatchingMovedController.h"

namespace VX {
class SoundComponent;
}

namespace QV1 {

/// The brass plate in the false floor of the prie-dieu's drawer, under a sheet of thin paper: the pencil, rubbed over
/// the paper along its strokes, brings out what is engraved.
class DrawerPlateRubbing : public mgHatchingMovedController {
public:
    /// The pencil taken up.
    Ref<VX::SoundComponent> TakeSound;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void HandleDragStart(Ref<VX::DragableObject> dragable);
};

} // namespace QV1
