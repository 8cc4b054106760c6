#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Camera;
class Collider2D;
} // namespace Engine

namespace Minigames {

class SokobanButtonMove;

/// An on-screen direction button of a sokoban board: held down, it asks for a step in its direction every frame. It
/// hears every touch of the screen, not taps on a gesture object, so it needs only its collider.
class SokobanButtonMove : public Component {
public:
    /// Every frame while the button is held down and enabled.
    Event<Ref<SokobanButtonMove>> OnButtonDown;
    /// The step it asks for: (-1, 0) left, (1, 0) right, (0, 1) up, (0, -1) down.
    Vec2 Direction{-1, 0};
    /// Found at the first frame.
    Ref<Engine::Collider2D> MyCollider;
    bool IsButtonDown = false;

    /// The camera that draws the button, found on first use.
    Ref<Engine::Camera> MyCamera();
    bool ButtonEnabled() const { return _buttonEnabled; }
    /// Also lets go of the button.
    void SetButtonEnabled(bool enabled);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    void HandleTouchStart(Vec2 startPosition, Vec2 position, int finger);
    void HandleTouchUp(Vec2 startPosition, Vec2 position, int finger);

    Ref<Engine::Camera> _MyCamera;
    bool _buttonEnabled = true;
    bool subscribed_ = false;
};

} // namespace Minigames
