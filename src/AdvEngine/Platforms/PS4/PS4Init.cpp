#include "AdvEngine/Platforms/PS4/PS4Init.h"

ENGINE_TYPE(VX::PS4Init, Engine::Component);

namespace VX {

void PS4Init::OnFirstFrame() { StartRoutine(Wait()); }

Routine PS4Init::Wait() { co_await Seconds(1.0f); }

void PS4Init::OnFrame() {
    if (!_isInit) return;
    _isInit = false;
    // The console's own boot scene comes first; the game's first scene is the one after it.
    Scenes::LoadInsteadOfAll(App::Options().firstScene);
}

} // namespace VX
