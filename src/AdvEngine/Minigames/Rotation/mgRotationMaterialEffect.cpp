/*
 * Writes a value worked out from the owner's local angle into a named float of the renderer's
 * material instance. OnEnable joins the events of the RotateObject found in OnCreate; a turn's
 * begin raises IsRotation, which makes OnFrame write again each frame, and its end lowers it. A
 * change event writes at once, whether or not a turn is running.
 */
#include "AdvEngine/Minigames/Rotation/mgRotationMaterialEffect.h"

#include "AdvEngine/VXEngine/Input/RotateObject.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Renderer.h"

#include <cmath>

ENGINE_TYPE(Minigames::mgRotationMaterialEffect, Engine::Component, RotationRenderer, MaterialParamenerRotationName);

namespace Minigames {

float mgRotationMaterialEffect::ValueOf(float angle) {
    const float turns = angle / 360.0f;
    return 1.0f - turns - std::floor(turns);
}

void mgRotationMaterialEffect::OnCreate() { MyRotable = Owner().GetComponent<RotateObject>(); }

void mgRotationMaterialEffect::OnEnable() {
    if (MyRotable) {
        MyRotable->OnRotateBegin.Add(this, &mgRotationMaterialEffect::HandleRotateBegin);
        MyRotable->OnRotateEnd.Add(this, &mgRotationMaterialEffect::HandleRotateEnd);
        MyRotable->OnRotateChanged.Add(this, &mgRotationMaterialEffect::HandleRotateChanged);
    }
    // Runs even with no RotateObject beside it, so the material matches the angle the object has
    // when it is enabled.
    Refresh();
}

void mgRotationMaterialEffect::OnDisable() {
    // Without a RotateObject OnEnable joined nothing, so there is nothing to leave.
    if (!MyRotable) return;
    MyRotable->OnRotateBegin.Remove(this, &mgRotationMaterialEffect::HandleRotateBegin);
    MyRotable->OnRotateEnd.Remove(this, &mgRotationMaterialEffect::HandleRotateEnd);
    MyRotable->OnRotateChanged.Remove(this, &mgRotationMaterialEffect::HandleRotateChanged);
}

void mgRotationMaterialEffect::OnFrame() {
    if (IsRotation) Refresh();
}

// A turn's last step lands after this frame's refresh: the value is taken again where the piece rests.
void mgRotationMaterialEffect::HandleRotateEnd(Ref<RotateObject> /*rotable*/) {
    IsRotation = false;
    Refresh();
}

void mgRotationMaterialEffect::Refresh() {
    if (!RotationRenderer) return;
    RotationRenderer->InstanceMaterial().SetFloat(MaterialParamenerRotationName, ValueOf(Owner().LocalAngle()));
}

} // namespace Minigames
