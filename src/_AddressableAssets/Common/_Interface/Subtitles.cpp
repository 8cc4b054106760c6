/*
 * Keeps the subtitles setting in one profile variable, which the options switch writes and a
 * cutscene's holder reads through IsSubtitlesOn.
 */
#include "_AddressableAssets/Common/_Interface/Subtitles.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Text.h"

ENGINE_TYPE(RH2::CheckboxSubtitles, VX::ButtonHandler, anim);
ENGINE_TYPE(RH2::Subtitles, Engine::Component);

namespace RH2 {

bool CheckboxSubtitles::IsSubtitlesOn() {
    // Without a saved value the answer is on, so subtitles show until the player first uses the
    // switch.
    if (!VX::Profile::IsGlobalVarExist(SubtitlesVar, false)) return true;
    return VX::Profile::LoadGlobalVar<bool>(SubtitlesVar, false);
}

void CheckboxSubtitles::OnFirstFrame() {
    const bool on = IsSubtitlesOn();
    SetTogglesState(on);
    if (anim) anim->SetBool("IsOn", on);
}

void CheckboxSubtitles::OnToggleStateChange(bool isOn) {
    VX::Profile::SaveGlobalVar(SubtitlesVar, isOn, false);
    if (anim) anim->SetBool("IsOn", isOn);
}

void Subtitles::OnCreate() {
    const bool on = CheckboxSubtitles::IsSubtitlesOn();
    // Inactive lines are included because a cutscene may activate them later. The setting is read
    // only here, so a change reaches holders created afterwards.
    for (const Ref<UI::Text>& line : Owner().GetComponentsInChildren<UI::Text>(Inactive::Include)) line->SetEnabled(on);
}

} // namespace RH2
