#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

namespace Engine {
class AudioSource;
}

namespace Minigames {

class SokobanController;
class SokobanItem;

/// The sounds of a sokoban board, on the board's object: a step of the figure, an item pushed, and the undo and reset
/// buttons tapped.
class SokobanSounds : public Component, public VX::IClickableObjectClickHandler {
public:
    Ref<Engine::AudioSource> StepSound;
    Ref<Engine::AudioSource> PushSound;
    Ref<Engine::AudioSource> UndoSound;
    Ref<Engine::AudioSource> ResetSound;

    /// Plays the button's sound; leaves the tap to the board.
    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleItemMove(Ref<SokobanItem> item);

    Ref<SokobanController> controller;
};

} // namespace Minigames
