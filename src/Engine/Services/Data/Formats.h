#pragma once

#include "Engine/Core/Time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers, truth values, dates and bytes as text, the same on every machine whatever its locale.
namespace Engine::Formats {

/// "True" or "False".
std::string_view BoolText(bool value);
/// True for "true" or "True" in any case, false otherwise; none when it is neither.
std::optional<bool> ParseBool(std::string_view text);

/// The shortest text that reads back as the same 32-bit float: "0.1", "3", "1E+20"; "NaN", "Infinity", "-Infinity".
std::string FloatText(float value);
/// With exactly `decimals` digits after the point, as the format "0.0" does: FixedText(2.25, 1) is "2.2" (the
/// exact value is rounded, ties to even).
std::string FixedText(double value, int decimals);
/// At least `digits` digits, leading zeros added, as the format "000" does: "007", "-007".
std::string PaddedText(int64_t value, int digits);
/// A fraction as a percentage with `decimals` digits after the point: PercentText(0.456, 0) is "46%".
std::string PercentText(double fraction, int decimals = 0);
/// The standard percentage of progress texts: two decimals and a space before the sign, "45.60 %".
std::string ProgressPercentText(double fraction);

/// Rounds to the nearest whole number; halves go to the even one.
double RoundHalfToEven(double value);
int RoundToIntHalfToEven(double value);

/// The whole text must be the number; none otherwise.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// "2026-12-28T19:27:03.1234567Z", to 100 ns; the fraction only as long as it needs to be, and none when it is zero.
std::string IsoDateText(Time::WallTime time);
/// The same in the player's local time, with its offset: "2026-12-28T22:27:03+03:00".
std::string LocalIsoDateText(Time::WallTime time);
/// Accepts a date alone, or with a time and seconds or fractions of them, and "Z" or an offset such as "+02:00"; with
/// neither, the time is taken as UTC.
std::optional<Time::WallTime> ParseIsoDate(std::string_view text);
/// Intervals of 100 ns since the start of 1 January of the year 1, on the same calendar as `time`.
int64_t TicksSinceYearOne(Time::WallTime time);
Time::WallTime FromTicksSinceYearOne(int64_t ticks);
/// The wall clock as the player's local time, in those ticks.
int64_t LocalTicksNow();

/// Standard Base64, with padding.
std::string ToBase64(std::string_view bytes);
/// None when the text is not Base64; white space is skipped.
std::optional<std::string> FromBase64(std::string_view text);

} // namespace Engine::Formats
