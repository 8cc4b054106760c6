#include "AdvEngine/Platforms/AmazonManager.h"

ENGINE_TYPE(VX::AmazonManager, Engine::Component);

namespace VX {

// This build is not sold through that store.
void AmazonManager::OnFirstFrame() { Destroy(&Owner()); }

} // namespace VX
