/*
 * Listens to scene loads and unloads and acts on those whose root object is named kMusicScene: the
 * load stops the music, the unload hands the playlist of musicPlayer back to the sound manager.
 * Without a musicPlayer both handlers do nothing, so music is not stopped when there is no
 * playlist to restore.
 */
#include "_AddressableAssets/Common/Scripts/Soundtrack/BonusMaterials.h"

#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sound/MusicPlayListsManager.h"
#include "AdvEngine/VXEngine/Sound/MusicPlayer.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"

ENGINE_TYPE(RH1::BonusMaterials, Engine::Component, musicPlayer);
ENGINE_TYPE(QV1::Music, Engine::Component);

namespace RH1 {

using VX::ScenesLoader;
using VX::SoundManager;

void BonusMaterials::OnCreate() {
    ScenesLoader::OnSceneLoad.Add(this, &BonusMaterials::HandleSceneLoad);
    ScenesLoader::OnSceneUnload.Add(this, &BonusMaterials::HandleSceneUnload);
}

void BonusMaterials::OnDestroy() {
    // The events belong to the loader and not to this component, so both subscriptions must be
    // taken back here.
    ScenesLoader::OnSceneLoad.Remove(this, &BonusMaterials::HandleSceneLoad);
    ScenesLoader::OnSceneUnload.Remove(this, &BonusMaterials::HandleSceneUnload);
}

void BonusMaterials::HandleSceneLoad(Ref<VX::RootObject> root) {
    if (!musicPlayer || !root || root->Owner().Name() != kMusicScene) return;
    // Passing true stops the playlists as well, unlike the StopMusics of the track rows, which
    // passes false.
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->StopAllMusics(/*bStopPlayLists=*/true);
}

void BonusMaterials::HandleSceneUnload(Ref<VX::RootObject> root) {
    if (!musicPlayer || !root || root->Owner().Name() != kMusicScene) return;
    const Ref<SoundManager> sound = SoundManager::Instance();
    if (!sound || !sound->MusicPlayList()) return;
    sound->MusicPlayList()->SetMusicPlayList(musicPlayer->PlayList);
}

} // namespace RH1
