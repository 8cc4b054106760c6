#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <string_view>
#include <vector>

namespace VX {

class GamepadButtonIcon;

/// One controller model's look: the sheet holding its button sprites under the names every sheet uses.
struct GamepadTextureCollection {
    /// The model's name without blanks.
    std::string GamepadName;
    /// The sprite sheet, as in "art/ui/Gamepad".
    std::string Collection;
};

/// The key a controller's name is looked up by: the name without blanks.
struct GamepadIconsTextureCollectionNameGenerator {
    static std::string Generate(std::string_view joystickName);
};

/// The icon templates of controller buttons, on the gamepad's configuration object: which template stands for a
/// controller element or for an action.
class GamepadIconsList : public Component {
public:
    Ref<GamepadButtonIcon> DefaultIcon;
    /// Later entries win over earlier ones that match the same element.
    std::vector<Ref<GamepadButtonIcon>> IconsList;
    /// Controller models with a look of their own, by name without blanks; the first is the default.
    std::vector<GamepadTextureCollection> TextureCollections;

    /// The template for a controller element, for interface buttons or scene objects; none when nothing matches.
    Ref<GamepadButtonIcon> GetButtonIconPrefab(std::string_view buttonName, bool uiIcon) const;
    /// The default template for a name that is not one of the game's actions.
    Ref<GamepadButtonIcon> GetButtonIconPrefabByAction(std::string_view actionName) const;
    /// Picks the look of the controller of that name.
    void SetTextureCollection(std::string_view joystickName);
    /// The look in use; none when there are no collections.
    const GamepadTextureCollection* CurrenTextureCollection() const;

private:
    size_t mCurrentCollectionIndex = 0;
};

} // namespace VX
