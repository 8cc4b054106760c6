/*
 * Plays a sound when the board on the same object reports a moving item or when its reset or undo
 * button is tapped. OnCreate hooks into the controller's event and into the buttons' handler
 * lists, and OnDestroy undoes both.
 */
#include "AdvEngine/Minigames/Sokoban/SokobanSounds.h"

#include "AdvEngine/Minigames/Sokoban/SokobanController.h"
#include "AdvEngine/Minigames/Sokoban/SokobanItem.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioSource.h"

#include <algorithm>

ENGINE_TYPE(Minigames::SokobanSounds, Engine::Component, StepSound, PushSound, UndoSound, ResetSound);

namespace Minigames {
namespace {

// An unset sound or an absent sound manager means silence, so callers need not test for either.
void Play(const Ref<AudioSource>& sound) {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    if (sound && sounds) sounds->PlaySound(sound, 0, /*loop=*/false, 1, nullptr, /*bCreateNewSource=*/true);
}

} // namespace

void SokobanSounds::OnCreate() {
    controller = Owner().GetComponent<SokobanController>();
    if (!controller) {
        Log::Error("SokobanSounds: no SokobanController on its object", this);
        return;
    }
    controller->OnItemMove.Add(this, &SokobanSounds::HandleItemMove);
    for (const Ref<ClickableObject>& button : {controller->ResetButton, controller->UndoButton}) {
        if (button) button->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
    }
}

void SokobanSounds::OnDestroy() {
    if (!controller) return;
    controller->OnItemMove.Remove(this, &SokobanSounds::HandleItemMove);
    // Goes by the buttons the controller holds now, so they must still be the ones registered in
    // OnCreate.
    for (const Ref<ClickableObject>& button : {controller->ResetButton, controller->UndoButton}) {
        if (button) std::erase(button->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
    }
}

void SokobanSounds::HandleItemMove(Ref<SokobanItem> item) {
    Play(controller && item == controller->Player.Get() ? StepSound : PushSound);
}

bool SokobanSounds::ClickedHandler(Ref<ClickableObject> obj) {
    // The handler is registered on two buttons only, so whatever is not reset counts as undo.
    if (controller && controller->IsActive()) Play(obj == controller->ResetButton ? ResetSound : UndoSound);
    return false;
}

} // namespace Minigames
