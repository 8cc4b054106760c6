#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <string_view>
#include <vector>

namespace VX {

class GamepadButtonIcon;

/// The icon templates of controller buttons, on the gamepad's configuration object: which template stands for a
/// controller element or for an action.
class GamepadIconsList : public Component {
public:
    Ref<GamepadButtonIcon> DefaultIcon;
    /// Later entries win over earlier ones that match the same element.
    std::vector<Ref<GamepadButtonIcon>> IconsList;
    /// Controller models with a look of their own, by name without blanks; the first is the default.
    std::vector<std::string> TextureCollections;

    /// The template for a controller element, for interface buttons or scene objects; none when nothing matches.
    Ref<GamepadButtonIcon> GetButtonIconPrefab(std::string_view buttonName, bool uiIcon) const;
    /// The default template for a name that is not one of the game's actions.
    Ref<GamepadButtonIcon> GetButtonIconPrefabByAction(std::string_view actionName) const;
    /// Picks the look of the controller of that name.
    void SetTextureCollection(std::string_view joystickName);
    /// The model whose look is in use; empty when there are none.
    std::string CurrenTextureCollection() const;

private:
    size_t mCurrentCollectionIndex = 0;
};

} // namespace VX
