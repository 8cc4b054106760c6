/*
 * Names each label type with its base for ENGINE_TYPE.
 */
#include "Engine/Media/AudioLabels.h"

#include "Engine/Core/Declare.h"

ENGINE_TYPE(Engine::AudioMixerGroup, Engine::Asset);
ENGINE_TYPE(Engine::AudioListener, Engine::Component);
