#include "AdvEngine/Minigames/Swap/SwapObjectsController.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_TYPE(Minigames::SwapObjectsController, Minigames::MinigameController, Items);

namespace Minigames {
namespace {

constexpr const char* kNoPlace = "_null_";

} // namespace

std::string SwapObjectsController::PlaceVarName(const std::string& itemName) const {
    return "MinigameItemPlace_" + Owner().Name() + "_" + itemName;
}

void SwapObjectsController::SavePlace(const std::string& itemName, const std::string& placeName,
                                      const std::string& sceneName) const {
    Profile::SaveLocalVar(PlaceVarName(itemName), placeName.empty() ? std::string(kNoPlace) : placeName, sceneName);
}

std::optional<std::string> SwapObjectsController::LoadPlace(const std::string& itemName,
                                                            const std::string& sceneName) const {
    const std::string name = PlaceVarName(itemName);
    if (!Profile::IsLocalVarExist(name, sceneName)) return std::nullopt;
    return Profile::LoadLocalVar<std::string>(name, sceneName);
}

} // namespace Minigames
