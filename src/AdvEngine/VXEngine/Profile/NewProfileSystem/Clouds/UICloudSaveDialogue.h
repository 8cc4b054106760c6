#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// The conflict panel's two choices, bound to its buttons.
class UICloudSaveDialogue : public Engine::Component {
public:
    /// Keeps this device's profiles and uploads them over the cloud copies.
    void ToCloud();
    /// Takes the cloud copies over this device's profiles.
    void FromCloud();
};

} // namespace VX
