#include "AdvEngine/AdventureEngine/AudioPlayer/AudioPlayer.h"

ENGINE_TYPE(Adv::AudioPlayer, Engine::Component);
