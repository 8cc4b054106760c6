/*
 * Fills a fixed set of row buttons from the listed profiles and decides whether another profile
 * may be added. Creation, deletion, selection and editing events all lead to the same full
 * refresh, so no row is updated on its own. The events are followed only while the component is
 * enabled, and the first frame does the initial fill.
 */
#include "AdvEngine/VXEngine/Profile/Visual/ProfilesList/ProfileVisual.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Profile/Visual/ProfileEdit/ProfileEditPanel.h"
#include "AdvEngine/VXEngine/Profile/Visual/ProfilesList/ProfileButton.h"
#include "Engine/UI/Button.h"

ENGINE_TYPE(VX::ProfileVisual, Engine::Component, ProfileButtons, AddProfileButton, HideNewProfileButton, MaxProfiles,
            DeleteClick);

namespace VX {

namespace {
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

void ProfileVisual::OnEnable() {
    Profile::OnProfileCreated.Add(this, &ProfileVisual::HandleProfileChange);
    Profile::OnProfileDeleted.Add(this, &ProfileVisual::HandleProfileChange);
    Profile::OnProfileSelected.Add(this, &ProfileVisual::HandleProfileChange);
    ProfileEditPanel::OnProfileEdited.Add(this, &ProfileVisual::HandleProfileChange);
}

void ProfileVisual::OnDisable() {
    Profile::OnProfileCreated.Remove(this, &ProfileVisual::HandleProfileChange);
    Profile::OnProfileDeleted.Remove(this, &ProfileVisual::HandleProfileChange);
    Profile::OnProfileSelected.Remove(this, &ProfileVisual::HandleProfileChange);
    ProfileEditPanel::OnProfileEdited.Remove(this, &ProfileVisual::HandleProfileChange);
}

void ProfileVisual::OnFirstFrame() { UpdatePanel(); }

void ProfileVisual::UpdatePanel() {
    const std::string selected = Profile::GetSelectedProfile();
    const std::string current = Profile::GetSelectedProfileId();
    const std::vector<ProfileInfo> infos = Profile::GetProfileInfos();
    // Row and profile share an index. With five rows and three profiles, rows 3 and 4 are hidden;
    // profiles beyond the last row are not shown.
    for (size_t row = 0; row < ProfileButtons.size(); ++row) {
        const Ref<ProfileButton>& button = ProfileButtons[row];
        if (!button) continue;
        const bool shown = row < infos.size();
        SetActive(button->ProfileBack, shown);
        // Must come before Setup, which reads whether the row is active in the hierarchy to decide
        // on its delete button.
        button->Owner().SetActive(shown);
        if (shown) {
            const ProfileInfo& info = infos[row];
            // The id is compared as well as the name, so of two profiles with the same name only
            // the selected one has its row locked.
            button->Setup(info.ProfileName, info.ProfileName == selected && info.ProfileGuid == current);
        } else {
            button->Setup({}, false);
        }
    }
    UpdateAddButton();
}

void ProfileVisual::UpdateAddButton() {
    if (!AddProfileButton) return;
    // With a maximum of 5, a fourth profile still leaves the button available and a fifth takes it
    // away.
    const bool mayAdd = Profile::GetNumProfiles() < MaxProfiles;
    if (HideNewProfileButton) return AddProfileButton->SetActive(mayAdd);
    if (const Ref<UI::Button> button = AddProfileButton->GetComponentInChildren<UI::Button>(Inactive::Include))
        button->SetInteractable(mayAdd);
}

void ProfileVisual::DeleteClick() { Profile::DeleteProfile(Profile::GetSelectedProfile()); }

} // namespace VX
