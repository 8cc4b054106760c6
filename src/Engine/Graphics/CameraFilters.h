#pragma once

#include "Engine/Scenes/Component.h"

namespace Engine {

// Full-screen filters on a camera's object: the camera then draws into a texture of its own, which the filters pass
// to its rectangle in the order of the components.

/// Multiplies the colour by Value and by the one shared value of all brightness filters.
class BrightnessFilter : public Component {
public:
    float Value = 1;

    static float Shared();
    static void SetShared(float value);
};

/// Adds Offset, from -0.25 to 0.25, to red, green and blue.
class ColorAdjustFilter : public Component {
public:
    float Offset = 0;
};

/// A blur of Size pixels' radius at 1280 x 720, scaled with the screen.
class BlurFilter : public Component {
public:
    float Size = 0;
};

} // namespace Engine
