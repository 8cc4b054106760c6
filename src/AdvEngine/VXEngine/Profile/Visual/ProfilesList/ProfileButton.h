#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <string>

namespace VX {

class vxText;

/// One row of the profile list: pressing it selects its profile; it also deletes or edits it on request.
class ProfileButton : public ButtonHandler {
public:
    std::string profile;
    /// The confirmation panel of a delete request; empty deletes at once.
    std::string PromtDelete_SceneName;
    /// Authored; nothing reads it.
    std::string EditSceneName = "EditProfile";
    Ref<SceneObject> ProfileNameObject;
    Ref<SceneObject> DeleteButton;
    Ref<SceneObject> ProfileBack;

    /// Shows the profile; a selected row cannot be pressed, another can.
    void Setup(std::string profileName, bool selected);
    void OnButtonClick() override;
    void DeleteClick();
    void EditClick();

protected:
    void OnCreate() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleProfileSelected(std::string selectedName);

    Ref<vxText> ProfileNameLabel;
};

} // namespace VX
