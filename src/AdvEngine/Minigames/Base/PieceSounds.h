#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class AudioSource;
}

namespace Minigames {

/// The sounds of a minigame's piece, heard from the piece beside it or, with CommonSounds, from every piece of its
/// kind. Without that piece it says so once enabled, and listens to nothing.
class PieceSounds : public Engine::Component {
public:
    /// Listens to every piece rather than to the one beside it.
    bool CommonSounds = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The piece beside it, when it has one.
    virtual bool HasPiece() const = 0;
    /// Subscribes to, or leaves, the piece's events, or with CommonSounds the broadcasts of all pieces.
    virtual void Listen(bool listen) = 0;

    /// Plays the sound, when there is one, on a source of its own.
    static void Play(const Ref<Engine::AudioSource>& sound);
};

} // namespace Minigames
