#pragma once

#include "AdvEngine/VXEngine/Input/RotateObject.h"

#include <vector>

namespace VX {

/// A rotatable that turns through an authored list of orientations, back and forth.
class RotateObjectAdvanced : public RotateObject {
public:
    /// Use the list of orientations.
    bool RotationByCustomAngles = false;
    /// Euler degrees, in order.
    std::vector<Vec3> CustomAngles;
    /// Applied when the object is created.
    int StartCustomAngleIndex = 0;

    int CurrentAngleIndex() const { return currentCustomAngleIndex_; }
    /// The next tap goes to the next entry rather than the previous one.
    bool IsGrowingIndex() const { return isGrowingIndex_; }

    bool RotateByClick() override;
    void RotateToNextAngle();
    void RotateToPrevAngle();
    /// One ping-pong step through the list.
    void RotateByCustomAngles(bool growing);
    /// A tween to the entry at `index`.
    void RotateByCustomAngles(int index);

private:
    void OnCreate() override;
    /// Starts a turn to an entry; false when the list is too short.
    bool BeginCustomTurn();
    void TweenToEntry(int index);
    void FinishCustomTurn();

    int currentCustomAngleIndex_ = 0;
    bool isGrowingIndex_ = true;
};

} // namespace VX
