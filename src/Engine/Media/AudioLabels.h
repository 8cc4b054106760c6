#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Scenes/Component.h"

namespace Engine {

/// Names the mixer output that a source is meant for. Sounds are not mixed by group.
class AudioMixerGroup : public Asset {};

/// Marks the object that hears. Sound has no position here, so it changes nothing.
class AudioListener : public Component {};

} // namespace Engine
