/*
 * Registers the small button and marker types of the developer panel; only the sub-panel button
 * acts here, hiding its two objects at creation and flipping them on a click.
 */
#include "AdvEngine/VXEngine/Debug/DebugButtons.h"

ENGINE_TYPE(VX::DebugRewindToAction, Engine::Component, SceneName, ActionName);
ENGINE_TYPE(VX::DebugButton, VX::ButtonHandler, window, buttons);
ENGINE_TYPE(VX::DebugAch, VX::ButtonHandler);
ENGINE_TYPE(VX::DebugProfile, VX::ButtonHandler);
ENGINE_TYPE(VX::DebugMngr, VX::ButtonHandler, erase);
ENGINE_TYPE(VX::DebugProfileMagic, Engine::Component);
ENGINE_TYPE(VX::DebugProfileSaveBckup, Engine::Component);

namespace VX {
namespace {

void Flip(Ref<SceneObject> object) {
    if (object) object->SetActive(!object->IsActiveSelf());
}

} // namespace

void DebugButton::OnCreate() {
    ButtonHandler::OnCreate();
    if (window) window->SetActive(false);
    if (buttons) buttons->SetActive(false);
}

void DebugButton::OnButtonClick() {
    // Each object flips from its own flag, so the two move together only while nothing else shows
    // or hides one of them.
    Flip(window);
    Flip(buttons);
}

} // namespace VX
