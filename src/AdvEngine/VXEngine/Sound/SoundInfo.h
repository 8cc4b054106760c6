#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Engine {
class AudioSource;
}

namespace VX {

/// One sound effect or music that the sound manager plays and keeps in step with the player's volumes.
struct SoundInfo {
    /// For an effect the volume the caller asked for; for a music the source's own volume at play time times it.
    float base_volume = 1;
    Ref<AudioSource> audio_source;
    /// Destroyed together with the sound; may be none.
    Ref<SceneObject> game_object;
    /// The level that was current when an effect started; empty for musics.
    std::string Location;

    /// Destroys the owner object, and stops the source, removing it when it is one of the manager's own.
    void Desroy() const;
};

} // namespace VX
