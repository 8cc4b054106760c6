#include "AdvEngine/VXEngine/Interface/ButtonKey.h"

#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "Engine/Input/Keyboard.h"

ENGINE_TYPE(VX::ButtonKey, Engine::Component, keyCode, MyButton);

namespace VX {

void ButtonKey::OnCreate() { MyButton = Owner().GetComponent<ButtonBase>(); }

// A scene enables the shortcut when its button becomes usable.
void ButtonKey::OnFirstFrame() { SetEnabled(false); }

void ButtonKey::OnFrame() {
    if (MyButton && Keyboard::WentUp(keyCode)) MyButton->Click();
}

void ButtonKey::OnButtonEnabled(Ref<ButtonBase> /*button*/, bool enabled) { SetEnabled(enabled); }

} // namespace VX
