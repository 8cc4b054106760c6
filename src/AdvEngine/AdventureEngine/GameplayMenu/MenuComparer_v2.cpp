#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"

ENGINE_TYPE(Adv::MenuComparer_v2, Engine::Component, Menus);

namespace Adv {

Ref<SceneObject> MenuComparer_v2::GetMenuByName(const std::string& name) const {
    const auto found =
        std::ranges::find_if(Menus, [&](const Ref<SceneObject>& menu) { return menu && menu->Name() == name; });
    return found == Menus.end() ? nullptr : *found;
}

void MenuComparer_v2::LoadPanel(const std::string& name) {
    const Ref<SceneObject> menu = GetMenuByName(name);
    if (!menu) {
        Log::Error("MenuComparer LoadPanel cant find menu " + name);
        return;
    }
    Destroy(currentMenu_);
    currentMenu_ = Instantiate(menu, &Owner());
}

} // namespace Adv
