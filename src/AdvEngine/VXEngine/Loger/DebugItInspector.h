#pragma once

#include "AdvEngine/VXEngine/Loger/DebugItSettings.h"

namespace VX {

/// Carries the filtered log's settings on the "DebugItInitializer" template: at its creation it makes them active,
/// sets the default sender and removes its own object.
class DebugItInspector : public Component {
private:
    void OnCreate() override;

    DebugItSettings settings_;
    /// The default sender when not empty.
    std::string deffSender_;
};

} // namespace VX
