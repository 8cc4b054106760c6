#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// A black full-screen fade drawn above everything, made on demand by scripted sequences. It holds the gameplay lock
/// from its creation until it has faded back to clear, and then removes itself.
class Fader : public Engine::Component {
public:
    using EndHandler = Callback<Ref<Fader>>;

    float fadeSpeed = 2.5f;
    int drawDepth = -1000;
    float alpha = 0;
    /// Positive fades to black, negative to clear, 0 holds.
    int fadeDir = 1;
    /// Each frame in which the fade has ended.
    Event<Ref<Fader>> OnFadeEnd;

    /// A new fader under the singletons root, kept across loads, holding the gameplay lock; none when it cannot be
    /// made.
    static Ref<Fader> Create();
    /// Jumps to clear for a positive direction, to black otherwise; answers the speed.
    float BeginFade(int direction);
    void SetAlpha(float value);

private:
    void OnFrame() override;
    void OnOverlay() override;
};

} // namespace VX
