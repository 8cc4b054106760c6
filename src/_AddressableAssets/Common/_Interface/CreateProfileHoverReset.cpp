#include "_AddressableAssets/Common/_Interface/CreateProfileHoverReset.h"

ENGINE_TYPE(QV1::CreateProfileHoverReset, Engine::Component, Buttons, ResetHoverState);

namespace QV1 {

// Each button drops its own hover when the pointer leaves it, so there is nothing to reset; scenes still bind this.
void CreateProfileHoverReset::ResetHoverState() {}

} // namespace QV1
