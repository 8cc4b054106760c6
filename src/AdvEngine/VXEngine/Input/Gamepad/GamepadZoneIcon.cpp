#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"

ENGINE_TYPE(VX::GamepadZoneIcon, Engine::Component, UnderRoot, OnPress);

namespace VX {

// The copy keeps the template's own size whatever the scale of the zone it stands on.
Ref<GamepadZoneIcon> GamepadZoneIcon::Create(Ref<SceneObject> iconTemplate, Ref<SceneObject> parent,
                                             Vec3 worldPosition) {
    if (!iconTemplate || !parent) return nullptr;
    const Ref<GamepadZoneIcon> model = iconTemplate->GetComponent<GamepadZoneIcon>();
    const Ref<SceneObject> holder = model && model->UnderRoot ? parent->Root() : parent;
    const Ref<SceneObject> copy = Instantiate(iconTemplate, holder);
    if (!copy) return nullptr;
    const Ref<GamepadZoneIcon> icon = copy->GetComponent<GamepadZoneIcon>();
    if (!icon) {
        Log::Error("GamepadZoneIcon: the icon template " + iconTemplate->Name() + " has no GamepadZoneIcon", parent);
        Destroy(copy);
        return nullptr;
    }
    const Vec3 inherited = holder->WorldScale();
    const Vec3 own = iconTemplate->LocalScale();
    copy->SetLocalScale({inherited.x != 0 ? own.x / inherited.x : own.x, inherited.y != 0 ? own.y / inherited.y : own.y,
                         inherited.z != 0 ? own.z / inherited.z : own.z});
    copy->SetPosition(parent->Position() + worldPosition);
    return icon;
}

void GamepadZoneIcon::OnButtonClick() {
    ++clickCount_;
    OnPress.Raise();
}

void GamepadZoneIcon::OnButtonDropClick() { OnButtonClick(); }

} // namespace VX
