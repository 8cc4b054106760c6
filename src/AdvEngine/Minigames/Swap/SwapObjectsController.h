#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"

#include <optional>

namespace Minigames {

/// The controller of a swap minigame: items that move between places. This holds what lies beyond the moves
/// themselves: its items, and the record of the place each item stands on, kept in the minigame's scene so that a
/// reload puts every item back.
class SwapObjectsController : public MinigameController {
public:
    /// The items of this minigame.
    std::vector<Ref<SceneObject>> Items;

    /// The local variable that records where `item` of this controller stands.
    std::string PlaceVarName(const std::string& itemName) const;
    /// Records the place `item` stands on ("_null_" for none) in the scene `sceneName`.
    void SavePlace(const std::string& itemName, const std::string& placeName, const std::string& sceneName) const;
    /// The recorded place, when there is a record.
    std::optional<std::string> LoadPlace(const std::string& itemName, const std::string& sceneName) const;
};

} // namespace Minigames
