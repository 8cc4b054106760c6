#pragma once

// What nearly every component needs; the build precompiles it. The other modules are included header by header.

#include "Engine/Content/ContentError.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Layers.h"
#include "Engine/Content/Resources.h"
#include "Engine/Content/SceneLoading.h"
#include "Engine/Core/App.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/Declare.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Jobs.h"
#include "Engine/Core/Lists.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scenes/Scenes.h"

#include <fmt/format.h>
