#pragma once

#include <string>

namespace VX {

/// One entry of the profile list: the display name and the file id of a profile.
struct ProfileInfo {
    std::string ProfileName;
    std::string ProfileGuid;

    ProfileInfo() = default;
    ProfileInfo(std::string name, std::string guid) : ProfileName(std::move(name)), ProfileGuid(std::move(guid)) {}

    bool operator==(const ProfileInfo&) const = default;
};

} // namespace VX
