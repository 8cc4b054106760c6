/*
 * Passes each line to the engine's log at info level.
 */
#include "Tolvane.AssetDelivery/Utils/Debug.h"

#include "Engine/Core/Log.h"

namespace Tolvane::AssetDelivery::Debug {

void Log(std::string_view line) { Engine::Log::Info(line); }

} // namespace Tolvane::AssetDelivery::Debug
