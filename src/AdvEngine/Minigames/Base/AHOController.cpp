/*
 * Remembers in the profile, per scene and controller name, that a hint was used; a flag never
 * saved reads as false.
 */
#include "AdvEngine/Minigames/Base/AHOController.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(Minigames::AHOController, Engine::Component);

namespace Minigames {
namespace {
// Reader and writer share this key, "Stage_HintUsed_" for a controller named "Stage"; changing it
// loses flags already saved.
std::string HintUsedName(const Component& controller) { return controller.Name() + "_HintUsed_"; }
} // namespace

bool AHOController::HintUsed() const {
    const std::string scene = ScenesLoader::GetSceneName(&Owner());
    return Profile::IsLocalVarExist(HintUsedName(*this), scene) &&
           Profile::LoadLocalVar<bool>(HintUsedName(*this), scene);
}

void AHOController::SetHintUsed() {
    Profile::SaveLocalVar(HintUsedName(*this), true, ScenesLoader::GetSceneName(&Owner()));
}

} // namespace Minigames
