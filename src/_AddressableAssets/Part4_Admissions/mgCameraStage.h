#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Minigames {

class mgCameraController;

/// One stage of the camera's matches: a pair of pictures shown together, whose differences are zones in same-name
/// pairs (2k, 2k+1), each pair with its own animation k, played when the pair is found.
class mgCameraStage : public Component {
public:
    Ref<mgCameraController> controller;
    /// One a pair of zones: entry k belongs to zones 2k and 2k+1.
    std::vector<Ref<SceneObject>> animations;
    /// The zones, twin beside twin.
    std::vector<Ref<SceneObject>> clickableZones;

    /// Shows the stage with what was found before, at its last frame, and hands its zones to the controller.
    void Activate(bool atStart);
    /// Hides the stage, its animations and its zones.
    void DeActivate();
    /// Shows the animation of the zone's pair: played from its start, or at its last frame when `play` is false. Its
    /// sound plays unless the stage is only being laid out (`atStart`). `visible` is kept for authored calls.
    void SetZoneAnimationVisible(Ref<SceneObject> zone, bool visible, bool play, bool atStart);
    /// Plays the animation of the zone's pair.
    void SelectZone(Ref<SceneObject> zone);

private:
    Ref<SceneObject> AnimationOf(const SceneObject& zone) const;
};

} // namespace Minigames
