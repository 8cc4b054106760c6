/*
 * Makes new file ids through the device service and checks that a text has the exact form of one.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"

#include "Engine/Services/Data/Device.h"

namespace VX::ProfileGuids {

std::string NewGuid() { return Engine::Device::NewGuid(); }

bool IsGuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Each hyphen follows a group: 8, then 8 + 1 + 4 = 13, 18 and 23.
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

} // namespace VX::ProfileGuids
