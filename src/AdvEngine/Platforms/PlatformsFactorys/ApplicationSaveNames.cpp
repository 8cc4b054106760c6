#include "AdvEngine/Platforms/PlatformsFactorys/ApplicationSaveNames.h"

namespace VX {

// TODO(app): read SaveCompanyName and SaveProductName from vxApplication::Params once its header is on main.
std::optional<ApplicationSaveNames> ApplicationSaveNames::Current() { return std::nullopt; }

} // namespace VX
