#pragma once

#include "AdvEngine/VXEngine/Ads/IAdsManager.h"

namespace VX {

struct AdsManagerFactory {
    /// The run's one ads manager, made on the first call.
    static IAdsManager& Build();
};

} // namespace VX
