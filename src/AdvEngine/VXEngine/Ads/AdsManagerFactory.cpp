#include "AdvEngine/VXEngine/Ads/AdsManagerFactory.h"

#include <memory>

namespace VX {
namespace {

RunStatic<std::unique_ptr<IAdsManager>> manager;

} // namespace

IAdsManager& AdsManagerFactory::Build() {
    // Ads are off on every target.
    if (!*manager) *manager = std::make_unique<AdsManaget_Off>();
    return **manager;
}

} // namespace VX
