/*
 * Turns raw screen touches into a held-down state and raises OnButtonDown each frame while it
 * lasts. A touch that starts on the collider sets IsButtonDown, and a lifted touch or
 * SetButtonEnabled clears it. The touch events are joined at the first frame and left in
 * OnDestroy.
 */
#include "AdvEngine/Minigames/Sokoban/SokobanButtonMove.h"

#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider2D.h"

ENGINE_TYPE(Minigames::SokobanButtonMove, Engine::Component, Direction);

namespace Minigames {

void SokobanButtonMove::OnFirstFrame() {
    MyCollider = Owner().GetComponent<Collider2D>();
    if (!MyCollider) Log::Error("SokobanButtonMove: no Collider2D to be pressed on", this);
    if (const Ref<vxInputTouchEventsProvider> touches = vxInputTouchEventsProvider::Instance()) {
        touches->OnTouchStart.Add(this, &SokobanButtonMove::HandleTouchStart);
        touches->OnTouchUp.Add(this, &SokobanButtonMove::HandleTouchUp);
        subscribed_ = true;
    }
}

void SokobanButtonMove::OnDestroy() {
    // The provider is fetched again and tested, as it may be gone by the time the button is
    // destroyed.
    if (!subscribed_) return;
    if (const Ref<vxInputTouchEventsProvider> touches = vxInputTouchEventsProvider::Instance()) {
        touches->OnTouchStart.Remove(this, &SokobanButtonMove::HandleTouchStart);
        touches->OnTouchUp.Remove(this, &SokobanButtonMove::HandleTouchUp);
    }
}

Ref<Camera> SokobanButtonMove::MyCamera() {
    if (!_MyCamera) _MyCamera = CameraUtilities::FindObjectCamera(&Owner());
    return _MyCamera;
}

void SokobanButtonMove::SetButtonEnabled(bool enabled) {
    _buttonEnabled = enabled;
    // Cleared on enabling as well, so that a press from before the switch does not carry on; a new
    // touch is needed.
    IsButtonDown = false;
}

void SokobanButtonMove::HandleTouchStart(Vec2 /*startPosition*/, Vec2 position, int /*finger*/) {
    if (!_buttonEnabled) return;
    // Let go before the hit test, so a touch that starts elsewhere, or one that cannot be tested
    // for want of a camera or collider, leaves the button up.
    IsButtonDown = false;
    const Ref<Camera> camera = MyCamera();
    if (!camera || !MyCollider) return;
    IsButtonDown = MyCollider->OverlapPoint(Vec2(camera->ScreenToWorld(Vec3(position, 0))));
}

void SokobanButtonMove::HandleTouchUp(Vec2 /*startPosition*/, Vec2 /*position*/, int /*finger*/) {
    if (_buttonEnabled) IsButtonDown = false;
}

void SokobanButtonMove::OnFrame() {
    if (IsButtonDown && _buttonEnabled) OnButtonDown.Raise(this);
}

} // namespace Minigames
