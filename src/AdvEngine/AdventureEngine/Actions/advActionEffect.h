#pragma once

#include "AdvEngine/AdventureEngine/Actions/advActionEffectBase.h"

namespace Adv {

class advEffectBase;

/// An effect that plays the simple effect of its object and ends with it.
class advActionEffect : public advActionEffectBase {
public:
    advActionEffect();

    Ref<advEffectBase> effect;

protected:
    void OnActionExecuted(Ref<advAction> action) override;
    /// For a switch action, its new state must match SwitchCheck.
    bool Accepts(Ref<advAction> action) const override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleEffectEnd();
};

} // namespace Adv
