/*
 * Tells whether a profile was played by looking for one marker variable in one location. The
 * constructor reads both names from a text resource, and IsNotNullProfile then asks the profile
 * data for them.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Systems/NullProfileChecker.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileData.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Log.h"

namespace VX::NullProfile {
namespace {

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // A first non-blank character guarantees a last one, so the length is at least 1.
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

} // namespace

NullProfileChecker::NullProfileChecker() {
    const std::optional<std::string> text = Engine::Resources::LoadText("check_null_profile_vars");
    if (!text) return;
    const size_t separator = text->find(';');
    if (separator == std::string::npos) {
        Engine::Log::Warning("check_null_profile_vars names no \"location;variable\": every profile counts as played");
        return;
    }
    // Splits at the first semicolon: "Room; Done" gives "Room" and "Done", and a further semicolon
    // would stay in the variable name.
    CHECK_NULL_PROFILE_LOCK_NAME = Trimmed(std::string_view(*text).substr(0, separator));
    CHECK_NULL_PROFILE_ACTION_NAME = Trimmed(std::string_view(*text).substr(separator + 1));
    CHECK_NULL_PROFILE_ENABLE = true;
}

bool NullProfileChecker::IsNotNullProfile(const ProfileData& data) const {
    return !CHECK_NULL_PROFILE_ENABLE ||
           data.IsExistProfileLocalVars(CHECK_NULL_PROFILE_LOCK_NAME, CHECK_NULL_PROFILE_ACTION_NAME);
}

} // namespace VX::NullProfile
