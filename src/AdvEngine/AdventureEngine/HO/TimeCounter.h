#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

/// Counts the play time of a game, in seconds of game time.
class TimeCounter : public Component {
public:
    std::string SceneName;

    float GetTime() const { return _timeCounter; }
    void SetTime(float seconds) { _timeCounter = seconds; }

private:
    void OnFrame() override;

    float _timeCounter = 0;
};

} // namespace VX
