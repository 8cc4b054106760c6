#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Animator;
}

namespace VX {

/// The ring that fills while a gamepad button is held. Lives for its time, then removes itself.
class RadialProgressBar : public Component {
public:
    static constexpr const char* TemplateResource = "Gamepad/RadialProgressBar";

    /// The ring's animation; taken from its object when made.
    Ref<Animator> animator;

    /// A running ring on the gamepad icon under `parent`; none when there is no icon there or no template.
    static Ref<RadialProgressBar> Create(float seconds, Ref<SceneObject> parent);
    /// Removes the ring now.
    void DestroySelf();

private:
    void OnCreate() override;
    void Launch(float seconds);
    Routine DestroyAfter(float seconds);
};

} // namespace VX
