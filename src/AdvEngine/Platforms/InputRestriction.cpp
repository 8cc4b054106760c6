/*
 * Tells whether the kind of input now in use is among those allowed in Inputs, which is read as a
 * set of bits.
 */
#include "AdvEngine/Platforms/InputRestriction.h"

#include "AdvEngine/VXEngine/Input/vxInputManager.h"

ENGINE_ENUM(VX::Restrictions::InputTypes, None, Mouse, Touch, Gamepad, All);
ENGINE_RECORD(VX::Restrictions::InputRestriction, Inputs);

namespace VX::Restrictions {
namespace {
bool Has(InputTypes set, InputTypes bit) { return (static_cast<int32_t>(set) & static_cast<int32_t>(bit)) != 0; }
} // namespace

bool InputRestriction::IsInputTypeActive() const {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    if (!input) return false;
    // The first active kind decides alone: with a gamepad active and only Mouse allowed, the
    // answer is false even if the mouse is active too.
    if (input->IsGamepadActive()) return Has(Inputs, InputTypes::Gamepad);
    if (input->IsTouchActive()) return Has(Inputs, InputTypes::Touch);
    if (input->IsMouseActive()) return Has(Inputs, InputTypes::Mouse);
    return false;
}

} // namespace VX::Restrictions
