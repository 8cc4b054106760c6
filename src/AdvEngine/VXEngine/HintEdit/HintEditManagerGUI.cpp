/*
 * Creates and destroys the editor's window and passes its results to the manager. The window
 * handle doubles as the open flag that the manager asks for.
 */
#include "AdvEngine/VXEngine/HintEdit/HintEditManagerGUI.h"

#include "AdvEngine/VXEngine/HintEdit/HintEditManager.h"
#include "AdvEngine/VXEngine/HintEdit/UIHintKeyCreateWindow.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scenes/Scenes.h"
#include "Engine/UI/Canvas.h"

namespace VX {

void HintEditManagerGUI::OpenWindow(const HintEditAction& hint) {
    const Ref<SceneObject> camera = Scenes::FindObject(InterfaceCamera);
    const Ref<UI::Canvas> canvas = camera ? camera->GetComponentInChildren<UI::Canvas>() : nullptr;
    if (!canvas) return;
    const Ref<SceneObject> original = Resources::Load<SceneObject>(WindowTemplate);
    if (!original) return;
    // The handle is overwritten below, so a window still open has to be closed first or it stays
    // in the scene without an owner here.
    const Ref<SceneObject> window = Instantiate(original, Ref<SceneObject>(&canvas->Owner()));
    _createWindow = window->GetComponent<UIHintKeyCreateWindow>();
    if (_createWindow) _createWindow->Show(hint, _owner);
}

// Leaves the manager's state alone; Close also resets the state and the current entry.
void HintEditManagerGUI::CloseCreateWindow() {
    if (_createWindow) Destroy(Ref<SceneObject>(&_createWindow->Owner()));
    _createWindow = nullptr;
}

void HintEditManagerGUI::Close() {
    CloseCreateWindow();
    if (!_owner) return;
    _owner->Free();
    _owner->NullCurrentEdited();
}

void HintEditManagerGUI::SaveHint(HintEditAction hint) {
    if (_owner) _owner->SaveHint(std::move(hint));
}

} // namespace VX
