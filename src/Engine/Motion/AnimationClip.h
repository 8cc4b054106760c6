#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/Json.h"

#include <string>
#include <vector>

namespace Engine {

class SceneObject;

/// One animated value: a declared field of a component, or the object's transform ("LocalPosition", "LocalScale",
/// "LocalAngle", "Active"), on the animated object or on one below it.
struct AnimationCurve {
    /// Below the animated object, as "Arm/Hand"; empty for the object itself.
    std::string Path;
    /// The component's type name; empty for the transform.
    std::string Component;
    std::string Field;
    /// Each key is its time in seconds, then the value's numbers: [0.5, 10, 20] for a Vec2 at half a second.
    /// Between keys values go in a straight line; flags, whole numbers and activity step.
    std::vector<std::vector<float>> Keys;
};

/// A call of a method, by name, on the components of the animated object when playback passes `Time`.
struct AnimationEvent {
    float Time = 0;
    std::string Method;
    Json Argument;
};

/// Keyframes for an animator's state, written by hand in content:
///
///     {"$type": "AnimationClip", "Length": 0.5,
///      "Curves": [{"Field": "LocalPosition", "Keys": [[0, 0, 0], [0.5, 100, 0]]},
///                 {"Path": "Glow", "Component": "SpriteRenderer", "Field": "Color", "Keys": [[0, 1, 1, 1, 0], [0.5, 1,
///                 1, 1, 1]]}],
///      "Events": [{"Time": 0.5, "Method": "OnOpened"}]}
class AnimationClip : public Asset {
public:
    /// Seconds; the last key's time when left at 0.
    float Length = 0;
    bool Loop = false;
    std::vector<AnimationCurve> Curves;
    std::vector<AnimationEvent> Events;

    /// Writes the clip's values at `seconds` onto `root` and below. `weight` below 1 blends from the values there.
    void Sample(SceneObject& root, float seconds, float weight = 1) const;

private:
    void OnLoaded() override;
};

} // namespace Engine
