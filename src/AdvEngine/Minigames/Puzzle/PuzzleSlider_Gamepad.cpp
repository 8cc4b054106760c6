#include "AdvEngine/Minigames/Puzzle/PuzzleSlider_Gamepad.h"

#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "Engine/Core/Lists.h"

#include <utility>

ENGINE_TYPE(Minigames::PuzzleSlider_Gamepad, Engine::Component, PressIconPrefab, PutIconPrefab, MoveIconPrefab,
            PressActionName);

namespace Minigames {
namespace {

using Delegate = GamepadManager::ActionDelegate;

void DestroyIcon(Ref<GamepadZoneIcon>& icon) {
    if (const Ref<GamepadZoneIcon> shown = std::exchange(icon, nullptr)) Destroy(&shown->Owner());
}

} // namespace

void PuzzleSlider_Gamepad::OnCreate() { MyDragable = Owner().GetComponent<DragableObject>(); }

void PuzzleSlider_Gamepad::OnEnable() {
    if (MyDragable) {
        Lists::AddOnce(MyDragable->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
        MyDragable->OnDragStart.Add(this, &PuzzleSlider_Gamepad::OnSliderMoveStart);
        MyDragable->OnDragEnd.Add(this, &PuzzleSlider_Gamepad::OnSliderMoveEnd);
    }
    GamepadManager::AddInputEventDelegate_ButtonPress(PressActionName,
                                                      Delegate(this, &PuzzleSlider_Gamepad::OnPressSlider));
    GamepadManager::AddInputEventDelegate_ButtonRelease(PressActionName,
                                                        Delegate(this, &PuzzleSlider_Gamepad::OnReleaseSlider));
}

// Marks already shown stay until the next hover.
void PuzzleSlider_Gamepad::OnDisable() {
    if (MyDragable) {
        std::erase(MyDragable->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
        MyDragable->OnDragStart.Remove(this, &PuzzleSlider_Gamepad::OnSliderMoveStart);
        MyDragable->OnDragEnd.Remove(this, &PuzzleSlider_Gamepad::OnSliderMoveEnd);
    }
    GamepadManager::RemoveInputEventDelegate_ButtonPress(PressActionName,
                                                         Delegate(this, &PuzzleSlider_Gamepad::OnPressSlider));
    GamepadManager::RemoveInputEventDelegate_ButtonRelease(PressActionName,
                                                           Delegate(this, &PuzzleSlider_Gamepad::OnReleaseSlider));
}

bool PuzzleSlider_Gamepad::ZoneOver(Ref<GestureObjectBase> /*obj*/, bool bOver) {
    DestroyIcon(Icon);
    DestroyIcon(PutIcon);
    const bool handled = GamepadManager::IsEnabled();
    if (handled && IsMoving) {
        Icon = ShowIcon(MoveIconPrefab);
        if (!IsPress) PutIcon = ShowIcon(PutIconPrefab);
    } else if (handled && bOver) {
        Icon = ShowIcon(PressIconPrefab);
    }
    IsOver = bOver;
    return handled;
}

Ref<GamepadZoneIcon> PuzzleSlider_Gamepad::ShowIcon(const Ref<GamepadZoneIcon>& iconTemplate) {
    if (!iconTemplate) return nullptr;
    return GamepadZoneIcon::Create(&iconTemplate->Owner(), Owner().Parent(), Owner().Position());
}

void PuzzleSlider_Gamepad::OnSliderMoveStart(Ref<DragableObject> dragable) {
    IsMoving = true;
    ZoneOver(dragable, IsOver);
}

void PuzzleSlider_Gamepad::OnSliderMoveEnd(Ref<DragableObject> dragable) {
    IsMoving = false;
    ZoneOver(dragable, IsOver);
}

void PuzzleSlider_Gamepad::OnPressSlider(const ActionEvent& /*event*/) {
    IsPress = true;
    ZoneOver(nullptr, IsOver);
}

void PuzzleSlider_Gamepad::OnReleaseSlider(const ActionEvent& /*event*/) {
    IsPress = false;
    ZoneOver(nullptr, IsOver);
}

} // namespace Minigames
