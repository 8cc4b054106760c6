#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

namespace Engine {
class AudioSource;
}

namespace Minigames {

class GraphSlider;
class PuzzleSlider;

/// The sounds of the graph slider beside it: a tap on it, and its rest on a point at the end of a move. The slide
/// while it is dragged is the slider's own MoveSound.
class GraphSliderSounds : public Engine::Component, public VX::IClickableObjectClickHandler {
public:
    Ref<Engine::AudioSource> TapSound;
    Ref<Engine::AudioSource> RestSound;

    /// Plays the tap, and leaves the click to the slider.
    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleRest(Ref<PuzzleSlider> slider);

    Ref<GraphSlider> slider_;
    Ref<VX::ClickableObject> clickable_;
};

} // namespace Minigames
