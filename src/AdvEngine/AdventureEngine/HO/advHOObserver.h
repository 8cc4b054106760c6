#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Adv {

class advActionMB;
class advHOControllerBase;

/// Stands for the hidden-object scene that holds it: which stage runs, and the news that one has finished.
class advHOObserver : public Component {
public:
    static inline StaticEvent<Ref<advHOObserver>> OnHOFinishActionHanler;

    Ref<advHOControllerBase> game;
    Ref<advActionMB> HOAction;
    bool UsedInReplay = false;
    bool bSkipped = false;

    /// The name of the top object of the observer's scene, found once.
    const std::string& SceneName() const;

private:
    mutable std::string _SceneName;
};

} // namespace Adv
