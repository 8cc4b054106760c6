#pragma once

#include "AdvEngine/Minigames/Hatching/mgHatchingInventoryController.h"

namespace Minigames {

/// A scratch-off cleared along the drag: each tool report stamps where the tool is, and a long jump since the last
/// report is filled with evenly spaced stamps, so that a quick stroke leaves no gaps. The newest one is the
/// controller the pencil's sound listens to.
class mgHatchingMovedController : public mgHatchingInventoryController {
public:
    /// Force of the stamps that fill a jump.
    float HatchingSpeed = 1;
    /// Longest distance in texels between two stamps of a stroke.
    float MaxHatchingToolStep = 5;
    /// Brush texels over cleared cover in the last erase step.
    int32_t mNumAlphaOver = 0;

    /// Set to each instance as it is made, and to none when any is destroyed.
    static inline RunStatic<Ref<mgHatchingMovedController>> Controller;

    void DoHatchingWork(int32_t x, int32_t y, bool wasInside) override;
    int32_t GetNumAlphaOver() const { return mNumAlphaOver; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Minigames
