#pragma once

#include "AdvEngine/Minigames/RepeatTune/mgRepeatSequenceItem.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"

namespace VX {
class SoundComponent;
}

namespace QV1 {

/// A knight of the Mothers' music box. It lies in the box until the lid opens, stands up, turns on its pin as the box
/// plays its note or the player taps it, and bows once the whole tune has been played back. Each pose is an object of
/// its own, and each movement between them a sprite animation.
class mgMusicBoxItem : public Minigames::mgRepeatSequenceItem, public VX::IClickableObjectClickHandler {
public:
    /// Lying in the box.
    Ref<SceneObject> begin_state;
    /// The bow it ends in.
    Ref<SceneObject> close_state;
    /// Standing; it carries the knight's ClickableObject.
    Ref<SceneObject> active_state;
    Ref<SceneObject> begin_state_animation;
    Ref<SceneObject> close_state_animation;
    /// The turn, with its sprite animator among its children.
    Ref<SceneObject> active_state_animation;
    /// 1 standing up, 2 turning, 3 bowing at the win; 0 before the first use.
    int32_t current_state = 0;
    bool bWin = false;
    bool bGetUpCompleted = false;
    bool bGetUpStarted = false;
    /// The knight's note, sounded as it turns.
    Ref<VX::SoundComponent> Note;

    void SimulateClick() override;
    /// Lays the knight down, ready to stand up again.
    void Initialize() override;
    void Reset() override;
    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;

    void playGetUpAnimation(float delay);
    void playTurnAnimation(float delay);
    void playWinAnimation(float delay);
    void CheckGetUpComplete();
    void CheckWinComplete();

    /// Seconds of the turn: its clip less a little, so that the knight stands before the next note.
    float TurnSeconds() const;

private:
    Ref<VX::ClickableObject> Clickable() const;
    Routine GetUp(float delay);
    Routine Turn(float delay);
    Routine WaitForGetUp(float delay);
};

} // namespace QV1
