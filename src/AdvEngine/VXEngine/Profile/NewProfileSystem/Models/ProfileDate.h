#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VX {

/// A calendar date and time of day as profiles keep it: 100-nanosecond ticks since midnight of 1 January of year 1,
/// and whether it is a local time (with its offset from universal time), universal time or neither.
struct ProfileDate {
    enum class Zone : uint8_t { Unspecified, Universal, Local };

    static constexpr int64_t kTicksPerSecond = 10'000'000;

    int64_t Ticks = 0;
    Zone Kind = Zone::Unspecified;
    /// Minutes ahead of universal time; only for a local time.
    int OffsetMinutes = 0;

    /// Month and day count from 1. None when a part is out of range.
    static std::optional<ProfileDate> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0, int64_t fractionTicks = 0,
                                                Zone kind = Zone::Unspecified, int offsetMinutes = 0);
    /// The machine's clock, in universal time.
    static ProfileDate UtcNow();

    /// "2024-05-01T13:45:00", with a fraction of a second when there is one, and "Z" or "+02:00" for universal and
    /// local times.
    std::string ToIso() const;
    /// A date and a time of day in that form, seconds optional; none for any other text.
    static std::optional<ProfileDate> ParseIso(std::string_view text);

    bool operator==(const ProfileDate&) const = default;
};

} // namespace VX
