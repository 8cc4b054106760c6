/*
 * Decides which playlist supplies the music as levels change and songs end. A level's name yields
 * its chapter and the chapter its playlist; a delayed routine then makes the switch, starting a
 * new song only when the playing one cannot carry over. Song ends reported by the sound manager
 * draw the next song from the current list.
 */
#include "AdvEngine/VXEngine/Sound/MusicPlayListsManager.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/Sound/MusicPlayList.h"
#include "AdvEngine/VXEngine/Sound/MusicPlayListsContainer.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"

ENGINE_TYPE(VX::MusicPlayListsManager, Engine::Component);

namespace VX {
namespace {
constexpr int kChangeDelayFrames = 3;
}

void MusicPlayListsManager::OnCreate() {
    if (const Ref<SoundManager> manager = SoundManager::Instance())
        manager->OnMusicEnd.Add(this, &MusicPlayListsManager::Instance_OnMusicEnd);
    GameManager::OnLevelActivated.Add(this, &MusicPlayListsManager::GameManager_OnLevelStart);
}

void MusicPlayListsManager::OnDestroy() {
    GameManager::OnLevelActivated.Remove(this, &MusicPlayListsManager::GameManager_OnLevelStart);
}

Ref<MusicPlayListsContainer> MusicPlayListsManager::AllPlaylists() {
    if (!_AllPlaylists)
        _AllPlaylists = Resources::Load<MusicPlayListsContainer>(MusicPlayListsContainer::kResourceName);
    if (!_AllPlaylists)
        Log::Error("Cann't find Music Playlists Container. Search in: Resources/Sound/Music Play Lists Container");
    return _AllPlaylists;
}

std::string MusicPlayListsManager::GetLevelChapter(const std::string& levelName) {
    const size_t underscore = levelName.find('_');
    if (underscore == std::string::npos || underscore == 0) return "Unknown";
    // "Forest_Lake_2" gives "Forest".
    return levelName.substr(0, underscore);
}

void MusicPlayListsManager::GameManager_OnLevelStart(Ref<RootObject> level, bool /*bZoom*/) {
    const Ref<MusicPlayListsContainer> container = AllPlaylists();
    if (!container || !level) return;
    // A chapter without a playlist changes nothing, and the current list plays on.
    if (const Ref<MusicPlayList> playList = container->GetChapterPlayList(GetLevelChapter(level->Name())))
        SetMusicPlayList(playList);
}

void MusicPlayListsManager::SetMusicPlayList(Ref<MusicPlayList> playList) {
    // Stored before the check, so a request made during the wait replaces the target without
    // starting a second routine or prolonging the wait.
    ChangeToPlaysit = playList;
    if (!ChangePlayListCoroutineStarted) StartRoutine(ChangePlayList());
}

Routine MusicPlayListsManager::ChangePlayList() {
    ChangePlayListCoroutineStarted = true;
    for (int frame = 0; frame < kChangeDelayFrames; ++frame) co_await NextFrame();
    if (NeedToChangeTrack(CurrentPlayList, ChangeToPlaysit)) ChangeTrack(ChangeToPlaysit);
    ChangePlayListCoroutineStarted = false;
    // Set even when the song was kept, so that its end draws from the new list. It comes last
    // because the comparison above needs the old one.
    CurrentPlayList = ChangeToPlaysit;
}

bool MusicPlayListsManager::NeedToChangeTrack(Ref<MusicPlayList> current, Ref<MusicPlayList> next) {
    // Comes first because the code below relies on a current song; without one, even the same list
    // has to start a song.
    if (!current || !current->CurrentTrack()) return true;
    if (current == next) return false;
    // A pending forced first song outranks a song the two lists share.
    if (!next || next->HaveToForceFirstSong()) return true;
    const Ref<AudioClip> playing = current->CurrentTrack()->Sound;
    const auto found = std::ranges::find(next->Songs, playing, &MusicPlayList::BackgroundMusic::Sound);
    if (found == next->Songs.end()) return true;
    // The test also hands the song over: if the playing clip is at index 2 of the new list, its
    // LastTrack becomes 2, so it knows its current song and will not draw it next.
    next->SetLastTrackIndex_IheritedFromOtherPlaylist(static_cast<int>(found - next->Songs.begin()));
    return false;
}

void MusicPlayListsManager::ChangeTrack(Ref<MusicPlayList> playList) {
    if (!playList) return;
    if (const MusicPlayList::BackgroundMusic* song = playList->GetNextTrack()) {
        song->Play(playList->outputAudioMixerGroup);
    } else {
        Log::Error("PlayList: " + playList->Name() + " returned NULL track");
    }
}

void MusicPlayListsManager::Instance_OnMusicEnd(Ref<AudioClip> /*clip*/) {
    if (CurrentPlayList) StartRoutine(NextTrackAfterFrame());
}

Routine MusicPlayListsManager::NextTrackAfterFrame() {
    // CurrentPlayList is read after the wait, so if it was reset meanwhile, ChangeTrack gets an
    // empty list and plays nothing.
    co_await NextFrame();
    ChangeTrack(CurrentPlayList);
}

void MusicPlayListsManager::ResetPlaylist() {
    // Cleared before the stop, so that a song end reported from then on finds no list to continue.
    CurrentPlayList = nullptr;
    if (const Ref<SoundManager> manager = SoundManager::Instance()) manager->StopAllMusics(/*bStopPlayLists=*/true);
}

void MusicPlayListsManager::StopAllMusic() {
    // With no current song left, the next NeedToChangeTrack answers true even for the same list,
    // and the music starts again.
    if (CurrentPlayList) CurrentPlayList->StopMusic();
}

} // namespace VX
