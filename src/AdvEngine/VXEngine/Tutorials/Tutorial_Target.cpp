/*
 * Keeps a registry of living targets and holds a pointer over the target it was handed to. A
 * target enters the list on creation and leaves it on destruction. SetPointerToTarget stores the
 * pointer and its camera, and OnFrame repeats the placement from those stored values.
 */
#include "AdvEngine/VXEngine/Tutorials/Tutorial_Target.h"

#include "AdvEngine/VXEngine/Input/AllowTouchZone.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial_TargetPointer.h"
#include "Engine/Graphics/Camera.h"

ENGINE_TYPE(VX::Tutorial_Target, Engine::Component, id, PointerOffset, PointerPosition, PointerRotation, MyCamera,
            LimitTouchZone);

namespace VX {

Ref<Tutorial_Target> Tutorial_Target::GetTarget(int32_t id) {
    for (const Ref<Tutorial_Target>& target : *targets)
        if (target && target->id == id) return target;
    return nullptr;
}

void Tutorial_Target::OnCreate() { targets->push_back(this); }

void Tutorial_Target::OnDestroy() { std::erase(*targets, Ref<Tutorial_Target>(this)); }

void Tutorial_Target::OnFrame() {
    // The pointer follows a moving target or camera for as long as it exists.
    if (Pointer) SetPointerToTarget(Pointer, PointerCamera);
}

void Tutorial_Target::SetPointerToTarget(Ref<Tutorial_TargetPointer> pointer, Ref<Camera> pointerCamera) {
    Pointer = pointer;
    PointerCamera = pointerCamera;
    if (!MyCamera) MyCamera = CameraUtilities::FindObjectRenderCamera(&Owner());
    // A null pointer is already stored by now, so passing one detaches the target and OnFrame
    // stops placing.
    if (!pointer) return;
    SceneObject& pointerObject = pointer->Owner();
    pointerObject.SetLocalEulerAngles(PointerRotation);
    Vec3 point = Owner().Position();
    if (PointerPosition) {
        point = PointerPosition->Position();
    } else {
        const Vec3 topScale = Owner().Root()->LocalScale();
        // An offset of (10, 5) under a root scaled by 2 moves the point by (20, 10).
        point += Vec3(PointerOffset.x * topScale.x, PointerOffset.y * topScale.y, 0);
    }
    if (!MyCamera || !pointerCamera) return;
    // Target and pointer may be drawn by different cameras, so the point travels through screen
    // space; the next line keeps the pointer's own depth.
    Vec3 placed = pointerCamera->ScreenToWorld(MyCamera->WorldToScreen(point));
    placed.z = pointerObject.Position().z;
    pointerObject.SetPosition(placed);
}

void Tutorial_Target::SetLimitTouchZone(bool limit) {
    if (limit && !MyAllowTouchZone) {
        MyAllowTouchZone = Owner().AddComponent<AllowTouchZone>();
    } else if (!limit && MyAllowTouchZone) {
        Destroy(MyAllowTouchZone);
        MyAllowTouchZone = nullptr;
    }
}

} // namespace VX
