/*
 * Adds colour and sound to the rope minigame. The base controller reports crossings and the start
 * of a move through overridden methods, while the end of a move comes from an event on each item,
 * hooked up when the minigame is activated. A missing renderer, sound or sound manager just leaves
 * that effect out.
 */
#include "_AddressableAssets/Part1/Gate/qvShrineRibbons.h"

#include "AdvEngine/Minigames/Ropes/Rope.h"
#include "AdvEngine/Minigames/Ropes/RopeItem.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Media/AudioSource.h"

ENGINE_TYPE(QV1::qvShrineRibbons, Minigames::RopeController, FreeColor, CrossedColor, TakeSound, PinSound);

namespace QV1 {

void qvShrineRibbons::Tint(const Ref<Minigames::Rope>& rope, Rgba color) {
    if (const Ref<Renderer> renderer = rope->Owner().GetComponent<Renderer>()) renderer->SetColor(color);
}

void qvShrineRibbons::OnNonIntersection(Ref<Minigames::Rope> rope) { Tint(rope, FreeColor); }

void qvShrineRibbons::OnIntersection(Ref<Minigames::Rope> rope) { Tint(rope, CrossedColor); }

void qvShrineRibbons::Play(const Ref<AudioSource>& sound) {
    if (!sound) return;
    if (const Ref<SoundManager> sounds = SoundManager::Instance())
        sounds->PlaySound(sound, /*delayBySeconds=*/0, /*loop=*/false, /*volume=*/1, /*obj=*/nullptr,
                          /*bCreateNewSource=*/true);
}

void qvShrineRibbons::SetMinigameActive(bool bActive) {
    for (const Ref<Minigames::RopeItem>& item : Items) {
        if (!item) continue;
        // Removing first keeps a single subscription per item. This method runs on every switch of
        // the active state, and a second Add alone could play PinSound twice for one tack.
        item->OnMoveEnd.Remove(this, &qvShrineRibbons::HandlePinned);
        item->OnMoveEnd.Add(this, &qvShrineRibbons::HandlePinned);
    }
    RopeController::SetMinigameActive(bActive);
}

void qvShrineRibbons::OnItemMoveStart(Ref<Minigames::RopeItem> /*item*/) { Play(TakeSound); }

void qvShrineRibbons::HandlePinned(Ref<Minigames::RopeItem> /*item*/) { Play(PinSound); }

} // namespace QV1
