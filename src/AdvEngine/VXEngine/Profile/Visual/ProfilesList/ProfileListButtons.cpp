/*
 * Buttons around the profile list that forward a press and hold no logic of their own. Edit and
 * delete go through the ProfileButton of their row, which knows the profile's name. The row hands
 * that name to Profile before it loads the confirmation panel, so the confirming button passes
 * none.
 */
#include "AdvEngine/VXEngine/Profile/Visual/ProfilesList/ProfileListButtons.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Profile/Visual/ProfileEdit/ProfileEditPanel.h"
#include "AdvEngine/VXEngine/Profile/Visual/ProfilesList/ProfileButton.h"

ENGINE_TYPE(VX::ProfileCreateButton, VX::ButtonHandler, CreatePanelName);
ENGINE_TYPE(VX::ProfileEditButton, VX::ButtonHandler, ButtonProfile);
ENGINE_TYPE(VX::ProfileDeleteButton, VX::ButtonHandler, ButtonProfile);
ENGINE_TYPE(VX::ProfilePromtDeleteButton, VX::ButtonHandler);

namespace VX {

void ProfileCreateButton::OnButtonClick() {
    // The name stays empty because Show takes one only in mode EditProfile.
    ProfileEditPanel::Show(CreatePanelName, ProfileEditPanel::EditMode::CreateProfile, {});
}

void ProfileEditButton::OnButtonClick() {
    if (ButtonProfile) ButtonProfile->EditClick();
}

void ProfileDeleteButton::OnButtonClick() {
    if (ButtonProfile) ButtonProfile->DeleteClick();
}

void ProfilePromtDeleteButton::OnButtonClick() { Profile::OnPromptDeleteProfile(); }

} // namespace VX
