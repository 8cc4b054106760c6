/*
 * Passes volume and readiness through to a video surface that is looked up on first use and then
 * cached. Nothing here starts playback, so IsPlaying answers false, and the calls that play, stop
 * or pause only trigger that lookup.
 */
#include "AdvEngine/VXEngine/Video/CSwitchVideoPlayerApi.h"

#include "AdvEngine/VXEngine/Video/CSwitchVideoPlayer.h"
#include "Engine/Content/Instantiate.h"

ENGINE_TYPE(VX::CSwitchVideoPlayerApi, VX::MoviePlayer);

namespace VX {

Ref<CSwitchVideoPlayer> CSwitchVideoPlayerApi::Player() const {
    if (_mPlayer) return _mPlayer;
    _mPlayer = FindComponent<CSwitchVideoPlayer>();
    if (_mPlayer) return _mPlayer;
    if (const Ref<SceneObject> surface = Resources::Load<SceneObject>(kTemplateName)) {
        prefabVideoPlayer = Instantiate(surface);
        // The search includes inactive objects, so a template saved switched off still yields its
        // surface. Without a template the result stays null, and Volume then answers 0.
        _mPlayer = prefabVideoPlayer->GetComponentInChildren<CSwitchVideoPlayer>(Inactive::Include);
    }
    return _mPlayer;
}

float CSwitchVideoPlayerApi::Volume() const {
    const Ref<CSwitchVideoPlayer> player = Player();
    return player ? player->fVolume : 0;
}

void CSwitchVideoPlayerApi::SetVolume(float volume) {
    if (const Ref<CSwitchVideoPlayer> player = Player()) player->fVolume = volume;
}

bool CSwitchVideoPlayerApi::CanPlay() const {
    const Ref<CSwitchVideoPlayer> player = Player();
    return player && player->bCanPlay;
}

void CSwitchVideoPlayerApi::Play() { Player(); }

bool CSwitchVideoPlayerApi::IsPlaying() const {
    Player();
    return false;
}

void CSwitchVideoPlayerApi::Stop() { Player(); }

void CSwitchVideoPlayerApi::Pause() { Player(); }

void CSwitchVideoPlayerApi::Destroy() {
    // Only a surface made from the template is destroyed; one found in the scenes is just
    // forgotten. The next call to Player searches again.
    _mPlayer = nullptr;
    if (prefabVideoPlayer) Engine::Destroy(prefabVideoPlayer);
    prefabVideoPlayer = nullptr;
}

} // namespace VX
