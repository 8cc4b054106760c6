#pragma once

#include "AdvEngine/Minigames/Hatching/mgHatchingInventoryController.h"

namespace VX {
class SoundComponent;
}

namespace QV1 {

/// The brass plate in the false floor of the prie-dieu's drawer, under a sheet of thin paper: the pencil, rubbed over
/// the paper, brings out what is engraved. Each stroke is laid as a line of stamps from where the pencil was to where
/// it is, so that a quick stroke leaves no gaps.
class DrawerPlateRubbing : public mgHatchingInventoryController {
public:
    /// Texels between two stamps of a stroke.
    float StampSpacing = 6;
    /// A short scratch, played while the pencil clears paper that was not clear yet.
    Ref<VX::SoundComponent> ScratchSound;
    /// The pencil taken up.
    Ref<VX::SoundComponent> TakeSound;

    void DoHatchingWork(int32_t x, int32_t y, bool wasInside) override;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void HandleDragStart(Ref<VX::DragableObject> dragable);
    /// Stamps from the last texel towards (x, y), the last one on (x, y).
    void Stroke(int32_t x, int32_t y);
};

} // namespace QV1
