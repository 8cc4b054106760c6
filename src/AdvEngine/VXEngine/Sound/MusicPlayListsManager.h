#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Engine {
class AudioClip;
}

namespace VX {

class MusicPlayList;
class MusicPlayListsContainer;
class RootObject;

/// Lives beside the sound manager. Each level that becomes active switches the music to its chapter's playlist a few
/// frames later, keeping the song when the new list holds it too; each song's end brings the next.
class MusicPlayListsManager : public Component {
public:
    Ref<MusicPlayList> CurrentPlayList;

    /// Switches after three frames; the last request in that time wins.
    void SetMusicPlayList(Ref<MusicPlayList> playList);
    /// No playlist is current, and every music stops.
    void ResetPlaylist();
    /// The sound manager stopped every music: the current list has no current song.
    void StopAllMusic();
    /// Loaded on first use; none, with a logged error, when the resource is missing.
    Ref<MusicPlayListsContainer> AllPlaylists();

    /// The text before the first "_", or "Unknown" when there is none or the name begins with one.
    static std::string GetLevelChapter(const std::string& levelName);
    static bool NeedToChangeTrack(Ref<MusicPlayList> current, Ref<MusicPlayList> next);
    void ChangeTrack(Ref<MusicPlayList> playList);

    void GameManager_OnLevelStart(Ref<RootObject> level, bool bZoom);
    void Instance_OnMusicEnd(Ref<AudioClip> clip);

    bool IsChangeWaiting() const { return ChangePlayListCoroutineStarted; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    Routine ChangePlayList();
    Routine NextTrackAfterFrame();

    Ref<MusicPlayListsContainer> _AllPlaylists;
    bool ChangePlayListCoroutineStarted = false;
    Ref<MusicPlayList> ChangeToPlaysit;
};

} // namespace VX
