#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

// The platform account's sign-in dialog and its reconnect button.

namespace VX {

/// Signs in to the platform account again, with a fresh user.
class ReConnectPlatformUserBtn : public ButtonHandler {
public:
    void OnButtonClick() override;
};

/// Shows which step the platform sign-in is in, and whether the internet is reached: it asks the probe address of the
/// settings ("probeAddress") every second. Without a probe address the internet counts as reached.
class EpicAuthDlg : public Component {
public:
    Ref<SceneObject> descrAuth;
    Ref<SceneObject> descrSelUser;
    Ref<SceneObject> descrNoInternet;
    Ref<SceneObject> reConnectingBtn;
    bool isConnect = true;

    /// Shows the texts and the button after the internet and the sign-in state.
    void RefreshDisplay();

private:
    void OnFirstFrame() override;
    Routine CheckStatus();
};

} // namespace VX
