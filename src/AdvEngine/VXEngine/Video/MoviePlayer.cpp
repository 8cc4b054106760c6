/*
 * Registers the player interface and gives Init an empty default that leaves bInited false.
 */
#include "AdvEngine/VXEngine/Video/MoviePlayer.h"

#include "Engine/Media/VideoClip.h"

ENGINE_TYPE(VX::MoviePlayer, Engine::Component);

namespace VX {

void MoviePlayer::Init(Ref<BoxCollider> /*collider*/) {}

} // namespace VX
