#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <string>

namespace VX {

class ProfileButton;

/// Opens the create panel.
class ProfileCreateButton : public ButtonHandler {
public:
    std::string CreatePanelName = "CreateProfile";
    void OnButtonClick() override;
};

/// Opens the edit panel for its row.
class ProfileEditButton : public ButtonHandler {
public:
    Ref<ProfileButton> ButtonProfile;
    void OnButtonClick() override;
};

/// Deletes its row's profile, or asks first.
class ProfileDeleteButton : public ButtonHandler {
public:
    Ref<ProfileButton> ButtonProfile;
    void OnButtonClick() override;
};

/// Confirms the deletion that a row asked for.
class ProfilePromtDeleteButton : public ButtonHandler {
public:
    void OnButtonClick() override;
};

} // namespace VX
