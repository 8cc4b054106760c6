/*
 * Registers the component with its one field, the player reference.
 */
#include "AdvEngine/VXEngine/Video/MoviePlayerCamUpdate.h"

#include "AdvEngine/VXEngine/Video/MoviePlayer.h"

ENGINE_TYPE(VX::MoviePlayerCamUpdate, Engine::Component, mPlayer);
