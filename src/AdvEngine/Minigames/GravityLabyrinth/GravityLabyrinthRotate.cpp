/*
 * Passes a turn request on to the RotateObject beside it and tells listeners when the turn begins
 * and ends. Enabling switches that component on and subscribes to its end event; disabling undoes
 * both. Every Rotate call raises OnRotateBegin first, even when no new turn starts.
 */
#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthRotate.h"

#include "AdvEngine/VXEngine/Input/RotateObject.h"

ENGINE_TYPE(Minigames::GravityLabyrinthRotate, Engine::Component);

namespace Minigames {

void GravityLabyrinthRotate::OnCreate() {
    MyRotate = Owner().GetComponent<RotateObject>();
    if (!MyRotate)
        Log::Error("GravityLabyrinthRotate " + Owner().Name() + ": there is no RotateObject on its object", this);
}

Ref<RotateObject> GravityLabyrinthRotate::Rotable() {
    if (!MyRotate) MyRotate = Owner().GetComponent<RotateObject>();
    return MyRotate;
}

void GravityLabyrinthRotate::OnEnable() {
    const Ref<RotateObject> rotate = Rotable();
    if (!rotate) return;
    rotate->SetEnabled(true);
    rotate->OnRotateEnd.Add(this, &GravityLabyrinthRotate::HandleRotateEnd);
}

void GravityLabyrinthRotate::OnDisable() {
    if (!MyRotate) return;
    MyRotate->SetEnabled(false);
    MyRotate->OnRotateEnd.Remove(this, &GravityLabyrinthRotate::HandleRotateEnd);
}

void GravityLabyrinthRotate::Rotate(float step) {
    OnRotateBegin.Raise(this);
    const Ref<RotateObject> rotate = Rotable();
    if (rotate) {
        // The step is written before RotateByClick, which takes no argument. When it answers false
        // during a running turn, that turn's own end event closes this request too.
        rotate->RotationStep.z = step;
        if (rotate->RotateByClick() || rotate->IsRotation()) return;
    }
    // No turn began and none is running: nothing will end it, so the end is told now and the pieces may fall again.
    OnRotateEnd.Raise(this);
}

void GravityLabyrinthRotate::HandleRotateEnd(Ref<RotateObject> /*rotate*/) { OnRotateEnd.Raise(this); }

} // namespace Minigames
