/*
 * Passes a click on the button to the assigned panel's ConfirmClick, or logs an error when no
 * panel is assigned.
 */
#include "AdvEngine/VXEngine/Profile/Visual/ProfileEdit/ProfileEditButtonOK.h"

#include "AdvEngine/VXEngine/Profile/Visual/ProfileEdit/ProfileEditPanel.h"

ENGINE_TYPE(VX::ProfileEditButtonOK, VX::ButtonHandler, EditProfile);

namespace VX {

void ProfileEditButtonOK::OnButtonClick() {
    if (!EditProfile) return Log::Error("", this);
    EditProfile->ConfirmClick();
}

} // namespace VX
