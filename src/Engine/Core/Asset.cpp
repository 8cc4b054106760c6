/*
 * Tears an asset down once: the flag, set first, makes a repeated or nested Dismantle return.
 */
#include "Engine/Core/Asset.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/Log.h"

ENGINE_TYPE(Engine::Asset, Engine::Object);

namespace Engine {

void Asset::Dismantle() {
    if (std::exchange(dying_, true)) return;
    Guard(this, [this] { OnDestroy(); });
    Retire();
}

} // namespace Engine
