/*
 * Listens for the button's before-click event and answers it by creating a fade-out effect. Init
 * makes the subscription and Dispose ends it.
 */
#include "AdvEngine/VXEngine/Interface/CreateVxEffectOnClickButtonDecorator.h"

#include "AdvEngine/VXEngine/Effects/FadeoutObject.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"

ENGINE_TYPE(VX::CreateVxEffectOnClickButtonDecorator, Engine::Component, FadeOutPrefab);

namespace VX {

void CreateVxEffectOnClickButtonDecorator::OnCreate() { Init(); }

void CreateVxEffectOnClickButtonDecorator::OnDestroy() { Dispose(); }

void CreateVxEffectOnClickButtonDecorator::Init() {
    _transform = &Owner();
    _button = Owner().GetComponent<ButtonBase>();
    // Before the click: the effect exists only for clicks that the lock lets through.
    if (_button) _button->OnBeforeClickEvent.Add(this, &CreateVxEffectOnClickButtonDecorator::OnClickHandler);
}

void CreateVxEffectOnClickButtonDecorator::OnClickHandler() {
    if (_createdObject || !FadeOutPrefab) return;
    // Placed under the root and not under the button, so the effect does not depend on the
    // button's own object staying active. The reference is kept to stop further clicks from adding
    // another.
    _createdObject = Instantiate(Ref<SceneObject>(&FadeOutPrefab->Owner()), _transform->Root());
    if (const Ref<FadeoutObject> fade = _createdObject ? _createdObject->GetComponent<FadeoutObject>() : nullptr) {
        fade->Init();
    }
}

void CreateVxEffectOnClickButtonDecorator::Dispose() {
    // Without this the button would go on calling a destroyed component.
    if (_button) _button->OnBeforeClickEvent.Remove(this, &CreateVxEffectOnClickButtonDecorator::OnClickHandler);
}

} // namespace VX
