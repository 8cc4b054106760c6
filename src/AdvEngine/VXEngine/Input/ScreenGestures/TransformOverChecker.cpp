/*
 * Asks the gesture object for a hit test every frame and raises the event only when the answer
 * differs from the last one, which starts as not over.
 */
#include "AdvEngine/VXEngine/Input/ScreenGestures/TransformOverChecker.h"

#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

ENGINE_TYPE(VX::TransformOverChecker, Engine::Component, TargetObject, OnZoneOver);

namespace VX {

void TransformOverChecker::OnFirstFrame() { mGesture = Owner().GetComponent<GestureObjectBase>(); }

void TransformOverChecker::OnFrame() {
    if (!mGesture || !TargetObject) return;
    const bool over = mGesture->HitTest(TargetObject);
    if (over == mOver) return;
    mOver = over;
    OnZoneOver.Raise(over);
}

} // namespace VX
