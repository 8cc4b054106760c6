#pragma once

#include "AdvEngine/Game.h"

namespace RH1 {

/// In one minigame scene: its replay background shows exactly when the minigame is replayed from the bonus menu.
class Mothers_LockGame_RaplaySetup : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> ReplayBackground;

private:
    void OnCreate() override;
};

} // namespace RH1
