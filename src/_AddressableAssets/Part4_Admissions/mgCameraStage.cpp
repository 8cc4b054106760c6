/*
 * Lays out one stage and plays the animation of a found pair. Activate asks the controller which
 * zones were found, hides those, shows their animations at the last frame, and hands the whole
 * zone list back to the controller. Taps reach SetZoneAnimationVisible, which finds the animation
 * through the zone's name and its place in the list.
 */
#include "_AddressableAssets/Part4_Admissions/mgCameraStage.h"

#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "Engine/Graphics/SpriteAnimator.h"
#include "_AddressableAssets/Part4_Admissions/mgCameraController.h"

ENGINE_TYPE(Minigames::mgCameraStage, Engine::Component, controller, animations, clickableZones);

namespace Minigames {
namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void mgCameraStage::Activate(bool atStart) {
    Owner().SetActive(true);
    for (const Ref<SceneObject>& animation : animations) SetShown(animation, false);
    for (const Ref<SceneObject>& zone : clickableZones) {
        if (!zone) continue;
        // Without a controller no zone counts as found, so the stage opens with all its zones.
        const bool found = controller && controller->IsZoneFinded(zone);
        zone->SetActive(!found);
        if (found) SetZoneAnimationVisible(zone, true, /*play=*/false, atStart);
    }
    if (controller) controller->ChangeClickableZones(clickableZones);
}

void mgCameraStage::DeActivate() {
    Owner().SetActive(false);
    for (const Ref<SceneObject>& animation : animations) SetShown(animation, false);
    for (const Ref<SceneObject>& zone : clickableZones) SetShown(zone, false);
}

Ref<SceneObject> mgCameraStage::AnimationOf(const SceneObject& zone) const {
    // Only the first zone of each pair is compared, since its twin has the same name. A match at
    // index 4 gives pair 4 / 2 = 2, hence animations[2]. Names must differ between pairs, or the
    // earlier pair's animation is taken.
    for (size_t i = 0; i < clickableZones.size(); i += 2) {
        const Ref<SceneObject>& first = clickableZones[i];
        if (!first || first->Name() != zone.Name()) continue;
        const size_t pair = i / 2;
        if (pair < animations.size() && animations[pair]) return animations[pair];
        Log::Error("mgCameraStage " + Owner().Name() + ": no animation for the pair " + zone.Name(), &Owner());
        return nullptr;
    }
    return nullptr;
}

void mgCameraStage::SetZoneAnimationVisible(Ref<SceneObject> zone, bool /*visible*/, bool play, bool atStart) {
    if (!zone) return;
    const Ref<SceneObject> animation = AnimationOf(*zone);
    if (!animation) return;
    if (!atStart) {
        const Ref<VX::SoundComponent> sound = animation->GetComponent<VX::SoundComponent>();
        // A sound marked playWhenStart is left to start by itself.
        if (sound && !sound->playWhenStart) sound->PlayMe();
    }
    animation->SetActive(true);
    const Ref<SpriteAnimator> animator = animation->GetComponent<SpriteAnimator>();
    if (!animator) return;
    if (play) {
        animator->Rewind();
        animator->Play();
    } else {
        animator->JumpToLast();
    }
}

void mgCameraStage::SelectZone(Ref<SceneObject> zone) { SetZoneAnimationVisible(zone, true, /*play=*/true, false); }

} // namespace Minigames
