/*
 * Turns gamepad buttons into steps of the inventory strip. The click buttons release captured
 * gestures, look for a live strip and step it once per click. The hold buttons only set a flag on
 * press; their frame update does the stepping, spaced by a countdown, and uses just the strip set
 * on the button, with no search for another.
 */
#include "AdvEngine/AdventureEngine/Inventory/advInventoryGamepadButtons.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Gamepad.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIcon_PressEffect.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Interface/ModalWindow.h"

ENGINE_TYPE(Adv::advInventoryNextButtonGamepad, VX::ButtonHandler, VisualInventory);
ENGINE_TYPE(Adv::advInventoryPrevButtonGamepad, VX::ButtonHandler, VisualInventory);
ENGINE_TYPE(Adv::advInventoryStepButtonGamepadOld, VX::GamepadPressAndHoldButton, InventoryVisual, WaitTime,
            RepeatTime);
ENGINE_TYPE(Adv::advInventoryNextButtonGamepadOld, Adv::advInventoryStepButtonGamepadOld);
ENGINE_TYPE(Adv::advInventoryPrevButtonGamepadOld, Adv::advInventoryStepButtonGamepadOld);

namespace Adv {
namespace {

/// The authored strip while it is live, else the first active strip when that is a gamepad strip.
Ref<advInventoryVisual_Gamepad> LiveStrip(Ref<advInventoryVisual_Gamepad>& strip) {
    // The strip is taken by reference, so a strip found by the search is written back to the
    // button's field and the next click finds it here. When the search yields no gamepad strip the
    // field becomes null, and the next click searches again.
    if (strip && strip->IsActiveAndEnabled()) return strip;
    const Ref<advInventoryVisual_Base> active = advInventoryVisual_Base::GetAdvInventoryVisual();
    strip = active ? active.As<advInventoryVisual_Gamepad>() : nullptr;
    return strip;
}

void ReleaseGestures() {
    if (const Ref<GestureManager> gestures = GestureManager::IfExists()) gestures->UncaptureAllObjects();
}

} // namespace

void advInventoryNextButtonGamepad::OnButtonClick() {
    ReleaseGestures();
    if (const Ref<advInventoryVisual_Gamepad> strip = LiveStrip(VisualInventory)) strip->OnGamepadNext();
}

void advInventoryPrevButtonGamepad::OnButtonClick() {
    ReleaseGestures();
    if (const Ref<advInventoryVisual_Gamepad> strip = LiveStrip(VisualInventory)) strip->OnGamepadPrev();
}

void advInventoryStepButtonGamepadOld::OnButtonPress(const Engine::ActionEvent& /*event*/) {
    const Ref<GamepadManager> gamepad = GamepadManager::Instance();
    if (!gamepad || !gamepad->IsGamepadEnabled()) return;
    // A press is refused while a gesture holds an object, whereas the click buttons release the
    // hold and step anyway.
    if (const Ref<GestureManager> gestures = GestureManager::IfExists(); gestures && gestures->GetCapturedCount() > 0)
        return;
    if (ModalWindow::ModalWindowExists()) return;
    bHolded = true;
    mEffects = Owner().GetComponentsInChildren<GamepadIcon_PressEffect>();
    for (const Ref<GamepadIcon_PressEffect>& effect : mEffects) {
        effect->ManualControll = true;
        effect->SetPressColor();
    }
}

void advInventoryStepButtonGamepadOld::OnButtonRelease(const Engine::ActionEvent& /*event*/) {
    bHolded = false;
    // These are the effects collected at the last accepted press; one may have been destroyed
    // since, hence the test.
    for (const Ref<GamepadIcon_PressEffect>& effect : mEffects)
        if (effect) effect->EndEffect();
}

void advInventoryStepButtonGamepadOld::OnFrame() {
    // The countdown also runs while the button is up, so a quick second press waits out the rest
    // of the interval.
    if (WaitTime > 0) WaitTime -= Time::Delta();
    if (WaitTime > 0 || !InventoryVisual || !bHolded) return;
    // The step's own duration is added to the pause: a step of 0.2 s with a RepeatTime of 0.35
    // gives the next one after about 0.55 s.
    WaitTime = StepStrip(*InventoryVisual) + RepeatTime;
}

float advInventoryNextButtonGamepadOld::StepStrip(advInventoryVisual_Gamepad& strip) { return strip.OnGamepadNext(); }

float advInventoryPrevButtonGamepadOld::StepStrip(advInventoryVisual_Gamepad& strip) { return strip.OnGamepadPrev(); }

} // namespace Adv
