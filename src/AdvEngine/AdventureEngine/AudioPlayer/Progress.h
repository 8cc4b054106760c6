#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

namespace Engine {
class BoxCollider2D;
class Collider2D;
namespace UI {
class Scrollbar;
}
} // namespace Engine

namespace Adv {

class AudioPlayer;

/// The audio player's progress slider: the player moves it, and the player's finger on it seeks.
class Progress : public Component {
public:
    Ref<AudioPlayer> mPlayer;
    Ref<Engine::UI::Scrollbar> progress_bar;
    /// The next change of the slider comes from the player and is not a seek.
    bool mDontCall = false;

    /// Moves the slider; with `dontChange` that move does not seek.
    void SetValue(float value, bool dontChange);
    void SetPlayer(Ref<AudioPlayer> player) { mPlayer = player; }
    void OnChange(float value);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// The audio player's progress bar as a clickable: a tap seeks to the tapped point of its collider.
class ProgressClickable : public Component, public IClickableObjectClickHandler {
public:
    Ref<AudioPlayer> audioPlayer;
    Ref<ClickableObject> MyClickable;
    Ref<Collider2D> MyCollider;

    bool ClickedHandler(Ref<ClickableObject> clickable) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// The drag zone of the progress bar; the slider itself does the dragging.
class ProgressDragable : public Component {
public:
    Ref<AudioPlayer> audioPlayer;
    Ref<BoxCollider2D> ProgressZone;
};

} // namespace Adv
