/*
 * Runs one panel in three modes: creating a profile, naming the default one and editing an
 * existing one. Show stores the mode and name in run-wide state and then loads the panel, which
 * fills its name field and toggles from that state a few frames later. ConfirmClick checks the
 * typed name and branches by mode. The selected profile is changed through the live game, any
 * other profile through data loaded from its file, and both paths end in RaiseOrClose.
 */
#include "AdvEngine/VXEngine/Profile/Visual/ProfileEdit/ProfileEditPanel.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Profile/Visual/ProfilePanels.h"
#include "Engine/Services/Data/Text.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"

#include <fmt/format.h>

ENGINE_ENUM(VX::ProfileEditPanel::EditMode, RenameDefaultProfile, CreateProfile, EditProfile);
ENGINE_TYPE(VX::ProfileEditPanel, Engine::Component, ProfileName, CasualToggleStandard, AdvancedToggleStandard,
            ExpertToggleStandard, CasualMinigameToggleStandard, AdvancedMinigameToggleStandard,
            ExpertMinigameToggleStandard, ConfirmClick);

namespace VX {

namespace {

using Difficulty = GameManager::GameDifficulty;

// Kept outside the panel because Show sets it before the panel is loaded.
RunStatic<ProfileEditPanel::EditMode> mode(ProfileEditPanel::EditMode::CreateProfile);
RunStatic<std::string> editProfileName;

bool IsOn(const Ref<UI::Toggle>& toggle) { return toggle && toggle->IsOn(); }
void SetOn(const Ref<UI::Toggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOn(on);
}

// The first toggle that is on wins, so casual and expert both on give Casual. A missing toggle
// counts as off, and with none on the result is Hard, the same default LoadDifficulty uses.
Difficulty FromToggles(const Ref<UI::Toggle>& casual, const Ref<UI::Toggle>& advanced, const Ref<UI::Toggle>& expert) {
    if (IsOn(casual)) return Difficulty::Casual;
    if (IsOn(advanced)) return Difficulty::Hard;
    if (IsOn(expert)) return Difficulty::Expert;
    return Difficulty::Hard;
}

} // namespace

ProfileEditPanel::EditMode ProfileEditPanel::Mode() { return *mode; }
const std::string& ProfileEditPanel::EditProfileName() { return *editProfileName; }

// The state is set before the load because the new panel reads it. The name is cleared outside
// EditProfile mode, so no name from an earlier edit remains.
void ProfileEditPanel::Show(std::string panelName, EditMode newMode, std::string profileName) {
    *mode = newMode;
    *editProfileName = newMode == EditMode::EditProfile ? std::move(profileName) : std::string();
    ProfilePanels::Load(std::move(panelName));
}

void ProfileEditPanel::OnFirstFrame() { StartRoutine(LoadAfterFrames()); }

Routine ProfileEditPanel::LoadAfterFrames() {
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    LoadName();
    LoadDifficulty();
}

void ProfileEditPanel::LoadName() {
    if (Mode() == EditMode::EditProfile) return SetProfileName(EditProfileName());
    LoadDefaultProfileName();
}

void ProfileEditPanel::LoadDefaultProfileName() {
    std::string candidate = "Player";
    // The check ignores case by comparing in upper case. With PLAYER and PLAYER1 taken the result
    // is "Player2". The search stops at "Player100" even if that is taken, and ConfirmClick then
    // refuses it.
    for (int number = 1; Profile::IsProfileExist(Text::ToUpper(candidate)) && number != 101; ++number)
        candidate = fmt::format("Player{}", number);
    SetProfileName(candidate);
}

void ProfileEditPanel::SetProfileName(const std::string& name) {
    if (!ProfileName) return Log::Error("ProfileName not selected!", this);
    ProfileName->SetText(name);
}

std::string ProfileEditPanel::GetProfileName() {
    if (!ProfileName) {
        Log::Error("ProfileName not selected!", this);
        return {};
    }
    // The field shows the trimmed text while the caller gets it in upper case: " Player1 " leaves
    // "Player1" in the field and returns "PLAYER1".
    std::string trimmed(Text::Trim(ProfileName->GetText()));
    ProfileName->SetText(trimmed);
    return Text::ToUpper(trimmed);
}

void ProfileEditPanel::LoadDifficulty() {
    Difficulty difficulty = Difficulty::Hard;
    Difficulty difficultyMG = Difficulty::Hard;
    if (Mode() == EditMode::EditProfile) {
        // Returning here leaves the toggles as they were.
        if (EditProfileName().empty()) return Log::Error("EditProfileName is not selected!", this);
        if (EditProfileName() == Profile::GetSelectedProfile()) {
            difficulty = GameManager::Instance()->GetDifficulty();
            difficultyMG = GameManager::Instance()->GetDifficultyMG();
        } else {
            // Casual stays in both groups when Load hands back null.
            difficulty = difficultyMG = Difficulty::Casual;
            // The file saver answers within the call.
            Profile::Load(GetProfileGuid(EditProfileName()), [&](std::shared_ptr<ProfileData> data) {
                if (!data) return;
                difficulty = GameManager::Instance()->GetDifficulty(*data);
                difficultyMG = GameManager::Instance()->GetDifficultyMG(*data);
            });
        }
    }
    SetToggles(difficulty, difficultyMG);
}

void ProfileEditPanel::SetToggles(Difficulty difficulty, Difficulty difficultyMG) {
    SetOn(CasualToggleStandard, difficulty == Difficulty::Casual);
    SetOn(AdvancedToggleStandard, difficulty == Difficulty::Hard);
    SetOn(ExpertToggleStandard, difficulty == Difficulty::Expert);
    SetOn(CasualMinigameToggleStandard, difficultyMG == Difficulty::Casual);
    SetOn(AdvancedMinigameToggleStandard, difficultyMG == Difficulty::Hard);
    SetOn(ExpertMinigameToggleStandard, difficultyMG == Difficulty::Expert);
}

Difficulty ProfileEditPanel::GetDifficulty() const {
    return FromToggles(CasualToggleStandard, AdvancedToggleStandard, ExpertToggleStandard);
}

Difficulty ProfileEditPanel::GetDifficultyMG() const {
    return FromToggles(CasualMinigameToggleStandard, AdvancedMinigameToggleStandard, ExpertMinigameToggleStandard);
}

std::string ProfileEditPanel::GetProfileGuid(const std::string& profileName) {
    // Names are compared exactly, case included; an unlisted name gives empty text.
    for (const ProfileInfo& info : Profile::GetProfileInfos())
        if (info.ProfileName == profileName) return info.ProfileGuid;
    return {};
}

void ProfileEditPanel::ConfirmClick() {
    const std::string name = GetProfileName();
    if (name.empty()) return ProfilePanels::Load("PromptEnterName");
    const std::string selected = Profile::GetSelectedProfile();
    // A name counts as new when it differs from the profile's present one. Editing PLAYER1 and
    // typing "player1" gives PLAYER1, which is not new, so the check below does not refuse the
    // profile its own name.
    const bool isNew =
        Mode() == EditMode::CreateProfile || name != (Mode() == EditMode::EditProfile ? EditProfileName() : selected);
    if (isNew && Profile::IsProfileExist(name)) return ProfilePanels::Load("ProfileExist");

    switch (Mode()) {
    case EditMode::CreateProfile: {
        // The toggles are read now and passed along by value, so the callbacks use what was set at
        // the click.
        const Difficulty difficulty = GetDifficulty();
        const Difficulty difficultyMG = GetDifficultyMG();
        Profile::CreateProfile(name, Callback<bool>(this, [this, name, difficulty, difficultyMG] {
                                   Profile::SelectProfile(
                                       name, Callback<>(this, [this, name, difficulty, difficultyMG] {
                                           // Finishing waits for the selection, because
                                           // FinishSelected acts on the current profile.
                                           FinishSelected(OnProfileCreated, name, difficulty, difficultyMG);
                                       }));
                               }));
        return;
    }
    case EditMode::RenameDefaultProfile:
        if (isNew) Profile::RenameSelectedProfile(name);
        return FinishSelected(OnDefaultProfileRenamed, name, GetDifficulty(), GetDifficultyMG());
    case EditMode::EditProfile:
        // A profile that is not selected has no live game state to change, so it is edited through
        // its file.
        if (EditProfileName() != selected) return EditOtherProfile(name);
        if (isNew) Profile::RenameSelectedProfile(name);
        return FinishSelected(OnProfileEdited, name, GetDifficulty(), GetDifficultyMG());
    }
}

void ProfileEditPanel::FinishSelected(StaticEvent<std::string>& event, const std::string& name, Difficulty difficulty,
                                      Difficulty difficultyMG) {
    // The naming mark and both difficulty calls take no profile, so the one being finished must
    // already be selected.
    Profile::SetProfileNamed();
    GameManager::Instance()->SetDifficulty(difficulty);
    GameManager::Instance()->SetDifficultyMG(difficultyMG);
    RaiseOrClose(event, name);
}

void ProfileEditPanel::RaiseOrClose(StaticEvent<std::string>& event, const std::string& name) {
    // With listeners the panel stays open and closing it is up to them; it closes itself only when
    // nobody listens.
    if (event.HasListeners()) return event.Raise(name);
    ProfilePanels::CloseOwn(*this);
}

void ProfileEditPanel::EditOtherProfile(const std::string& name) {
    Profile::Load(GetProfileGuid(EditProfileName()),
                  Callback<std::shared_ptr<ProfileData>>(this, [this, name](std::shared_ptr<ProfileData> data) {
                      // When the profile cannot be read nothing changes and the panel stays open.
                      if (!data) return;
                      Profile::RenameProfile(data, name);
                      GameManager::Instance()->SetDifficulty(GetDifficulty(), *data);
                      GameManager::Instance()->SetDifficultyMG(GetDifficultyMG(), *data);
                      // Saving comes last so that the written data includes both difficulties; the
                      // event or the closing waits for the save's callback.
                      Profile::Save(data, Callback<bool, ProfileInfo>(
                                              this, [this, name] { RaiseOrClose(OnProfileEdited, name); }));
                  }));
}

} // namespace VX
