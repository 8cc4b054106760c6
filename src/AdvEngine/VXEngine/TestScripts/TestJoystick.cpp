/*
 * Turns the current gamepad player's axes and "Fire" button into movement and bullets. The first
 * frame chooses the player and layout in the gamepad manager; after that each frame reads the
 * input first, then moves and shoots from the values just read.
 */
#include "AdvEngine/VXEngine/TestScripts/TestJoystick.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Input/InputPlayer.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Rigidbody.h"

ENGINE_TYPE(VX::TestJoystick, Engine::Component, playerId, moveSpeed, bulletSpeed, bulletPrefab, JoystickLayout);

namespace VX {

void TestJoystick::OnFirstFrame() {
    cc = Owner().GetComponent<CharacterController>();
    const Ref<GamepadManager> gamepad = GamepadManager::Instance();
    if (!gamepad) return;
    gamepad->SelectPlayer(playerId);
    gamepad->SelectLayout(JoystickLayout);
}

void TestJoystick::OnFrame() {
    ReadInput();
    // Scaled by the frame time: at speed 3, a full push over a 0.02 s frame moves 0.06 units.
    if (moveVector.x != 0 || moveVector.y != 0) cc->Move(moveVector * moveSpeed * Time::Delta());
    if (fire && bulletPrefab) Fire();
}

void TestJoystick::ReadInput() {
    const Ref<GamepadManager> gamepad = GamepadManager::Instance();
    const std::shared_ptr<InputPlayer> player = gamepad ? gamepad->CurrentPlayer() : nullptr;
    if (!player) {
        moveVector = {};
        // Clearing the held state too means that a button still down when a player is back counts
        // as a new press.
        fire = fireHeld_ = false;
        return;
    }
    moveVector = {player->Axis("Move Horizontal"), player->Axis("Move Vertical"), 0};
    const bool held = player->IsHeld("Fire");
    // True only on the frame the button goes down: held for three frames it gives true, false,
    // false, so one press fires one bullet.
    fire = held && !fireHeld_;
    fireHeld_ = held;
}

void TestJoystick::Fire() {
    // The object's local x axis turned into world space; it serves both as the one-unit spawn
    // offset and as the direction of flight.
    const Vec3 right = Owner().Rotation() * Vec3(1, 0, 0);
    const Ref<SceneObject> bullet = Instantiate(
        bulletPrefab, Placement{.position = Owner().Position() + right, .eulerAngles = Owner().EulerAngles()});
    if (const Ref<Rigidbody> body = bullet->GetComponent<Rigidbody>())
        body->AddForce(right * bulletSpeed, ForceMode::VelocityChange);
}

} // namespace VX
