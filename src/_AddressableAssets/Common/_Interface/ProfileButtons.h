#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <string>

namespace Engine::UI {
class TextField;
class Toggle;
} // namespace Engine::UI

namespace QV1 {

/// What the naming screen's buttons share: the name field with a free default name, the three difficulty toggles,
/// and the hidden-object mode that a named profile starts in. Names are kept in upper case, so letter case never
/// makes two profiles.
class qvCreateProfile : public VX::ButtonHandler {
public:
    static constexpr const char* DefaultName = "Player";

    Ref<SceneObject> mRoot;
    Ref<UI::TextField> ProfileName;
    Ref<UI::Toggle> CasualToggleStandard;
    Ref<UI::Toggle> AdvancedToggleStandard;
    Ref<UI::Toggle> ExpertToggleStandard;
    std::string HOModeSelectActionName;
    std::string HOModeSelectActionSceneName;

    /// The field's text, trimmed in the field, upper-cased.
    std::string GetInputName();
    /// The first toggle that is on sets both difficulties; none on changes nothing.
    void SelectDifficulty();
    /// Marks the alternative hidden-object mode for the new profile.
    void SelectAHOByDefault();
    /// Offers the first free name of Player, Player1 ... Player100.
    Routine SetDefaultName();

protected:
    void OnFirstFrame() override;
    /// The profile is named: it keeps the choices made here and the game starts.
    void FinishNaming();
    static void LoadPanel(const std::string& name);
};

/// Creates a profile of the name given, selects it and starts the game.
class qvNewProfile : public qvCreateProfile {
public:
    void OnButtonClick() override;

private:
    void OnProfileCreated(bool created);
    std::string _pendingName;
};

/// Names (or renames) the selected profile and starts the game.
class qvRenameProfile : public qvCreateProfile {
public:
    void OnButtonClick() override;
};

/// On the naming panel: lets an unattended test run through it.
class qvCreateProfilePanel : public Component {
private:
    void OnFirstFrame() override;
    Routine PassForTests();
};

/// Marks the profile screen's name field.
class qvProfileInput : public Component {};

} // namespace QV1

/// Confirms the deletion of the profile that the profile list marked.
class qvPromtDeleteClick : public VX::ButtonHandler {
public:
    void OnButtonClick() override;
};
