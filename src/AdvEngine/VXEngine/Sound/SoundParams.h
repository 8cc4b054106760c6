#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class AudioMixerGroup;
}

namespace VX {

/// On the template "SoundParams": names the mixer that the game's sounds are meant for.
class SoundParams : public Component {
public:
    Ref<AudioMixerGroup> audioMixer;
};

} // namespace VX
