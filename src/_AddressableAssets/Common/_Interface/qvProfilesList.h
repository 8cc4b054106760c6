#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace QV1 {

/// The profiles panel's list: a row per profile from a row template, the selected one marked; a tap on a row
/// selects that profile, its cross marks it for deletion and asks for confirmation.
class qvProfilesList : public Component {
public:
    static constexpr const char* DeletePrompt = "PromptDeleteProfile";

    /// A row: a button with a label, a child "Selected" (the mark) and a child "Delete" (a button).
    Ref<SceneObject> RowTemplate;
    /// Rows go below it, top down.
    Ref<SceneObject> Rows;
    float RowHeight = 64;
    /// Shown when no more profiles fit.
    int MaxRows = 6;
    /// The button that makes a new profile, hidden when the list is full.
    Ref<SceneObject> NewProfileButton;

    void Refresh();
    void Select(std::string name);
    void AskDelete(std::string name);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void HandleProfilesChanged(std::string name);
    bool _subscribed = false;
};

/// A row of the profiles list.
class qvProfileRow : public Component {
public:
    std::string ProfileName;
    Ref<qvProfilesList> List;

    void SelectClick();
    void DeleteClick();
};

} // namespace QV1
