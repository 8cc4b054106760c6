#include "AdvEngine/VXEngine/Interface/Options/OptionCheckboxes.h"

#include "Engine/Graphics/Screen.h"
#include "Engine/Motion/Animator.h"

ENGINE_TYPE(VX::OptionCheckbox, VX::ButtonHandler, anim);
ENGINE_TYPE(VX::CheckboxFullscreen, VX::OptionCheckbox);

namespace VX {

void OptionCheckbox::OnFirstFrame() {
    const bool state = CurrentState();
    SetTogglesState(state);
    ShowOnAnimator(state);
}

void OptionCheckbox::OnToggleStateChange(bool isOn) {
    Apply(isOn);
    ShowOnAnimator(isOn);
}

void OptionCheckbox::ShowOnAnimator(bool isOn) {
    if (anim) anim->SetBool(AnimatorParameter, isOn);
}

bool CheckboxFullscreen::CurrentState() const { return Screen::IsFullScreen(); }

void CheckboxFullscreen::Apply(bool isOn) { Screen::SetFullScreen(isOn); }

} // namespace VX
