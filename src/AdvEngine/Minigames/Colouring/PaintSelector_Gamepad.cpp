/*
 * Steps the brush through a list of jars by gamepad. A drag begun with the gamepad sets IsDragable
 * and shows the mark; the end of the drag clears both. While the flag is set, a released button
 * finds the jar matching the controller's CurrentColor, moves one place along the list and writes
 * the new colour to both controller and brush. No position is stored, so a colour taken by dipping
 * is followed as well.
 */
#include "AdvEngine/Minigames/Colouring/PaintSelector_Gamepad.h"

#include "AdvEngine/Minigames/Colouring/ColouringRules.h"
#include "AdvEngine/Minigames/Colouring/MothersPaintingMinigameController.h"
#include "AdvEngine/Minigames/Colouring/PaintingBrush.h"
#include "AdvEngine/Minigames/Colouring/PaintingJar.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"

ENGINE_TYPE(Minigames::PaintSelector_Gamepad, Engine::Component, Controller, PaintJars, Brush, PrevColor_ActionName,
            NextColor_ActionName, ChangeColorIconPrefab);

namespace Minigames {

namespace {

using Delegate = GamepadManager::ActionDelegate;

} // namespace

void PaintSelector_Gamepad::OnFirstFrame() {
    if (Brush) DragBrush = Brush->Owner().GetComponent<DragableObject>();
    if (DragBrush) {
        DragBrush->OnDragStart.Add(this, &PaintSelector_Gamepad::DragStartHandler);
        DragBrush->OnDragEnd.Add(this, &PaintSelector_Gamepad::DragEndHandler);
    }
    StartRoutine(RegisterActions());
}

Routine PaintSelector_Gamepad::RegisterActions() {
    co_await NextFrame();
    if (!PrevColor_ActionName.empty())
        GamepadManager::AddInputEventDelegate_ButtonRelease(PrevColor_ActionName,
                                                            Delegate(this, &PaintSelector_Gamepad::OnPrevColor));
    if (!NextColor_ActionName.empty())
        GamepadManager::AddInputEventDelegate_ButtonRelease(NextColor_ActionName,
                                                            Delegate(this, &PaintSelector_Gamepad::OnNextColor));
    GamepadManager::OnActivate.Add(this, &PaintSelector_Gamepad::OnGamepadActivate);
    // Set only once the delegates are in place; an object destroyed during the one-frame wait then
    // skips their removal.
    actionsRegistered_ = true;
}

void PaintSelector_Gamepad::OnDestroy() {
    if (DragBrush) {
        DragBrush->OnDragStart.Remove(this, &PaintSelector_Gamepad::DragStartHandler);
        DragBrush->OnDragEnd.Remove(this, &PaintSelector_Gamepad::DragEndHandler);
    }
    if (actionsRegistered_) {
        // Removal uses the names as they are now, so they must not change after registration.
        if (!PrevColor_ActionName.empty())
            GamepadManager::RemoveInputEventDelegate_ButtonRelease(PrevColor_ActionName,
                                                                   Delegate(this, &PaintSelector_Gamepad::OnPrevColor));
        if (!NextColor_ActionName.empty())
            GamepadManager::RemoveInputEventDelegate_ButtonRelease(NextColor_ActionName,
                                                                   Delegate(this, &PaintSelector_Gamepad::OnNextColor));
        GamepadManager::OnActivate.Remove(this, &PaintSelector_Gamepad::OnGamepadActivate);
    }
    DestroyIcon();
}

void PaintSelector_Gamepad::DestroyIcon() {
    // The member is emptied before the object is destroyed, so calling this again does nothing.
    if (const Ref<GamepadZoneIcon> icon = std::exchange(ChangeColorIcon, nullptr)) Destroy(&icon->Owner());
}

void PaintSelector_Gamepad::DragStartHandler(Ref<DragableObject> /*dragable*/) {
    // A drag begun with another device leaves IsDragable false, and the colour actions are then
    // ignored.
    if (!vxInputManager::Instance()->IsGamepadActive()) return;
    // Removes a mark still standing, since the assignment below would overwrite the reference
    // needed to destroy it.
    DestroyIcon();
    if (ChangeColorIconPrefab && Brush)
        ChangeColorIcon =
            GamepadZoneIcon::Create(&ChangeColorIconPrefab->Owner(), &Brush->Owner(), Brush->Owner().Position());
    IsDragable = true;
}

void PaintSelector_Gamepad::DragEndHandler(Ref<DragableObject> /*dragable*/) {
    DestroyIcon();
    IsDragable = false;
}

// Runs whether the gamepad was switched on or off. IsDragable is left as it is, so only the mark
// goes.
void PaintSelector_Gamepad::OnGamepadActivate(bool /*active*/) { DestroyIcon(); }

void PaintSelector_Gamepad::OnPrevColor(const ActionEvent& /*event*/) { StepColor(-1); }

void PaintSelector_Gamepad::OnNextColor(const ActionEvent& /*event*/) { StepColor(+1); }

void PaintSelector_Gamepad::StepColor(int32_t step) {
    if (!Controller || !IsDragable) return;
    // With three jars, next from index 2 gives 3 and wraps to 0; previous from 0 gives -1 and
    // wraps to 2. A colour found in no jar counts as -1, so next picks the first jar and previous,
    // at -2, the last.
    SelectColor(GetCurrentPaint(Controller->CurrentColor) + step);
}

int32_t PaintSelector_Gamepad::GetCurrentPaint(Rgba color) const {
    for (size_t i = 0; i < PaintJars.size(); ++i) {
        // Jars are told apart by colour alone: where two share one, the earlier is the position
        // stepped from.
        if (PaintJars[i] && ColouringRules::SameColour(PaintJars[i]->MyColor, color)) return static_cast<int32_t>(i);
    }
    return -1;
}

void PaintSelector_Gamepad::SelectColor(int32_t index) {
    // WrapJar has no valid index to give for an empty list, so that case must end here.
    if (PaintJars.empty() || !Brush) return;
    const Ref<PaintingJar> jar = PaintJars[static_cast<size_t>(ColouringRules::WrapJar(index, PaintJars.size()))];
    if (!jar) {
        Log::Error(Owner().Name() + ": an entry of PaintJars is not set", &Owner());
        return;
    }
    // Both are set together because fields are painted with the controller's colour while the
    // player sees the brush's.
    if (Controller) Controller->CurrentColor = jar->MyColor;
    Brush->SetColor(jar->MyColor);
}

} // namespace Minigames
