#include "AdvEngine/VXEngine/Test/advAutoPlay.h"

ENGINE_TYPE(VX::advAutoPlay, Engine::Component, IsEnabled);
