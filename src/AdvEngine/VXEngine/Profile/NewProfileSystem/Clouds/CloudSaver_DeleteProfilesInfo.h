#pragma once

#include "AdvEngine/Game.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VX::Profiles::Cloud {

/// The file ids of profiles deleted on some device, as kept in the cloud entry "delete-profiles-info".
class CloudSaver_DeleteProfilesInfo {
public:
    static constexpr std::string_view DELETE_PROFILES_FILENAME = "delete-profiles-info";

    /// In the order they were added, without duplicates.
    std::vector<std::string> DeleteProfilesGuid;

    /// Appends the id unless it is already listed.
    void Add(std::string_view profileGuid);
    /// Adds every id of `other` that is not listed yet, in its order.
    void Merge(const CloudSaver_DeleteProfilesInfo& other);

    /// `{"DeleteProfilesGuid":[...]}` on one line.
    std::string ToJson() const;
    /// None when the text is not such an object; items that are not texts are passed over.
    static std::optional<CloudSaver_DeleteProfilesInfo> FromJson(std::string_view json);
};

} // namespace VX::Profiles::Cloud
