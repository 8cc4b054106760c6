#pragma once

#include "Engine/Scenes/Component.h"

namespace Engine {

// Full-screen filters on a camera's object: the camera then draws into a texture of its own, which goes to its
// rectangle blurred first, then brightened, then offset. Several filters of a kind combine: brightness multiplies,
// offsets add, the widest blur wins.

/// Multiplies the colour by Value and, while it follows it, by the one shared value of all brightness filters.
class BrightnessFilter : public Component {
public:
    float Value = 1;
    /// A filter that drives the shared value itself stops following it, so as not to take it twice.
    bool FollowShared = true;

    static float Shared();
    static void SetShared(float value);
};

/// Adds Offset, from -0.25 to 0.25, to red, green and blue.
class ColorAdjustFilter : public Component {
public:
    float Offset = 0;
};

/// A blur of Size x Spread pixels' radius at 1280 x 720, scaled with the screen.
class BlurFilter : public Component {
public:
    float Size = 0;
    /// Pixels of radius per unit of Size, so that code ramping Size in its own units gets the width content wants.
    float Spread = 1;

    float Radius() const { return Size * Spread; }
};

} // namespace Engine
