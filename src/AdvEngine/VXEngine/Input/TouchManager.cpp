#include "AdvEngine/VXEngine/Input/TouchManager.h"

#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Input/Touches.h"

ENGINE_TYPE(VX::TouchManager, Engine::Component);

namespace VX {

void TouchManager::OnEnable() {
    if (!GestureManager::Instance()) Log::Error("Missing GestureManager");
    Gestures::OnTouchStart.Add(this, &TouchManager::HandleTouchStart);
}

void TouchManager::OnDisable() { Gestures::OnTouchStart.Remove(this, &TouchManager::HandleTouchStart); }

// A mouse press is one made while no finger touches the screen and a mouse button is held.
void TouchManager::HandleTouchStart(const Gesture& /*gesture*/) {
    const bool mouse = Touches::All().empty() && (Mouse::IsHeld(0) || Mouse::IsHeld(1) || Mouse::IsHeld(2));
    if (mouse) {
        OnPressedMouse.Raise();
    } else {
        OnPressedTouch.Raise();
    }
}

int TouchManager::GetTouchCount() { return static_cast<int>(Touches::All().size()); }

const Touch& TouchManager::GetTouch(int index) { return Touches::All().at(index); }

} // namespace VX
