#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class MusicPlayList;

/// Switches the music to its playlist each time it is enabled.
class MusicPlayer : public Component {
public:
    Ref<MusicPlayList> PlayList;

private:
    void OnEnable() override;
    Routine SwitchAfterFrame();
};

} // namespace VX
