#pragma once

#include "AdvEngine/Platforms/GameUpdateChecker.h"

namespace VX {

/// The panel "UpdatePopUp": tells the player how urgently to update and opens the store page. A critical update
/// cannot be dismissed: both buttons open the store and leave the game.
class UI_GameUpdateCheckerPopup : public Component {
public:
    /// The text that says how urgent the update is.
    Ref<SceneObject> Message;
    /// The close button's label: it says "leave" when the update cannot wait.
    Ref<SceneObject> CloseLabel;

    /// The update button: opens the store page, then closes the panel or, for a critical update, quits.
    void OnOk();
    /// The close button: closes the panel or, for a critical update, opens the store page and quits.
    void OnClose();

private:
    void OnFirstFrame() override;
    void Close();
    void QuitToStore();

    NeedUpdateResponse _needUpdateResponse;
    bool _isCanClose = true;
    bool closed_ = false;
};

} // namespace VX
