#pragma once

#include <string>

namespace VX {
class ProfileData;
}

namespace VX::NullProfile {

/// Tells a profile that was never played from one that was.
class INullProfileChecker {
public:
    virtual ~INullProfileChecker() = default;
    virtual bool IsNotNullProfile(const ProfileData& data) const = 0;
};

/// A profile counts as played when it holds the marker variable named by the text resource
/// "check_null_profile_vars" ("location;variable"). Without the resource every profile counts as played.
class NullProfileChecker : public INullProfileChecker {
public:
    bool CHECK_NULL_PROFILE_ENABLE = false;
    std::string CHECK_NULL_PROFILE_LOCK_NAME;
    std::string CHECK_NULL_PROFILE_ACTION_NAME;

    /// Reads the resource.
    NullProfileChecker();
    bool IsNotNullProfile(const ProfileData& data) const override;
};

} // namespace VX::NullProfile
