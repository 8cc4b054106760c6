/*
 * Registers the video surface component with the engine, listing its seven fields.
 */
#include "AdvEngine/VXEngine/Video/CSwitchVideoPlayer.h"

ENGINE_TYPE(VX::CSwitchVideoPlayer, Engine::Component, fVolume, quad, lumaObject, chromaObject, needUpdateAspect,
            mKeepAspect, bCanPlay);
