/*
 * Shows the profiles as rows and passes taps on to the profile system. Rows do not act themselves:
 * each holds its profile's name and a reference to the list, and calls Select or AskDelete there.
 * The list does not edit its rows after a change either; profile events lead back to Refresh,
 * which rebuilds them all.
 */
#include "_AddressableAssets/Common/_Interface/qvProfilesList.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileInfo.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/UI/Text.h"

ENGINE_TYPE(QV1::qvProfilesList, Engine::Component, RowTemplate, Rows, RowHeight, MaxRows, NewProfileButton, Refresh);
ENGINE_TYPE(QV1::qvProfileRow, Engine::Component, SelectClick, DeleteClick);

namespace QV1 {
namespace {

void ShowChild(const Ref<SceneObject>& row, std::string_view name, bool shown) {
    for (const Ref<SceneObject>& child : row->Children()) {
        if (child->Name() == name) child->SetActive(shown);
    }
}

} // namespace

void qvProfilesList::OnFirstFrame() {
    VX::Profile::OnProfileSelected.Add(this, &qvProfilesList::HandleProfilesChanged);
    VX::Profile::OnProfileDeleted.Add(this, &qvProfilesList::HandleProfilesChanged);
    VX::Profile::OnProfileCreated.Add(this, &qvProfilesList::HandleProfilesChanged);
    // OnDestroy checks this, since the list can be destroyed before its first frame, when there is
    // nothing to remove.
    _subscribed = true;
    Refresh();
}

void qvProfilesList::OnDestroy() {
    if (!_subscribed) return;
    VX::Profile::OnProfileSelected.Remove(this, &qvProfilesList::HandleProfilesChanged);
    VX::Profile::OnProfileDeleted.Remove(this, &qvProfilesList::HandleProfilesChanged);
    VX::Profile::OnProfileCreated.Remove(this, &qvProfilesList::HandleProfilesChanged);
}

// The name does not matter: a change to one profile can move rows, the mark and the delete buttons
// of others.
void qvProfilesList::HandleProfilesChanged(std::string /*name*/) { Refresh(); }

void qvProfilesList::Refresh() {
    if (!RowTemplate || !Rows) return;
    for (const Ref<SceneObject>& row : Rows->Children()) Destroy(row);
    const std::vector<VX::ProfileInfo> profiles = VX::Profile::GetProfileInfos();
    const std::string selected = VX::Profile::GetSelectedProfile();
    // With eight profiles and MaxRows at 6, six rows are made and the new-profile button below is
    // hidden; with five, all show and the button stays.
    const int shown = std::min(int(profiles.size()), MaxRows);
    for (int index = 0; index < shown; ++index) {
        const Ref<SceneObject> row = Instantiate(RowTemplate, Rows);
        // Set before the label is filled, because the label takes its text from the row's name.
        row->SetName(profiles[index].ProfileName);
        // Rows go downwards from zero: at a height of 64 the third row, index 2, sits at -128.
        row->SetLocalPosition(Vec3(0, -RowHeight * float(index), 0));
        row->SetActive(true);
        // A template without this component still shows its row, but taps have no profile to act
        // on.
        if (const Ref<qvProfileRow> entry = row->GetComponent<qvProfileRow>()) {
            entry->ProfileName = profiles[index].ProfileName;
            entry->List = this;
        }
        if (const Ref<UI::Text> label = row->GetComponentInChildren<UI::Text>()) label->SetText(row->Name());
        // Both marks are matched by name among the row's direct children, so renaming or nesting
        // them in the template leaves them as authored.
        ShowChild(row, "Selected", profiles[index].ProfileName == selected);
        // The last profile stays: the game always has one to play on.
        ShowChild(row, "Delete", profiles.size() > 1);
    }
    if (NewProfileButton) NewProfileButton->SetActive(int(profiles.size()) < MaxRows);
}

void qvProfilesList::Select(std::string name) {
    // A tap on the row already selected ends here, without another selection or rebuild.
    if (name == VX::Profile::GetSelectedProfile()) return;
    // The callback is empty because the OnProfileSelected subscription already refreshes the list.
    VX::Profile::SelectProfile(std::move(name), Callback<>([] {}));
}

void qvProfilesList::AskDelete(std::string name) {
    // The name is stored before the prompt loads, since qvPromtDeleteClick confirms without naming
    // a profile. Nothing is deleted here.
    VX::Profile::SetDeleteProfileName(std::move(name));
    if (const Ref<VX::GameScenesManager> scenes = VX::GameScenesManager::Instance())
        scenes->LoadPanel(DeletePrompt, /*manualRunOperation=*/false);
}

void qvProfileRow::SelectClick() {
    if (List) List->Select(ProfileName);
}

void qvProfileRow::DeleteClick() {
    if (List) List->AskDelete(ProfileName);
}

} // namespace QV1
