#pragma once

#include <array>
#include <string>
#include <string_view>

namespace VX {

/// Fixed names of the profile system.
struct ProfileVars {
    /// The profile made when none exists.
    static constexpr std::string_view DEFAULT_PLAYER_NAME = "player";
    /// Common text variable holding the selected profile's name.
    static constexpr std::string_view SELECTED_PROFILE_VAR = "Profiles_CurrentProfile";
    static constexpr std::string_view END_FILE_EXTENSION = ".pfl";
    /// The common data's file name.
    static constexpr std::string_view COMMON_NAME = "common_info";
    /// Profile global boolean: the player named this profile.
    static constexpr std::string_view PROFILE_NAMED_VAR = "ProfileNamed";
};

/// Global booleans that mark a content pack as present.
struct AddressableVars {
    static constexpr std::string_view AddressablePack1 = "EAddressablesPackType.Part1";
    static constexpr std::string_view AddressablePack2 = "EAddressablesPackType.Part2";
    static constexpr std::string_view AddressablePack3 = "EAddressablesPackType.Part3";
    static constexpr std::string_view AddressablePack4 = "EAddressablesPackType.Part4";
    static constexpr std::string_view AddressablePackBonus = "EAddressablesPackType.BonusMaterial";

    static constexpr std::array<std::string_view, 5> All{AddressablePack1, AddressablePack2, AddressablePack3,
                                                         AddressablePack4, AddressablePackBonus};
};

/// File ids: GUIDs as 32 lower-case hexadecimal digits in groups of 8-4-4-4-12 joined by hyphens.
namespace ProfileGuids {
std::string NewGuid();
/// Exactly that form, so that a file id from a file or a cloud entry can safely name a file.
bool IsGuid(std::string_view text);
} // namespace ProfileGuids

} // namespace VX
