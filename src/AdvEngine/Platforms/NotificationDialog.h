#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <string>
#include <vector>

namespace VX {
class ModalCanvas;
class RootObject;
} // namespace VX

/// What a dialog button does when pressed.
using OnClickDelegate = Engine::Callback<>;

/// A button slot of the dialog window: runs its handler, then closes the dialog (showing the next queued one).
class NotificationDialogButton : public VX::ButtonHandler {
public:
    OnClickDelegate OnClickEvent;

    void OnButtonClick() override;
};

struct NotificationDialogButtonData {
    OnClickDelegate mClick;
    std::string mLabel;
};

struct NotificationDialogData {
    std::string mDescription;
    std::vector<NotificationDialogButtonData> mButtons;
};

/// A dialog window with a few buttons, made from "Interface/ProfileDialogs"; further dialogs wait behind it, and it
/// stays above scenes loaded while it is open.
class NotificationDialog : public Engine::Component {
public:
    std::vector<Engine::Ref<NotificationDialogButton>> buttons;

    /// Queues a dialog, and shows it when it is the only one.
    static void AddPopup(Engine::Ref<Engine::SceneObject> parent, const std::string& description,
                         const std::vector<NotificationDialogButtonData>& buttonData);
    /// Shows a dialog in the window, making the window when needed; slots without a handler are switched off.
    static void ShowPopup(Engine::Ref<Engine::SceneObject> parent, const std::string& description,
                          const std::vector<NotificationDialogButtonData>& buttonData);
    static void LoadWindow(Engine::Ref<Engine::SceneObject> parent);
    /// Drops the answered dialog: shows the next one, or destroys the window when none is left.
    static void DestroyWindow();

    static Engine::Ref<Engine::SceneObject> Window();
    static size_t QueuedCount();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleScenePostLoad(Engine::Ref<VX::RootObject> root);

    Engine::Ref<VX::ModalCanvas> mModal;
};
