/*
 * Passes each frame's game time to the playlists switched on here, which do the counting and
 * playing themselves. The container of playlists is loaded separately, on request.
 */
#include "AdvEngine/VXEngine/Sound/BackgroundSoundsPlayer.h"

#include "AdvEngine/VXEngine/Sound/BackgroundPlayList.h"
#include "AdvEngine/VXEngine/Sound/BackgroundPlaylistsContainer.h"

ENGINE_TYPE(VX::BackgroundSoundsPlayer, Engine::Component, PlayListsToPlay);

namespace VX {

Ref<BackgroundPlaylistsContainer> BackgroundSoundsPlayer::Container() {
    // A failed load leaves the reference empty, so the next call tries, and logs, again.
    if (!_Container)
        _Container = Resources::Load<BackgroundPlaylistsContainer>(BackgroundPlaylistsContainer::kResourceName);
    if (!_Container) Log::Error("Cann't find Playlists Container. Search in: Resources/Sound/Playlists Container");
    return _Container;
}

bool BackgroundSoundsPlayer::IsPlayListOn(Ref<BackgroundPlayList> playList) const {
    return std::ranges::find(PlayListsToPlay, playList) != PlayListsToPlay.end();
}

// A list added twice is updated twice a frame, so its sounds count down at double speed, and it
// takes two removals to silence it.
void BackgroundSoundsPlayer::AddPlayListOn(Ref<BackgroundPlayList> playList) { PlayListsToPlay.push_back(playList); }

void BackgroundSoundsPlayer::RemovePlayListOn(Ref<BackgroundPlayList> playList) {
    if (const auto found = std::ranges::find(PlayListsToPlay, playList); found != PlayListsToPlay.end())
        PlayListsToPlay.erase(found);
}

void BackgroundSoundsPlayer::OnFrame() {
    const float elapsed = Time::Delta();
    // By index: a sound's play may change the list.
    for (size_t i = 0; i < PlayListsToPlay.size(); ++i) {
        if (const Ref<BackgroundPlayList> playList = PlayListsToPlay[i]) playList->Update(elapsed);
    }
}

} // namespace VX
