/*
 * Hands its playlist to the playlists manager one frame after being enabled, looking the sound
 * manager up after the wait, so that one created in the meantime is found.
 */
#include "AdvEngine/VXEngine/Sound/MusicPlayer.h"

#include "AdvEngine/VXEngine/Sound/MusicPlayList.h"
#include "AdvEngine/VXEngine/Sound/MusicPlayListsManager.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"

ENGINE_TYPE(VX::MusicPlayer, Engine::Component, PlayList);

namespace VX {

void MusicPlayer::OnEnable() { StartRoutine(SwitchAfterFrame()); }

Routine MusicPlayer::SwitchAfterFrame() {
    co_await NextFrame();
    const Ref<SoundManager> manager = SoundManager::Instance();
    if (manager && manager->MusicPlayList()) manager->MusicPlayList()->SetMusicPlayList(PlayList);
}

} // namespace VX
