#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Json;
}

namespace VX {

/// The text of a profile file: one indented JSON object with FileName, FileGuid, Version, DeviceId, ProfileVars and
/// ProfileLocalVars, each variable set an object whose one key "Vars" holds the variables.
namespace ProfileFile {

/// A float that is not a finite number has no form in the file: it is left out, and logged by name.
std::string Write(const ProfileData& data);
/// Null for an empty text or "null". Throws Engine::JsonError when the text is not a profile.
std::shared_ptr<ProfileData> Read(std::string_view text);

/// A variable's value from its JSON form: integers stay integers (a long beyond 32 bits stays a long), numbers with
/// a fraction or an exponent become floats, an ISO date-and-time text becomes a date that remembers its text. None for
/// a number that no float can hold: the variable is then absent, rather than a value of another kind.
std::optional<ProfileValue> ReadValue(const Engine::Json& json);

} // namespace ProfileFile
} // namespace VX
