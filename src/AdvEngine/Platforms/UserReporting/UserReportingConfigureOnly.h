#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Configures the report service's client, for scenes that send problem reports without the form.
class UserReportingConfigureOnly : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace VX
