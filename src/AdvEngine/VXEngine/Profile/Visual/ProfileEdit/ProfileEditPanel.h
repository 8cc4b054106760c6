#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"

#include <string>

namespace Engine::UI {
class TextField;
class Toggle;
} // namespace Engine::UI

namespace VX {

/// The panel that creates a profile, renames the default one or edits a profile: a name field and toggles for the
/// game's and the minigames' difficulty. Names it stores are upper case.
class ProfileEditPanel : public Component {
public:
    enum class EditMode : int32_t { RenameDefaultProfile = 0, CreateProfile = 1, EditProfile = 2 };

    Ref<UI::TextField> ProfileName;
    Ref<UI::Toggle> CasualToggleStandard;
    Ref<UI::Toggle> AdvancedToggleStandard;
    Ref<UI::Toggle> ExpertToggleStandard;
    Ref<UI::Toggle> CasualMinigameToggleStandard;
    Ref<UI::Toggle> AdvancedMinigameToggleStandard;
    Ref<UI::Toggle> ExpertMinigameToggleStandard;

    /// With a subscriber the panel raises these and stays open; without one it closes itself instead.
    static inline StaticEvent<std::string> OnProfileCreated;
    static inline StaticEvent<std::string> OnDefaultProfileRenamed;
    static inline StaticEvent<std::string> OnProfileEdited;

    /// What the next opened panel does, and the profile it edits.
    static EditMode Mode();
    static const std::string& EditProfileName();

    /// Sets the mode (and the edited name in mode EditProfile) and loads the panel.
    static void Show(std::string panelName, EditMode mode, std::string editProfileName);

    void ConfirmClick();
    void LoadName();
    /// Proposes "Player", "Player1", ... the first not listed in upper case.
    void LoadDefaultProfileName();
    void SetProfileName(const std::string& name);
    /// Trimmed (also in the field) and in upper case; empty without a field.
    std::string GetProfileName();
    void LoadDifficulty();
    GameManager::GameDifficulty GetDifficulty() const;
    GameManager::GameDifficulty GetDifficultyMG() const;
    /// The file id of the first listed profile of that name; empty when none.
    static std::string GetProfileGuid(const std::string& profileName);

private:
    void OnFirstFrame() override;
    Routine LoadAfterFrames();
    void SetToggles(GameManager::GameDifficulty difficulty, GameManager::GameDifficulty difficultyMG);
    /// Names the profile, stores the difficulties, then raises `event` or closes the panel.
    void FinishSelected(StaticEvent<std::string>& event, const std::string& name,
                        GameManager::GameDifficulty difficulty, GameManager::GameDifficulty difficultyMG);
    void RaiseOrClose(StaticEvent<std::string>& event, const std::string& name);
    void EditOtherProfile(const std::string& name);
};

} // namespace VX
