/*
 * Recolours all sprites and interface images on its object. StartEffect sets the pressed colour
 * and starts a routine that sets the normal one after 0.15 seconds.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIcon_PressEffect.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/UI/Image.h"

ENGINE_TYPE(VX::GamepadIcon_PressEffect, Engine::Component, ColorNormal, ColorPressed, DropItemEffect, ManualControll);

namespace VX {

namespace {

constexpr float kFlashSeconds = 0.15f;

Rgba Tinted(Rgba colour, Rgba current, bool leaveAlpha) {
    // With leaveAlpha, white at alpha 1 over a part at alpha 0.4 gives white at 0.4, so a faded
    // part stays faded.
    if (leaveAlpha) colour.a = current.a;
    return colour;
}

} // namespace

void GamepadIcon_PressEffect::OnCreate() { ChangeColor(ColorNormal, /*leaveAlpha=*/true); }

// An object disabled in mid-flash does not keep the pressed colour.
void GamepadIcon_PressEffect::OnDisable() { ChangeColor(ColorNormal, /*leaveAlpha=*/true); }

void GamepadIcon_PressEffect::ChangeColor(Rgba colour, bool leaveAlpha) {
    for (const Ref<SpriteRenderer>& sprite : Owner().GetComponents<SpriteRenderer>())
        sprite->SetColor(Tinted(colour, sprite->Color(), leaveAlpha));
    for (const Ref<UI::Image>& image : Owner().GetComponents<UI::Image>())
        image->SetColor(Tinted(colour, image->Color(), leaveAlpha));
}

void GamepadIcon_PressEffect::StartEffect() {
    if (ManualControll || !Owner().IsActiveInHierarchy()) return;
    SetPressColor();
    // Drops the pending end of an earlier flash: a second press 0.1 seconds in ends at 0.25
    // seconds, not at 0.15.
    StopAllRoutines();
    StartRoutine(EndLater());
}

Routine GamepadIcon_PressEffect::EndLater() {
    co_await Seconds(kFlashSeconds);
    EndEffect();
}

void GamepadIcon_PressEffect::SetPressColor() { ChangeColor(ColorPressed, /*leaveAlpha=*/false); }

void GamepadIcon_PressEffect::EndEffect() { ChangeColor(ColorNormal, /*leaveAlpha=*/false); }

} // namespace VX
