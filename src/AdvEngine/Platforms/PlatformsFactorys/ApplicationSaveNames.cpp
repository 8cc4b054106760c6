/*
 * Copies the save folder names out of the application parameters; without parameters the result is
 * none, and AppendCompanyAndProduct then leaves its path unchanged.
 */
#include "AdvEngine/Platforms/PlatformsFactorys/ApplicationSaveNames.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Application/vxApplicationParams.h"

namespace VX {

std::optional<ApplicationSaveNames> ApplicationSaveNames::Current() {
    const Ref<vxApplicationParams> params = vxApplication::Params();
    if (!params) return std::nullopt;
    return ApplicationSaveNames{params->SaveCompanyName, params->SaveProductName};
}

} // namespace VX
