#include "AdvEngine/Minigames/Grid/GridItem_Gamepad.h"

#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "Engine/Core/Lists.h"
#include "Engine/Input/InputPlayer.h"

#include <utility>

ENGINE_TYPE(Minigames::GridItem_Gamepad, Engine::Component, PressIconPrefab, PutIconPrefab, MoveIconPrefab,
            PressActionName);

namespace Minigames {
namespace {

using Delegate = GamepadManager::ActionDelegate;

void DestroyIcon(Ref<GamepadZoneIcon>& icon) {
    if (const Ref<GamepadZoneIcon> shown = std::exchange(icon, nullptr)) Destroy(&shown->Owner());
}

} // namespace

void GridItem_Gamepad::OnCreate() { MyDragable = Owner().GetComponent<DragableObject>(); }

Ref<GestureObjectBase> GridItem_Gamepad::HoverSource() const {
    if (MyDragable) return MyDragable;
    return Owner().GetComponent<ClickableObject>();
}

void GridItem_Gamepad::OnEnable() {
    if (const Ref<GestureObjectBase> source = HoverSource())
        Lists::AddOnce(source->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
    if (MyDragable) {
        MyDragable->OnDragStart.Add(this, &GridItem_Gamepad::OnSliderMoveStart);
        MyDragable->OnDragEnd.Add(this, &GridItem_Gamepad::OnSliderMoveEnd);
    }
    GamepadManager::AddInputEventDelegate_ButtonPress(PressActionName,
                                                      Delegate(this, &GridItem_Gamepad::OnPressSlider));
    GamepadManager::AddInputEventDelegate_ButtonRelease(PressActionName,
                                                        Delegate(this, &GridItem_Gamepad::OnReleaseSlider));
}

// Marks already shown stay until the next hover report.
void GridItem_Gamepad::OnDisable() {
    if (const Ref<GestureObjectBase> source = HoverSource())
        std::erase(source->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
    if (MyDragable) {
        MyDragable->OnDragStart.Remove(this, &GridItem_Gamepad::OnSliderMoveStart);
        MyDragable->OnDragEnd.Remove(this, &GridItem_Gamepad::OnSliderMoveEnd);
    }
    GamepadManager::RemoveInputEventDelegate_ButtonPress(PressActionName,
                                                         Delegate(this, &GridItem_Gamepad::OnPressSlider));
    GamepadManager::RemoveInputEventDelegate_ButtonRelease(PressActionName,
                                                           Delegate(this, &GridItem_Gamepad::OnReleaseSlider));
}

Ref<GamepadZoneIcon> GridItem_Gamepad::ShowIcon(Ref<GamepadZoneIcon> iconTemplate) {
    if (!iconTemplate) return nullptr;
    return GamepadZoneIcon::Create(&iconTemplate->Owner(), Owner().Parent(), Owner().Position());
}

bool GridItem_Gamepad::ZoneOver(Ref<GestureObjectBase> /*obj*/, bool bOver) {
    DestroyIcon(Icon);
    DestroyIcon(PutIcon);
    bool answer = false;
    if (GamepadManager::IsEnabled()) {
        if (IsMoving) {
            Icon = ShowIcon(MoveIconPrefab);
            if (!IsPress) PutIcon = ShowIcon(PutIconPrefab);
        } else if (bOver) {
            Icon = ShowIcon(PressIconPrefab);
        }
        answer = true;
    }
    IsOver = bOver;
    return answer;
}

void GridItem_Gamepad::OnSliderMoveStart(Ref<DragableObject> /*obj*/) {
    IsMoving = true;
    ZoneOver(MyDragable, IsOver);
}

void GridItem_Gamepad::OnSliderMoveEnd(Ref<DragableObject> /*obj*/) {
    IsMoving = false;
    ZoneOver(MyDragable, IsOver);
}

void GridItem_Gamepad::OnPressSlider(const ActionEvent& /*event*/) {
    IsPress = true;
    ZoneOver(nullptr, IsOver);
}

void GridItem_Gamepad::OnReleaseSlider(const ActionEvent& /*event*/) {
    IsPress = false;
    ZoneOver(nullptr, IsOver);
}

} // namespace Minigames
