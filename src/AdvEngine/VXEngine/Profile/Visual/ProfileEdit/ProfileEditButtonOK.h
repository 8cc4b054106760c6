#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace VX {

class ProfileEditPanel;

/// The edit panel's OK button: runs its confirmation.
class ProfileEditButtonOK : public ButtonHandler {
public:
    Ref<ProfileEditPanel> EditProfile;

    void OnButtonClick() override;
};

} // namespace VX
