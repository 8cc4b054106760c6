/*
 * Shifts the owner's world position by the motion as given, so callers scale speeds by frame time.
 */
#include "Engine/Physics/CharacterController.h"

#include "Engine/Core/Declare.h"
#include "Engine/Scenes/SceneObject.h"

ENGINE_TYPE(Engine::CharacterController, Engine::Component);

namespace Engine {

void CharacterController::Move(Vec3 motion) { Owner().SetPosition(Owner().Position() + motion); }

} // namespace Engine
