#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Adv {

/// Where received things fly to from the receive-item panel.
class advReceiveItemTarget : public Component {
public:
    int id = 0;

    /// The live targets, in creation order.
    static const std::vector<Ref<advReceiveItemTarget>>& CurrentTargets();
    /// The first live target of that id.
    static Ref<advReceiveItemTarget> Find(int id);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Adv
