#pragma once

#include "AdvEngine/ActionListCore/Action.h"

namespace Adv {

/// "Adv: Change Scene (default)": on a zone's interaction, moves to the zone's action's target scene, or opens it as
/// a close-up window with `bZoom`. The list stops after it.
class advActionMoveToDefault : public Action {
public:
    advActionMoveToDefault();
    float Run(ActionParams param) override;
    int32_t End(const std::vector<Ref<Action>>& actions) override;

    bool bZoom = false;
};

} // namespace Adv
