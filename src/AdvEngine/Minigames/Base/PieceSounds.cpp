/*
 * Ties a piece's sounds to the time the component is enabled: subclasses subscribe and unsubscribe
 * in Listen and hand their sounds to Play.
 */
#include "AdvEngine/Minigames/Base/PieceSounds.h"

#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioSource.h"

ENGINE_TYPE(Minigames::PieceSounds, Engine::Component, CommonSounds);

namespace Minigames {

void PieceSounds::OnEnable() {
    if (!CommonSounds && !HasPiece()) {
        Log::Error(Owner().Name() + ": MovingObjectSound:: MovingObject component is null!", &Owner());
        return;
    }
    Listen(true);
}

// Also runs after an OnEnable that gave up early, so Listen(false) must cope with never having
// subscribed.
void PieceSounds::OnDisable() { Listen(false); }

void PieceSounds::Play(const Ref<AudioSource>& sound) {
    if (!sound) return;
    if (const Ref<SoundManager> sounds = SoundManager::Instance())
        sounds->PlaySound(sound, /*delayBySeconds=*/0, /*loop=*/false, /*volume=*/1, /*obj=*/nullptr,
                          /*bCreateNewSource=*/true);
}

} // namespace Minigames
