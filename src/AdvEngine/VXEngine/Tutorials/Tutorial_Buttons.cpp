/*
 * Forwards clicks and toggles on stage templates to the running tutorial through TutorialsManager,
 * or through a panel when the close button has one. Next and skip do nothing when no manager is
 * found.
 */
#include "AdvEngine/VXEngine/Tutorials/Tutorial_Buttons.h"

#include "AdvEngine/VXEngine/Tutorials/Tutorial.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialPanel.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

ENGINE_TYPE(VX::Tutorial_ButtonClose, VX::ButtonHandler, Panel);
ENGINE_TYPE(VX::Tutorial_ButtonNext, VX::ButtonHandler);
ENGINE_TYPE(VX::Tutorial_ButtonPrev, VX::ButtonHandler);
ENGINE_TYPE(VX::Tutorial_ButtonSkip, VX::ButtonHandler);
ENGINE_TYPE(VX::Tutorial_ToogleSkipAll, VX::ButtonHandler);

namespace VX {

void Tutorial_ButtonClose::OnButtonClick() {
    if (clicked) return;
    // Nothing in this class clears the flag again, so a second click on the same button starts no
    // second routine.
    clicked = true;
    StartRoutine(CloseAtEndOfFrame());
}

Routine Tutorial_ButtonClose::CloseAtEndOfFrame() {
    co_await EndOfFrame();
    if (Panel) {
        Panel->TutorialClose();
    } else if (const Ref<TutorialsManager> manager = TutorialsManager::GetInstance()) {
        manager->TutorialClose(true);
    }
}

void Tutorial_ButtonNext::OnButtonClick() {
    const Ref<TutorialsManager> manager = TutorialsManager::GetInstance();
    // The current stage is passed as the one to ignore, so the stage just marked done is not
    // picked again.
    if (manager) manager->TutorialFirstEvailableStage(true, manager->GetCurrentStage());
}

void Tutorial_ButtonSkip::OnButtonClick() {
    if (const Ref<TutorialsManager> manager = TutorialsManager::GetInstance()) manager->TutorialEnd();
}

void Tutorial_ToogleSkipAll::OnToggleStateChange(bool isOn) { TutorialsManager::SetIsTutorialsSkipped(isOn); }

} // namespace VX
