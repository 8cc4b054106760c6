#pragma once

#include "AdvEngine/Game.h"

namespace Adv {
class advHOControllerBase;
}

namespace Minigames {

class MinigameObserver;
class AHOController;

/// The hook of one level for its achievement rules, run when its minigame is won or its hidden-object stage moves
/// on. The base does nothing; the rules override what they need.
class AchievementsBase : public Component {
public:
    virtual void RunAchievements(Ref<MinigameObserver> /*observer*/, bool /*isSkip*/) {}
    virtual void RunAchievements(Ref<Adv::advHOControllerBase> /*controller*/) {}
    virtual void RunAchievements(Ref<MinigameObserver> /*observer*/, Ref<AHOController> /*controller*/) {}
};

} // namespace Minigames
