#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {

class ProfileButton;

/// The profile list: one row per listed profile, the selected one not pressable, and the new-profile button while
/// more profiles may be made.
class ProfileVisual : public Component {
public:
    std::vector<Ref<ProfileButton>> ProfileButtons;
    Ref<SceneObject> AddProfileButton;
    /// Hide the new-profile button when no more profiles may be made; false makes it non-interactive instead.
    bool HideNewProfileButton = true;
    int32_t MaxProfiles = 5;

    virtual void UpdatePanel();
    /// Deletes the selected profile, without confirmation.
    void DeleteClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void HandleProfileChange(std::string /*profileName*/) { UpdatePanel(); }
    void UpdateAddButton();
};

} // namespace VX
