#include "AdvEngine/VXEngine/Profile/Visual/ProfilesList/ProfileButton.h"

#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Profile/Visual/ProfileEdit/ProfileEditPanel.h"
#include "AdvEngine/VXEngine/Profile/Visual/ProfilePanels.h"

ENGINE_TYPE(VX::ProfileButton, VX::ButtonHandler, profile, PromtDelete_SceneName, EditSceneName, ProfileNameObject,
            DeleteButton, ProfileBack, DeleteClick, EditClick);

namespace VX {

void ProfileButton::OnCreate() {
    ButtonHandler::OnCreate();
    if (!ProfileNameObject) return Log::Error(Owner().Name() + ": ProfileNameObject is not selected!", this);
    ProfileNameLabel = vxText::Create(ProfileNameObject);
}

void ProfileButton::OnEnable() { Profile::OnProfileSelected.Add(this, &ProfileButton::HandleProfileSelected); }

void ProfileButton::OnDisable() { Profile::OnProfileSelected.Remove(this, &ProfileButton::HandleProfileSelected); }

void ProfileButton::HandleProfileSelected(std::string selectedName) {
    SetButtonEnabled(selectedName != profile, /*resetState=*/true);
}

void ProfileButton::Setup(std::string profileName, bool selected) {
    profile = std::move(profileName);
    if (ProfileNameLabel) ProfileNameLabel->SetText(profile);
    // Every row is set up anew, so a row that was the selected one can be pressed again.
    SetButtonEnabled(!selected, /*resetState=*/true);
    // Enabled is the row's own state here, not whether a lock holds the interface for a moment.
    if (DeleteButton)
        DeleteButton->SetActive(Owner().IsActiveInHierarchy() && !selected && Profile::GetNumProfiles() > 1);
}

void ProfileButton::OnButtonClick() { Profile::SelectProfile(profile); }

void ProfileButton::DeleteClick() {
    if (PromtDelete_SceneName.empty()) return Profile::DeleteProfile(profile);
    Profile::SetDeleteProfileName(profile);
    ProfilePanels::Load(PromtDelete_SceneName);
}

void ProfileButton::EditClick() {
    ProfileEditPanel::Show("CreateProfile", ProfileEditPanel::EditMode::EditProfile, profile);
}

} // namespace VX
