/*
 * Replaces the fixed step with tweens between the entries of CustomAngles when
 * RotationByCustomAngles is set; otherwise a tap falls through to the base class. Taps, next and
 * previous calls and direct jumps all pass BeginCustomTurn, which claims isRotation_, then
 * TweenToEntry, and FinishCustomTurn frees the flag. Only taps follow isGrowingIndex_, which flips
 * at the ends of the list.
 */
#include "AdvEngine/VXEngine/Input/RotateObjectAdvanced.h"

#include "Engine/Motion/Tween.h"

ENGINE_TYPE(VX::RotateObjectAdvanced, VX::RotateObject, RotationByCustomAngles, CustomAngles, StartCustomAngleIndex,
            RotateToNextAngle, RotateToPrevAngle);

namespace VX {

namespace {

constexpr const char* kNotCustomized = "RotateObjectAdvanced: CustomAngles not customized!";

} // namespace

void RotateObjectAdvanced::OnCreate() {
    if (!RotationByCustomAngles) return;
    if (CustomAngles.empty()) {
        Log::Error(kNotCustomized, this);
        return;
    }
    int index = StartCustomAngleIndex;
    if (index < 0 || index >= static_cast<int>(CustomAngles.size())) {
        Log::Error("RotateObjectAdvanced: invalid StartCustomAngleIndex!", this);
        index = 0;
    }
    Owner().SetLocalEulerAngles(CustomAngles[index]);
    currentCustomAngleIndex_ = index;
}

// The list does not look at RotationByClick, nor at a turn already running: that one only lets the event through.
bool RotateObjectAdvanced::RotateByClick() {
    if (!RotationByCustomAngles) return RotateObject::RotateByClick();
    OnRotateByClickBegin.Raise(this);
    // The bool argument selects the ping-pong overload; an int would be taken as an entry index.
    RotateByCustomAngles(isGrowingIndex_);
    return true;
}

void RotateObjectAdvanced::RotateToNextAngle() {
    if (RotationByCustomAngles) RotateByCustomAngles(true);
}

void RotateObjectAdvanced::RotateToPrevAngle() {
    if (RotationByCustomAngles) RotateByCustomAngles(false);
}

// On true, isRotation_ stays set: the caller must start the tween, whose end clears it, or clear
// it itself.
bool RotateObjectAdvanced::BeginCustomTurn() {
    if (isRotation_) return false;
    isRotation_ = true;
    RotateBeginEvent();
    if (CustomAngles.size() >= 2) return true;
    Log::Error(kNotCustomized, this);
    isRotation_ = false;
    return false;
}

void RotateObjectAdvanced::RotateByCustomAngles(bool growing) {
    if (!BeginCustomTurn()) return;
    const int last = static_cast<int>(CustomAngles.size()) - 1;
    int index = 0;
    if (growing) {
        index = currentCustomAngleIndex_ + 1;
        // With three entries, taps from 0 visit 1, 2, 1, 0, 1. The direction flips on arrival at
        // an end, and a further call the same way stays on that end.
        if (index >= last) {
            index = last;
            isGrowingIndex_ = false;
        }
    } else {
        index = currentCustomAngleIndex_ - 1;
        if (currentCustomAngleIndex_ == 1 || index < 0) {
            index = 0;
            isGrowingIndex_ = true;
        }
    }
    TweenToEntry(index);
}

// A direct jump leaves the tap direction as it was.
void RotateObjectAdvanced::RotateByCustomAngles(int index) {
    if (!BeginCustomTurn()) return;
    if (index < 0 || index >= static_cast<int>(CustomAngles.size())) {
        Log::Error("RotateObjectAdvanced: angleIndex is uncorrect!", this);
        isRotation_ = false;
        return;
    }
    TweenToEntry(index);
}

// The orientations are world rotations; no gameplay lock, no rotate event, and the accumulated turn stays.
void RotateObjectAdvanced::TweenToEntry(int index) {
    // Recorded before the tween, so CurrentAngleIndex already gives the destination while the
    // object turns. The duration comes from RotationStep and RotationSpeed, however far apart the
    // entries are.
    currentCustomAngleIndex_ = index;
    Tweens::Rotate(&Owner(), CustomAngles[index], StepDuration(), Space::World)
        .OnComplete({this, &RotateObjectAdvanced::FinishCustomTurn});
}

void RotateObjectAdvanced::FinishCustomTurn() {
    isRotation_ = false;
    RotateEndEvent();
}

} // namespace VX
