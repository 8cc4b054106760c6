/*
 * Scales an object once on its first frame if the platform matches, and lengthens a sliding
 * panel's tween to suit.
 */
#include "_AddressableAssets/Common/Scripts/BaseScaleUI.h"

#include "Engine/Motion/TweenAnimation.h"

ENGINE_TYPE(BaseScaleUI, Engine::Component, ScaleFactor, PRestriction);
ENGINE_TYPE(HintScalerUI, BaseScaleUI);

using namespace Engine;

void BaseScaleUI::OnFirstFrame() {
    if (PRestriction.IsRightPlatform()) Scale();
}

void BaseScaleUI::Scale() { Owner().SetLocalScale({ScaleFactor, ScaleFactor, 1}); }

void HintScalerUI::OnFirstFrame() {
    _tweenAnimation = Owner().GetComponent<TweenAnimation>();
    if (PRestriction.IsRightPlatform()) Scale();
    if (_tweenAnimation) _tweenAnimation->PlayForward();
}

void HintScalerUI::Scale() {
    if (_tweenAnimation) {
        // Multiplies the current value, so each call compounds: at 1.4, 100 becomes 140, then 196.
        _tweenAnimation->EndValue.y *= ScaleFactor;
        _tweenAnimation->Build(/*play=*/true);
    }
    BaseScaleUI::Scale();
}
