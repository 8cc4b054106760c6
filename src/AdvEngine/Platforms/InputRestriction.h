#pragma once

#include <cstdint>

namespace VX::Restrictions {

/// The input methods a piece of content is meant for, as bits.
enum class InputTypes : int32_t { None = 0, Mouse = 1, Touch = 2, Gamepad = 4, All = 65535 };

/// Which input methods a tutorial stage may show for; stored inside the stage template.
struct InputRestriction {
    InputTypes Inputs = InputTypes::All;

    /// The bit of the input method in use now: gamepad first, then touch, then mouse; false with none active.
    bool IsInputTypeActive() const;
};

} // namespace VX::Restrictions
