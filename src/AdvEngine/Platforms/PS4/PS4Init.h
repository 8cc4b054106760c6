#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// A boot step of the console build: once its flag is set, loads the scene of build index 1 in place of all loaded
/// scenes.
class PS4Init : public Engine::Component {
public:
    bool IsInit() const { return _isInit; }
    void SetIsInit(bool init) { _isInit = init; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Engine::Routine Wait();

    bool _isInit = false;
};

} // namespace VX
