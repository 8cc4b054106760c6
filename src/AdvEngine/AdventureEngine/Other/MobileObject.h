#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

/// Keeps its object only where it belongs: active exactly when `isMobileObject` is set.
class MobileObject : public Engine::Component {
public:
    void SetState();

    bool isMobileObject = true;

private:
    void OnFirstFrame() override { SetState(); }
};

/// A plain list of scene names, for content to refer to.
class ListOfScenes : public Engine::Component {
public:
    std::vector<std::string> scenes;
};

/// Leaves single-level (replay) mode when its scene is made.
class SingleLevelModeChanger : public Engine::Component {
private:
    void OnCreate() override;
};

} // namespace Adv
