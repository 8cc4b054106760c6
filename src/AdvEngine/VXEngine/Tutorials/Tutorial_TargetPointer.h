#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Camera;
}

namespace VX {

class Tutorial_Target;

/// The pointer of a stage template: one frame after it is enabled it finds its target by `id` and stands over it.
class Tutorial_TargetPointer : public Component {
public:
    int32_t id = 0;
    /// The camera that draws the pointer.
    Ref<Camera> MyCamera;
    Ref<Tutorial_Target> MyTarget;

    void AdjustPointerForTarget(Ref<Tutorial_Target> target);
    Routine InitRoutine();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace VX
