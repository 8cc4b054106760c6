#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Timeline;
}

/// Holds its object's timeline while the game has no focus.
class PlayableDirectiorFocusController : public Engine::Component {
private:
    void OnCreate() override;
    void OnFocus(bool focused) override;

    Engine::Ref<Engine::Timeline> _playableDirector;
};
