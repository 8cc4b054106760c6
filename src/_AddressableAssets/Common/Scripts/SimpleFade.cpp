/*
 * Registers a component type that has no fields of its own.
 */
#include "_AddressableAssets/Common/Scripts/SimpleFade.h"

ENGINE_TYPE(SimpleFade, Engine::Component);
