#include "AdvEngine/Minigames/Rotation/mgRotationItemByDrag_Gamepad.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"
#include "Engine/Core/Lists.h"

ENGINE_TYPE(Minigames::mgRotationItemByDrag_Gamepad, Engine::Component, PressIconPrefab, PutIconPrefab, MoveIconPrefab,
            PressActionName);

namespace Minigames {
namespace {

using Delegate = GamepadManager::ActionDelegate;

} // namespace

void mgRotationItemByDrag_Gamepad::OnCreate() { MyRotable = Owner().GetComponent<RotateObject>(); }

void mgRotationItemByDrag_Gamepad::OnEnable() { Subscribe(true); }

void mgRotationItemByDrag_Gamepad::OnDisable() { Subscribe(false); }

void mgRotationItemByDrag_Gamepad::OnDestroy() { RemoveIcons(); }

void mgRotationItemByDrag_Gamepad::Subscribe(bool subscribe) {
    if (MyRotable) {
        if (subscribe) {
            Lists::AddOnce(MyRotable->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
            MyRotable->OnRotateBegin.Add(this, &mgRotationItemByDrag_Gamepad::OnRotateBegin);
            MyRotable->OnRotateEnd.Add(this, &mgRotationItemByDrag_Gamepad::OnRotateEnd);
        } else {
            std::erase(MyRotable->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
            MyRotable->OnRotateBegin.Remove(this, &mgRotationItemByDrag_Gamepad::OnRotateBegin);
            MyRotable->OnRotateEnd.Remove(this, &mgRotationItemByDrag_Gamepad::OnRotateEnd);
        }
    }
    if (PressActionName.empty()) return;
    const Delegate press(this, &mgRotationItemByDrag_Gamepad::OnPress);
    const Delegate release(this, &mgRotationItemByDrag_Gamepad::OnRelease);
    if (subscribe) {
        GamepadManager::AddInputEventDelegate_ButtonPress(PressActionName, press);
        GamepadManager::AddInputEventDelegate_ButtonRelease(PressActionName, release);
    } else {
        GamepadManager::RemoveInputEventDelegate_ButtonPress(PressActionName, press);
        GamepadManager::RemoveInputEventDelegate_ButtonRelease(PressActionName, release);
    }
}

void mgRotationItemByDrag_Gamepad::OnRotateBegin(Ref<RotateObject> /*rotable*/) {
    IsMoving = true;
    ZoneOver(nullptr, IsOver);
}

void mgRotationItemByDrag_Gamepad::OnRotateEnd(Ref<RotateObject> /*rotable*/) {
    IsMoving = false;
    ZoneOver(nullptr, IsOver);
}

void mgRotationItemByDrag_Gamepad::OnPress(const ActionEvent& /*event*/) {
    IsPress = true;
    ZoneOver(nullptr, IsOver);
}

void mgRotationItemByDrag_Gamepad::OnRelease(const ActionEvent& /*event*/) {
    IsPress = false;
    ZoneOver(nullptr, IsOver);
}

void mgRotationItemByDrag_Gamepad::RemoveIcons() {
    if (const Ref<GamepadZoneIcon> icon = std::exchange(Icon, nullptr)) Destroy(&icon->Owner());
    if (const Ref<GamepadZoneIcon> icon = std::exchange(PutIcon, nullptr)) Destroy(&icon->Owner());
}

Ref<GamepadZoneIcon> mgRotationItemByDrag_Gamepad::ShowIcon(const Ref<GamepadZoneIcon>& iconTemplate) {
    if (!iconTemplate) return nullptr;
    SceneObject& piece = Owner();
    return GamepadZoneIcon::Create(&iconTemplate->Owner(), piece.Parent(), piece.Position());
}

bool mgRotationItemByDrag_Gamepad::ZoneOver(Ref<GestureObjectBase> /*obj*/, bool bOver) {
    RemoveIcons();
    const bool handled = GamepadManager::IsEnabled();
    if (handled) {
        if (IsMoving) {
            Icon = ShowIcon(MoveIconPrefab);
            if (!IsPress) PutIcon = ShowIcon(PutIconPrefab);
        } else if (bOver) {
            Icon = ShowIcon(PressIconPrefab);
        }
    }
    IsOver = bOver;
    return handled;
}

} // namespace Minigames
