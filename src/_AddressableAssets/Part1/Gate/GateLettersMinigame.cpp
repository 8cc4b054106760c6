/*
 * Hides the tagged backdrop from the first frame on, looking it up again every frame so that one
 * created later is hidden too.
 */
#include "_AddressableAssets/Part1/Gate/GateLettersMinigame.h"

#include "Engine/Scenes/Scenes.h"

ENGINE_TYPE(QV1::GateLettersMinigame, Engine::Component, backTutorial);

namespace QV1 {

void GateLettersMinigame::OnFirstFrame() { HideBackdrop(); }

void GateLettersMinigame::OnFrame() { HideBackdrop(); }

void GateLettersMinigame::HideBackdrop() {
    backTutorial = Engine::Scenes::FindWithTag(BackdropTag);
    if (backTutorial) backTutorial->SetActive(false);
}

} // namespace QV1
