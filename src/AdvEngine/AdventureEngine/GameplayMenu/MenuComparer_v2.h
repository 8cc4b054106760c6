#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace Adv {

/// Holds the gameplay menu templates and shows one of them, by name, under its own object.
class MenuComparer_v2 : public Component {
public:
    std::vector<Ref<SceneObject>> Menus;

    /// The template of that name, or none.
    Ref<SceneObject> GetMenuByName(const std::string& name) const;
    /// Replaces the shown menu by the template of that name.
    void LoadPanel(const std::string& name);

    Ref<SceneObject> CurrentMenu() const { return currentMenu_; }

private:
    Ref<SceneObject> currentMenu_;
};

} // namespace Adv
