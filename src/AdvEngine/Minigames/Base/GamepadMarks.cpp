/*
 * Shows and removes the gamepad's marks at a minigame piece, working from three flags: hover, move
 * and press. Hover reports, the start and end of a drag and the press action each set one flag,
 * and all of them end in ZoneOver, which throws the old marks away and makes the ones that fit.
 * Subscriptions are taken in OnEnable and given back in OnDisable, so both must see the same hover
 * source and action name.
 */
#include "AdvEngine/Minigames/Base/GamepadMarks.h"

#include "AdvEngine/Minigames/Base/Follow.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "Engine/Core/Lists.h"

#include <algorithm>
#include <utility>

ENGINE_TYPE(Minigames::GamepadHoverMarks, Engine::Component);
ENGINE_TYPE(Minigames::GamepadMoveMarks, Minigames::GamepadHoverMarks, PressIconPrefab, PutIconPrefab, MoveIconPrefab,
            PressActionName);
ENGINE_TYPE(Minigames::GamepadDragMarks, Minigames::GamepadMoveMarks);
ENGINE_TYPE(Minigames::GamepadInputMarks, Minigames::GamepadHoverMarks);

namespace Minigames {

void GamepadHoverMarks::FollowHover(bool follow) {
    const Ref<GestureObjectBase> source = HoverSource();
    if (!source) return;
    const Ref<IZoneOverHandler> handler(this);
    if (follow) {
        Lists::AddOnce(source->OnZoneOverHandlers, handler);
    } else {
        std::erase(source->OnZoneOverHandlers, handler);
    }
}

Ref<GamepadZoneIcon> GamepadHoverMarks::ShowMark(const Ref<GamepadZoneIcon>& iconTemplate,
                                                 Ref<SceneObject> parent) const {
    if (!iconTemplate) return nullptr;
    return GamepadZoneIcon::Create(&iconTemplate->Owner(), parent, Owner().Position());
}

void GamepadHoverMarks::RemoveMark(Ref<GamepadZoneIcon>& mark) {
    // The field is emptied before the object is destroyed, and an empty field is left alone, so
    // RemoveMarks may run when nothing is shown.
    if (const Ref<GamepadZoneIcon> shown = std::exchange(mark, nullptr)) Destroy(&shown->Owner());
}

void GamepadMoveMarks::OnEnable() {
    FollowHover(true);
    FollowMove(true);
    FollowPress(true);
}

void GamepadMoveMarks::OnDisable() {
    FollowHover(false);
    FollowMove(false);
    FollowPress(false);
}

void GamepadMoveMarks::FollowPress(bool follow) {
    // The name must stay the same from OnEnable to OnDisable, because the removal uses whatever
    // name is held at that time.
    if (PressActionName.empty() && !FollowsUnnamedPress()) return;
    const GamepadManager::ActionDelegate press(this, &GamepadMoveMarks::OnPress);
    const GamepadManager::ActionDelegate release(this, &GamepadMoveMarks::OnRelease);
    if (follow) {
        GamepadManager::AddInputEventDelegate_ButtonPress(PressActionName, press);
        GamepadManager::AddInputEventDelegate_ButtonRelease(PressActionName, release);
    } else {
        GamepadManager::RemoveInputEventDelegate_ButtonPress(PressActionName, press);
        GamepadManager::RemoveInputEventDelegate_ButtonRelease(PressActionName, release);
    }
}

void GamepadMoveMarks::RemoveMarks() {
    RemoveMark(Icon);
    RemoveMark(PutIcon);
}

bool GamepadMoveMarks::ZoneOver(Ref<GestureObjectBase> /*obj*/, bool bOver) {
    // The marks are rebuilt from nothing on each call, so none is shown twice. While the piece
    // moves, hover does not matter: with the press let go both the move and the put mark are asked
    // for, with it held only the move mark. At rest, hover alone brings the press mark.
    RemoveMarks();
    const bool handled = GamepadManager::IsEnabled();
    if (handled && IsMoving) {
        Icon = ShowMark(MoveIconPrefab, Owner().Parent());
        if (!IsPress) PutIcon = ShowMark(PutIconPrefab, Owner().Parent());
    } else if (handled && bOver) {
        Icon = ShowMark(PressIconPrefab, Owner().Parent());
    }
    // Kept even when the pad is off, because SetMoving and SetPress pass it back in to rebuild the
    // marks.
    IsOver = bOver;
    return handled;
}

void GamepadMoveMarks::SetMoving(bool moving) {
    IsMoving = moving;
    ZoneOver(nullptr, IsOver);
}

void GamepadMoveMarks::SetPress(bool press) {
    IsPress = press;
    ZoneOver(nullptr, IsOver);
}

void GamepadMoveMarks::OnPress(const ActionEvent& /*event*/) { SetPress(true); }

void GamepadMoveMarks::OnRelease(const ActionEvent& /*event*/) { SetPress(false); }

// HoverSource and FollowMove both read this field, so it has to be filled before OnEnable
// subscribes. Without a drag component only the press is followed.
void GamepadDragMarks::OnCreate() { MyDragable = Owner().GetComponent<DragableObject>(); }

Ref<GestureObjectBase> GamepadDragMarks::HoverSource() const { return MyDragable; }

void GamepadDragMarks::FollowMove(bool follow) {
    if (!MyDragable) return;
    Follow(MyDragable->OnDragStart, follow, {this, &GamepadDragMarks::OnSliderMoveStart});
    Follow(MyDragable->OnDragEnd, follow, {this, &GamepadDragMarks::OnSliderMoveEnd});
}

void GamepadDragMarks::OnSliderMoveStart(Ref<DragableObject> /*dragable*/) { SetMoving(true); }

void GamepadDragMarks::OnSliderMoveEnd(Ref<DragableObject> /*dragable*/) { SetMoving(false); }

void GamepadDragMarks::OnPressSlider(const ActionEvent& /*event*/) { SetPress(true); }

void GamepadDragMarks::OnReleaseSlider(const ActionEvent& /*event*/) { SetPress(false); }

void GamepadInputMarks::OnFirstFrame() {
    // The present state is told by hand, since the event is subscribed to only afterwards.
    OnGamepadActivate(GamepadManager::IsEnabled());
    GamepadManager::OnActivate.Add(this, &GamepadInputMarks::OnGamepadActivate);
}

void GamepadInputMarks::OnDestroy() { GamepadManager::OnActivate.Remove(this, &GamepadInputMarks::OnGamepadActivate); }

} // namespace Minigames
