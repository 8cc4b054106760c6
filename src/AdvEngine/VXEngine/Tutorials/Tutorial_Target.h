#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace VX {

class AllowTouchZone;
class Tutorial_TargetPointer;

/// A scene object that tutorial pointers point at, found by `id`. Places its pointer every frame, so the pointer
/// follows a moving target or camera, and can limit touches to its own area.
class Tutorial_Target : public Component {
public:
    int32_t id = 0;
    /// From the target's position, in its top-level ancestor's scale; z is not used.
    Vec3 PointerOffset{0, 0, 0};
    /// When set, the pointer goes here instead.
    Ref<SceneObject> PointerPosition;
    /// Euler angles in degrees given to the pointer.
    Vec3 PointerRotation{0, 0, 0};
    /// The camera that draws the target; found on first placement when not set.
    Ref<Camera> MyCamera;
    /// While a pointer shows this target, touches reach only its area.
    bool LimitTouchZone = false;

    Ref<AllowTouchZone> MyAllowTouchZone;
    Ref<Tutorial_TargetPointer> Pointer;
    Ref<Camera> PointerCamera;

    /// Every living target, in order of creation.
    static const std::vector<Ref<Tutorial_Target>>& TargetsList() { return *targets; }
    /// The first living target with this id, or none.
    static Ref<Tutorial_Target> GetTarget(int32_t id);

    void SetPointerToTarget(Ref<Tutorial_TargetPointer> pointer, Ref<Camera> pointerCamera);
    void SetLimitTouchZone(bool limit);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    static inline RunStatic<std::vector<Ref<Tutorial_Target>>> targets;
};

} // namespace VX
