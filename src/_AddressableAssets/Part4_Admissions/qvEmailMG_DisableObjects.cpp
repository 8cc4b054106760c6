/*
 * Ties the state of a screen to a window: enabling the component disables the listed buttons and
 * hides the listed objects, and disabling it reverses both. A separate button handler hides its
 * window object.
 */
#include "_AddressableAssets/Part4_Admissions/qvEmailMG_DisableObjects.h"

#include "AdvEngine/VXEngine/Interface/ButtonBase.h"

#include <ranges>

ENGINE_TYPE(QV1::qvEmailMG_DisableObjects, Engine::Component, ButtonsToDisable, ObjectsToDisable);
ENGINE_TYPE(QV1::qvEmailMG_ErrorClickBtn, VX::ButtonHandler, WindowObject);

namespace QV1 {

void qvEmailMG_DisableObjects::OnEnable() {
    for (const Ref<VX::ButtonBase>& button : ButtonsToDisable) {
        if (button) button->SetButtonEnabled(false);
    }
    for (const Ref<SceneObject>& object : ObjectsToDisable) {
        if (object) object->SetActive(false);
    }
}

// No earlier state is recorded, so everything listed comes back enabled and active. List only what
// should be on once the window has gone.
void qvEmailMG_DisableObjects::OnDisable() {
    for (const Ref<VX::ButtonBase>& button : std::views::reverse(ButtonsToDisable)) {
        if (button) button->SetButtonEnabled(true);
    }
    for (const Ref<SceneObject>& object : std::views::reverse(ObjectsToDisable)) {
        if (object) object->SetActive(true);
    }
}

void qvEmailMG_ErrorClickBtn::OnButtonClick() {
    if (WindowObject) WindowObject->SetActive(false);
}

} // namespace QV1
