/*
 * Shows queued dialogs one after another in a single shared window. AddPopup appends to the queue
 * and shows the dialog at once if nothing else waits; a button press runs its handler and calls
 * DestroyWindow, which moves on to the next entry or removes the window. The window, its
 * component, its parent and the queue live in one static state, so callers need no dialog
 * instance.
 */
#include "AdvEngine/Platforms/NotificationDialog.h"

#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/SceneManager/ModalCanvas.h"
#include "AdvEngine/VXEngine/SceneManager/ModalScene.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include <deque>

ENGINE_TYPE(NotificationDialogButton, VX::ButtonHandler);
ENGINE_TYPE(NotificationDialog, Engine::Component, buttons);

using namespace Engine;

namespace {

// The front of mDataList is the dialog on screen. It stays in the queue until it is answered, so
// the size counts it too.
struct DialogState {
    Ref<SceneObject> mWindow;
    Ref<NotificationDialog> mClass;
    Ref<SceneObject> mParent;
    std::deque<NotificationDialogData> mDataList;
};
RunStatic<DialogState> dialogs;

} // namespace

void NotificationDialogButton::OnButtonClick() {
    // Closing may destroy this button's window; the handler runs first, on a copy.
    const OnClickDelegate handler = OnClickEvent;
    // This dialog is still at the front while the handler runs. A handler that calls AddPopup
    // therefore only queues its dialog, and DestroyWindow then shows it.
    handler();
    NotificationDialog::DestroyWindow();
}

void NotificationDialog::AddPopup(Ref<SceneObject> parent, const std::string& description,
                                  const std::vector<NotificationDialogButtonData>& buttonData) {
    dialogs->mDataList.push_back({description, buttonData});
    if (dialogs->mDataList.size() == 1) ShowPopup(parent, description, buttonData);
}

void NotificationDialog::ShowPopup(Ref<SceneObject> parent, const std::string& /*description*/,
                                   const std::vector<NotificationDialogButtonData>& buttonData) {
    LoadWindow(parent);
    const Ref<NotificationDialog> dialog = dialogs->mClass;
    if (!dialog) return;
    // Handlers are matched to buttons by position, and data beyond the window's last slot is
    // ignored.
    for (size_t slot = 0; slot < dialog->buttons.size(); ++slot) {
        const Ref<NotificationDialogButton> button = dialog->buttons[slot];
        if (!button) continue;
        if (slot < buttonData.size() && buttonData[slot].mClick) {
            button->OnClickEvent = buttonData[slot].mClick;
        } else {
            button->Owner().SetActive(false);
        }
    }
}

void NotificationDialog::LoadWindow(Ref<SceneObject> parent) {
    // An existing window is reused and keeps its first parent, whatever parent is passed in later.
    if (dialogs->mWindow || !parent) return;
    const Ref<SceneObject> prefab = Resources::Load<SceneObject>("Interface/ProfileDialogs");
    if (!prefab) return;
    dialogs->mWindow = Instantiate(prefab, parent);
    dialogs->mParent = parent;
    dialogs->mClass = dialogs->mWindow ? dialogs->mWindow->GetComponentInChildren<NotificationDialog>() : nullptr;
    if (dialogs->mClass) VX::PlayerCursor::SetVisible(true, &dialogs->mClass->Owner());
}

void NotificationDialog::DestroyWindow() {
    if (!dialogs->mDataList.empty()) dialogs->mDataList.pop_front();
    if (!dialogs->mDataList.empty()) {
        // With A and B queued, answering A pops it and leaves B at the front to be shown. B is
        // copied, so the references given to ShowPopup don't depend on the queue.
        const NotificationDialogData next = dialogs->mDataList.front();
        ShowPopup(dialogs->mParent, next.mDescription, next.mButtons);
        return;
    }
    Destroy(dialogs->mWindow);
    // Both references are cleared so that the next LoadWindow builds a new window.
    dialogs->mWindow = nullptr;
    dialogs->mClass = nullptr;
}

Ref<SceneObject> NotificationDialog::Window() { return dialogs->mWindow; }

size_t NotificationDialog::QueuedCount() { return dialogs->mDataList.size(); }

void NotificationDialog::OnCreate() {
    mModal = Owner().GetComponentInChildren<VX::ModalCanvas>();
    VX::ScenesLoader::OnScenePostLoad.Add(this, &NotificationDialog::HandleScenePostLoad);
}

void NotificationDialog::OnDestroy() {
    VX::ScenesLoader::OnScenePostLoad.Remove(this, &NotificationDialog::HandleScenePostLoad);
}

void NotificationDialog::HandleScenePostLoad(Ref<VX::RootObject> /*root*/) {
    // Stays above the scene that has just come in.
    if (mModal) mModal->SortingOrder = VX::ModalScene::MaxOrder;
}
