/*
 * Registers the component type with the engine, without listing any fields.
 */
#include "AdvEngine/VXEngine/SceneManager/ScenfeManager.h"

ENGINE_TYPE(VX::ScenfeManager, Engine::Component);
