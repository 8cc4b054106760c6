/*
 * Finds the turning input and the ring item on its own object when enabled, listens to both, and
 * plays one sound as a turn begins and another when a turn ends with the ring solved. Disabling
 * detaches from the same two references. A missing component or sound leaves just its own part
 * silent.
 */
#include "_AddressableAssets/Part3/Mothers/CompassRing.h"

#include "AdvEngine/Minigames/SectionRotation/SectionRotationItem.h"
#include "AdvEngine/Minigames/SectionRotation/SectionRotationSection.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"

#include <algorithm>

ENGINE_TYPE(QV1::CompassRing, Engine::Component, TurnSound, HomeSound);

namespace QV1 {

void CompassRing::OnEnable() {
    rotate_ = Owner().GetComponent<RotateObject>();
    ring_ = Owner().GetComponent<SectionRotationItem>();
    if (rotate_) rotate_->OnRotateBegin.Add(this, &CompassRing::HandleTurnBegin);
    if (ring_) ring_->OnRotateEnded.Add(this, &CompassRing::HandleTurnEnded);
}

void CompassRing::OnDisable() {
    if (rotate_) rotate_->OnRotateBegin.Remove(this, &CompassRing::HandleTurnBegin);
    if (ring_) ring_->OnRotateEnded.Remove(this, &CompassRing::HandleTurnEnded);
}

void CompassRing::HandleTurnBegin(Ref<RotateObject> /*rotate*/) {
    if (TurnSound) TurnSound->PlayMe();
}

void CompassRing::HandleTurnEnded(Ref<SectionRotationItem> ring) {
    // The ring's own state is not enough: its sections must be complete too. An empty slot counts
    // as home, and a ring with no sections is judged by its own state alone.
    const bool home = ring->IsCompleted() && std::ranges::all_of(ring->Sections, [](const auto& section) {
                          return !section || section->IsCompleted();
                      });
    if (home && HomeSound) HomeSound->PlayMe();
}

} // namespace QV1
