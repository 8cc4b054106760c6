#pragma once

#include "AdvEngine/Minigames/Password/mgPassword.h"

#include <vector>

namespace VX {
class vxEffect;
}

namespace QV1 {

/// The crypt's iron cross: it rises out of its lock, and is turned left or right by two arrows, a turn for each digit
/// of its code. A right turn lights one more of the quiet marks round the lock; a wrong one drops the cross back,
/// puts the marks out and starts the turns over, and the cross rises again.
class mgCrossMinigameController : public mgPassword {
public:
    /// Where the raised flag is kept, whatever scene the lock stands in.
    static constexpr const char* kLocation = "Mothers_CrossMG";
    static constexpr const char* kIsCrossUpVar = "IsCrossUp";

    /// The raised cross, shown between animations.
    Ref<SceneObject> CrossUp;
    Ref<SceneObject> CrossDown;
    /// Shown only while the cross is up and no gamepad is in use.
    Ref<SceneObject> ArrowClockwise;
    Ref<SceneObject> ArrowCounterClockwise;
    Ref<VX::vxEffect> CrossUpAnimation;
    Ref<VX::vxEffect> CrossDownAnimation;
    // The letter after "Cross" in these two is a Cyrillic one; content names them so.
    Ref<VX::vxEffect> CrossСlockwiseAnimation;
    Ref<VX::vxEffect> CrossCounterСlockwiseAnimation;
    /// One mark per code position, lit as its turn is made right.
    std::vector<Ref<SceneObject>> ScullsEffects;

    /// The cross has risen once; later visits show it up at once.
    static bool IsCrossUp();
    static void SetIsCrossUp(bool bUp);

    void SetMinigameActive(bool bActive) override;
    /// A drawn code is made of the arrows' own values, so that the turns can always open it.
    void RandomizeCode() override;
    void OnRightDigit(int32_t position, int32_t value) override;
    void OnErrorDigit(int32_t position, int32_t value) override;

protected:
    void OnCreate() override;

private:
    /// Reports a code that holds a digit no arrow turns.
    void CheckCode();
    std::vector<int32_t> ArrowValues() const;
    void ShowArrows(bool bShow);
    void SwitchSculls(bool bOn);

    void ShowCrossUp();
    void ShowCrossRotation(bool bCounterClockwise);
    void ShowCrossDownAnimation();
    void ShowCrossUpAnimation(Ref<VX::vxEffect> previous);
    void EndCrossAnimation(Ref<VX::vxEffect> effect);
    /// A copy of the template beside the raised cross, which it stands in for while it plays.
    Ref<VX::vxEffect> PlaceEffect(Ref<VX::vxEffect> effect);
    Routine DelayedCrossUp();
    /// Holds the gameplay while the effect plays, then shows the raised cross.
    Routine UpWhenEnded(Ref<VX::vxEffect> effect);
    /// Holds the gameplay while the cross drops, then lets it rise again.
    Routine DropRoutine(Ref<VX::vxEffect> effect);
};

} // namespace QV1
