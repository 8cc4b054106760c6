#pragma once

#include "AdvEngine/Minigames/RepeatTune/mgRepeatSequenceItem.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"

namespace VX {
class SoundComponent;
}

namespace Engine {
class SpriteRenderer;
}

namespace QV1 {

/// A bell of the hall's chime: a tap while the chime waits for its notes marks it rung; ringing it sounds its note and
/// lights its glow, and the chime swings it as it plays the tune.
class ChimeBell : public mgRepeatSequenceItem, public VX::IClickableObjectClickHandler {
public:
    Ref<VX::SoundComponent> Note;
    /// The bell's picture, hung from its top: it swings.
    Ref<SceneObject> Bell;
    /// Lit as the bell rings, then fades.
    Ref<SpriteRenderer> Glow;
    float GlowSeconds = 0.9f;

    /// Its note, and its glow.
    void Ring();
    /// The swing of a bell rung by the chime itself.
    void SimulateClick() override;
    /// A shudder, for a wrong bell.
    void Reset() override;
    void Initialize() override;

    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetGlow(float alpha);
    void Tilt(std::initializer_list<float> angles, float seconds);
};

} // namespace QV1
