#pragma once

#include "AdvEngine/ActionListCore/Action.h"

namespace Adv {

/// A step that only waits its pause once.
class ActionTemplate : public Action {
public:
    ActionTemplate();
    float Run(ActionParams param) override;
};

} // namespace Adv
