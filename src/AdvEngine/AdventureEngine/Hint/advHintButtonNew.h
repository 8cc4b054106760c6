#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonCharge/ButtonChargeVisual.h"

namespace Adv {

/// The hint button on the shared adventure counter.
class advHintButtonNew : public ButtonChargeVisual {
public:
    void OnButtonChargeClick() override;
    void OnHint(Ref<SceneObject> target, Ref<SceneObject> item, bool bMove);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Adv
