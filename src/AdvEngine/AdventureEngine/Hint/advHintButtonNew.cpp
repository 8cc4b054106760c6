/*
 * Connects a ButtonChargeVisual to the hint system: a click becomes a request to
 * advHintController, and the broadcast answer decides whether the charge is spent and sets the
 * short locks.
 */
#include "AdvEngine/AdventureEngine/Hint/advHintButtonNew.h"

#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"
#include "AdvEngine/AdventureEngine/Hint/HintLocks.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"

ENGINE_TYPE(Adv::advHintButtonNew, VX::ButtonChargeVisual);

namespace Adv {

void advHintButtonNew::OnCreate() {
    ButtonChargeVisual::OnCreate();
    // Set after the base call, so that it holds over whatever the base assigns there.
    ChargeType = VX::ChargeType::Adventure;
}

void advHintButtonNew::OnEnable() {
    ButtonChargeVisual::OnEnable();
    advHintController::OnHint.Add(this, &advHintButtonNew::OnHint);
    advHOControllerBase::OnHintBroadcast.Add(this, &advHintButtonNew::OnHint);
}

void advHintButtonNew::OnDisable() {
    advHintController::OnHint.Remove(this, &advHintButtonNew::OnHint);
    advHOControllerBase::OnHintBroadcast.Remove(this, &advHintButtonNew::OnHint);
}

void advHintButtonNew::OnButtonChargeClick() {
    // Not passed on, the press still spends the charge: the visual decides at its next step.
    if (HintLocks::PressIgnored(/*checkGameplayLock=*/false)) return;
    advHintController::HintRequest();
}

void advHintButtonNew::OnHint(Ref<SceneObject> target, Ref<SceneObject> /*item*/, bool /*bMove*/) {
    if (HintLocks::AutoPlayRunning()) return;
    // The flag has the opposite sense to the result: a hint that only points the way gives false
    // from SpendsCharge and so true here. The button's state is not changed in this method.
    DisableDischargeOnce = !HintLocks::SpendsCharge(target);
    HintLocks::LockFor(target);
}

} // namespace Adv
