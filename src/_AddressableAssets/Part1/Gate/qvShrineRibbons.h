#pragma once

#include "AdvEngine/Minigames/Ropes/RopeController.h"

namespace Engine {
class AudioSource;
}

namespace QV1 {

/// The ribbons that bind the shrine's doll, untangled: each ribbon wears FreeColor, or CrossedColor while it crosses
/// another; a tack sounds when it is taken and when it is pressed in again.
class qvShrineRibbons : public Minigames::RopeController {
public:
    Rgba FreeColor{1, 1, 1, 1};
    Rgba CrossedColor{1, 0.4f, 0.35f, 1};
    Ref<Engine::AudioSource> TakeSound;
    Ref<Engine::AudioSource> PinSound;

    void SetMinigameActive(bool bActive) override;

protected:
    void OnItemMoveStart(Ref<Minigames::RopeItem> item) override;
    void OnNonIntersection(Ref<Minigames::Rope> rope) override;
    void OnIntersection(Ref<Minigames::Rope> rope) override;

private:
    static void Tint(const Ref<Minigames::Rope>& rope, Rgba color);
    static void Play(const Ref<Engine::AudioSource>& sound);
    void HandlePinned(Ref<Minigames::RopeItem> item);
};

} // namespace QV1
