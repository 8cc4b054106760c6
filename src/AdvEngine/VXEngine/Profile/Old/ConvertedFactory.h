#pragma once

#include "AdvEngine/VXEngine/Profile/Old/IConvertedProfile.h"

namespace VX {

class ConvertedFactory {
public:
    /// A new converter of the older profile files.
    static std::shared_ptr<IConvertedProfile> GetProfileConverter();
};

} // namespace VX
