#pragma once

#include "AdvEngine/Game.h"
#include "Engine/Motion/AnimatorController.h"

#include <vector>

/// On an animator state of the doll: picks which idle it plays next, each time the state is entered.
class CRandAnimationDoll : public Engine::StateBehaviour {
public:
    int randomTransitionId;
    /// 1 four times in ten, 2 and 3 three times each.
    std::vector<int> distribution{1, 1, 1, 1, 2, 2, 2, 3, 3, 3};

    CRandAnimationDoll();
    void OnStateEnter(Engine::Animator& animator, int layer) override;
};
