#include "AdvEngine/VXEngine/Sound/SoundInfo.h"

#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioSource.h"

namespace VX {

void SoundInfo::Desroy() const {
    if (game_object) Destroy(game_object);
    if (!audio_source) return;
    audio_source->Stop();
    // A source on another object belongs to that object.
    const Ref<SoundManager> manager = SoundManager::Instance();
    if (manager && &audio_source->Owner() == &manager->Owner()) Destroy(audio_source);
}

} // namespace VX
