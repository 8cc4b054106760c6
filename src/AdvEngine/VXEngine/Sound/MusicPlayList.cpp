/*
 * Picks a playlist's songs and hands them to the sound manager's crossfade. LastTrack both names
 * the current song and bars it from the next draw, while a mark in the profile limits the forced
 * first song to one time.
 */
#include "AdvEngine/VXEngine/Sound/MusicPlayList.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Media/AudioLabels.h"

ENGINE_RECORD(VX::MusicPlayList::BackgroundMusic, Sound, Volume);
ENGINE_TYPE(VX::MusicPlayList, Engine::Asset, ForceFirstTimeSong, Songs, RememberPosition, RandomPosition,
            outputAudioMixerGroup);

namespace VX {

void MusicPlayList::BackgroundMusic::Play(Ref<AudioMixerGroup> group) const {
    if (const Ref<SoundManager> manager = SoundManager::Instance())
        manager->PlayMusicWithCrossFade(Sound, 0, /*loop=*/false, Volume, group);
}

bool MusicPlayList::HaveToForceFirstSong() const {
    // The mark is keyed by the list's name, so a renamed list would force its first song again.
    return ForceFirstTimeSong && !Profile::IsLocalVarExist(Name(), kSavedLocation);
}

const MusicPlayList::BackgroundMusic* MusicPlayList::CurrentTrack() const {
    if (LastTrack < 0 || LastTrack >= static_cast<int>(Songs.size())) return nullptr;
    return &Songs[static_cast<size_t>(LastTrack)];
}

const MusicPlayList::BackgroundMusic* MusicPlayList::GetNextTrack() {
    if (Songs.empty()) {
        Log::Error("No songs in PlayList: " + Name());
        return nullptr;
    }
    const int count = static_cast<int>(Songs.size());
    int index = 0;
    if (HaveToForceFirstSong()) {
        Profile::SaveLocalVar(Name(), int32_t{1}, kSavedLocation);
    } else {
        // With three songs and LastTrack at 1, a draw of 1 is repeated until it gives 0 or 2. A
        // single song is exempt, or the loop would never end.
        do {
            index = Random::Range(0, count);
        } while (count > 1 && index == LastTrack);
    }
    LastTrack = index;
    return &Songs[static_cast<size_t>(index)];
}

} // namespace VX
