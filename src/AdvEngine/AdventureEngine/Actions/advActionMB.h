#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

class advAction;

/// A scene zone bound to one action.
class advActionMB : public Engine::Component {
public:
    Ref<advAction> Action() const { return action_; }
    void SetAction(Ref<advAction> action) { action_ = action; }

private:
    Ref<advAction> action_;
};

} // namespace Adv
