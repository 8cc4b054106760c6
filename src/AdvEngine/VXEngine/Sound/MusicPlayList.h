#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine {
class AudioClip;
class AudioMixerGroup;
} // namespace Engine

namespace VX {

/// The songs of one chapter. Each song's end brings another at random, never the same twice in a row; the first time
/// a profile hears the list it may insist on its first song.
class MusicPlayList : public Asset {
public:
    /// The profile location of the marks that a list's forced first song has played.
    static constexpr const char* kSavedLocation = "MusicPlaylists";

    struct BackgroundMusic {
        Ref<AudioClip> Sound;
        float Volume = 1;

        /// Through the sound manager's crossfade: the old music fades out, this one fades in.
        void Play(Ref<AudioMixerGroup> group) const;
    };

    bool ForceFirstTimeSong = true;
    std::vector<BackgroundMusic> Songs;
    // Authored, but not read by the game.
    bool RememberPosition = false;
    bool RandomPosition = false;
    Ref<AudioMixerGroup> outputAudioMixerGroup;
    /// The song playing or last chosen; -1 for none. Lives with the loaded list, not in the profile.
    int LastTrack = -1;

    /// Chooses the next song and remembers it; none, with a logged error, for a list without songs.
    const BackgroundMusic* GetNextTrack();
    bool HaveToForceFirstSong() const;
    const BackgroundMusic* CurrentTrack() const;
    void SetLastTrackIndex_IheritedFromOtherPlaylist(int index) { LastTrack = index; }
    void StopMusic() { LastTrack = -1; }
};

} // namespace VX
