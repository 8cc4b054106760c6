/*
 * Gives the option switches one shared flow and leaves to each class only how its setting is read
 * and written. On the first frame CurrentState sets the toggle and the animator; from then on a
 * toggle change goes to Apply and then to the animator. Settings live in the cursor, the sound
 * manager or the screen, so no copy is kept here.
 */
#include "AdvEngine/VXEngine/Interface/Options/OptionCheckboxes.h"

#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Motion/Animator.h"

ENGINE_TYPE(VX::OptionCheckbox, VX::ButtonHandler, anim);
ENGINE_TYPE(VX::CheckboxCursorMode, VX::OptionCheckbox);
ENGINE_TYPE(VX::CheckboxFullscreen, VX::OptionCheckbox);
ENGINE_TYPE(VX::CheckboxMusic, VX::OptionCheckbox);
ENGINE_TYPE(VX::CheckboxSound, VX::OptionCheckbox);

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

// The animator is optional; without one the setting is still applied.
void OptionCheckbox::ShowOnAnimator(bool isOn) {
    if (anim) anim->SetBool(AnimatorParameter, isOn);
}

// The switch means the opposite of the hardware cursor flag, so reading and applying both negate
// it. Without a cursor it shows as off.
bool CheckboxCursorMode::CurrentState() const {
    const Ref<PlayerCursor> cursor = PlayerCursor::Instance();
    return cursor && !cursor->HardwareCursor();
}

void CheckboxCursorMode::Apply(bool isOn) {
    if (const Ref<PlayerCursor> cursor = PlayerCursor::Instance()) cursor->SetHardwareCursor(!isOn);
}

// Without a sound manager the switch shows as off, and Apply changes nothing.
bool CheckboxMusic::CurrentState() const {
    const Ref<SoundManager> sound = SoundManager::Instance();
    return sound && sound->IsMusicOn();
}

void CheckboxMusic::Apply(bool isOn) {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->SetMusicOn(isOn);
}

bool CheckboxSound::CurrentState() const {
    const Ref<SoundManager> sound = SoundManager::Instance();
    return sound && sound->IsSoundOn();
}

void CheckboxSound::Apply(bool isOn) {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->SetSoundOn(isOn);
}

bool CheckboxFullscreen::CurrentState() const { return Screen::IsFullScreen(); }

void CheckboxFullscreen::Apply(bool isOn) { Screen::SetFullScreen(isOn); }

} // namespace VX
