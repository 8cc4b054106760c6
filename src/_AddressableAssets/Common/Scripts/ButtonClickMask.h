#pragma once

#include "AdvEngine/Game.h"
#include "Engine/UI/EventHandlers.h"

namespace Engine {
class Collider2D;
}

namespace QV1 {

/// Lets its button take the pointer only inside the shape of its object's 2D collider, for controls that are not
/// rectangles (a round seal, a torn label).
class ButtonClickMask : public Component, public UI::RaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

private:
    void OnFirstFrame() override;

    Ref<Collider2D> _collider;
};

} // namespace QV1
