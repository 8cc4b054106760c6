#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class SpriteRenderer;
}

namespace VX {

/// On a sprite of an icon template: shows the sprite of the same name in the connected controller's look, one frame
/// after it is enabled.
class GamepadTextureSetter : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    Routine SwitchLater();

    Ref<SpriteRenderer> mSprite;
};

} // namespace VX
