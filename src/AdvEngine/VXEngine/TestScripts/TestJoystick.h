#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class CharacterController;
}

namespace VX {

/// The gamepad test scene's player: the stick moves its character, "Fire" shoots a bullet to its right.
class TestJoystick : public Component {
public:
    int playerId = 0;
    float moveSpeed = 3;
    float bulletSpeed = 15;
    Ref<SceneObject> bulletPrefab;
    std::string JoystickLayout = "Default";

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void ReadInput();
    void Fire();

    Ref<CharacterController> cc;
    Vec3 moveVector{};
    bool fire = false;
    bool fireHeld_ = false;
};

} // namespace VX
