/*
 * Converts truth values, numbers, dates and bytes to fixed text forms and back. Number parsers
 * share ParseNumber, and date parsing builds on Digits and Skip, which move a common position only
 * when they succeed. Parsers return nothing for malformed input instead of a partial result. Dates
 * are computed in ticks of 100 nanoseconds, and DateText writes both the UTC and the local form.
 */
#include "Engine/Services/Data/Formats.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ctime>

namespace Engine::Formats {
namespace {

using namespace std::chrono;
using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;

/// From the start of the year 1 to the start of 1970, on the proleptic Gregorian calendar.
constexpr int64_t kTicksBefore1970 = 621'355'968'000'000'000;

// from_chars accepts '-' but not '+', so one '+' is removed first; "+-5" keeps it and fails. The
// whole text must be used, so "12a" and " 12" give none, as does a number out of the type's range,
// such as 2147483648 for int.
template <class Number> std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

/// A run of exactly `count` digits at `position`, which it moves past.
std::optional<int> Digits(std::string_view text, size_t& position, size_t count) {
    if (position + count > text.size()) return std::nullopt;
    const std::optional<int> number = ParseNumber<int>(text.substr(position, count));
    // ParseNumber would take "-5" as a two-character number, so a sign in front is refused here.
    if (!number || text[position] == '+' || text[position] == '-') return std::nullopt;
    position += count;
    return number;
}

bool Skip(std::string_view text, size_t& position, char expected) {
    if (position >= text.size() || text[position] != expected) return false;
    ++position;
    return true;
}

/// "Z", "+02:00", "-0530", or nothing, which is UTC too.
std::optional<minutes> ParseOffset(std::string_view text, size_t& position) {
    // Past this test at least one character is left, so reading the sign below stays within the
    // text.
    if (position == text.size() || Skip(text, position, 'Z')) return minutes(0);
    const char sign = text[position++];
    if (sign != '+' && sign != '-') return std::nullopt;
    const std::optional<int> hours = Digits(text, position, 2);
    Skip(text, position, ':');
    const std::optional<int> more = Digits(text, position, 2);
    if (!hours || !more || *hours > 23 || *more > 59) return std::nullopt;
    // The local `hours` hides the type of that name, hence the full one.
    const minutes offset = std::chrono::hours(*hours) + minutes(*more);
    return sign == '-' ? -offset : offset;
}

/// How far the player's local time is ahead of UTC at that moment.
seconds LocalOffset(Time::WallTime time) {
    // Asks for the offset at the given moment, so summer time is that of the date shown and not of
    // today. tm_gmtoff counts seconds east of UTC.
    const std::time_t moment = Time::WallTime::clock::to_time_t(time);
    std::tm local{};
    localtime_r(&moment, &local);
    return seconds(local.tm_gmtoff);
}

/// In UTC with "Z", or shifted by the offset and showing it.
std::string DateText(Time::WallTime time, std::optional<seconds> offset) {
    // Rounding down rather than towards zero keeps times before 1970 on the right day: one tick
    // before it is 1969-12-31T23:59:59.9999999.
    const Ticks ticks = floor<Ticks>(time.time_since_epoch() + offset.value_or(seconds(0)));
    const sys_days day = floor<days>(sys_time<Ticks>(ticks));
    const year_month_day date(day);
    const hh_mm_ss<Ticks> clock(ticks - day.time_since_epoch());
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                    unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
    if (clock.subseconds().count() != 0) {
        // Seven digits are one tick each at the end; trailing zeros go, so 2,500,000 ticks print
        // as ".25". The part is not zero here, so a digit always remains.
        std::string fraction = fmt::format("{:07}", clock.subseconds().count());
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "." + fraction;
    }
    // No offset means UTC with "Z", while an offset of zero prints "+00:00".
    if (!offset) return text + "Z";
    // The sign is split off so that hours and minutes are divided as positive numbers: -12,600
    // seconds give 210 minutes and "-03:30".
    const auto [sign, size] = *offset < seconds(0) ? std::pair('-', -*offset) : std::pair('+', *offset);
    const minutes whole = duration_cast<minutes>(size);
    return text + fmt::format("{}{:02}:{:02}", sign, whole.count() / 60, whole.count() % 60);
}

} // namespace

std::string_view BoolText(bool value) { return value ? "True" : "False"; }

std::optional<bool> ParseBool(std::string_view text) {
    // Only the text is lowered, so the word must be given in lower case. Lengths are compared too:
    // "true " is neither value.
    const auto same = [text](std::string_view word) {
        return std::ranges::equal(text, word,
                                  [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (same("true")) return true;
    if (same("false")) return false;
    return std::nullopt;
}

std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest digits that read back as the same float, then laid out as the general format does.
    char buffer[32];
    const auto written = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific);
    const std::string scientific(buffer, written.ptr);
    const size_t e = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(e + 1));
    const std::string mantissa = scientific.substr(0, e);
    // Exponents from -4 to 14 are written out; beyond them 0.00001 becomes "1E-05".
    if (exponent <= -5 || exponent >= 15) {
        return fmt::format("{}E{}{:02}", mantissa, exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    const bool negative = mantissa.starts_with('-');
    std::string digits = mantissa.substr(negative ? 1 : 0);
    std::erase(digits, '.');
    std::string text = negative ? "-" : "";
    // 0.00125 has the digits "125" and exponent -3, so two zeros follow the point.
    if (exponent < 0) return text + "0." + std::string(size_t(-exponent - 1), '0') + digits;
    // The number of digits before the point. 1500 has the digits "15" and needs four, so two zeros
    // are added; 15.25 has "1525" and is split after two.
    const size_t whole = size_t(exponent) + 1;
    if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
    return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string FixedText(double value, int decimals) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    // A negative count of decimals acts as 0, and more than 15 as 15.
    std::string text = fmt::format("{:.{}f}", value, std::clamp(decimals, 0, 15));
    // Nothing is left of a tiny negative number but its sign, which would only puzzle a reader.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string PaddedText(int64_t value, int digits) {
    // The width includes the sign, so it gets a place of its own: -5 with three digits is "-005".
    const int width = std::clamp(digits, 1, 20) + (value < 0 ? 1 : 0);
    return fmt::format("{:0{}d}", value, width);
}

std::string PercentText(double fraction, int decimals) { return FixedText(fraction * 100, decimals) + "%"; }

std::string ProgressPercentText(double fraction) { return FixedText(fraction * 100, 2) + " %"; }

double RoundHalfToEven(double value) {
    const double rounded = std::round(value); // Halves away from zero.
    // Everything but an exact half is already rounded correctly.
    if (std::abs(value - std::trunc(value)) != 0.5) return rounded;
    // Half of such a value is never itself a half, so rounding it and doubling gives the even
    // neighbour: 2.5 goes through 1.25 to 2, and 3.5 through 1.75 to 4.
    return 2 * std::round(value / 2);
}

int RoundToIntHalfToEven(double value) {
    // Clamped before the cast, because converting a double outside int's range is undefined: 3e9
    // gives 2147483647.
    return static_cast<int>(std::clamp(RoundHalfToEven(value), double{INT32_MIN}, double{INT32_MAX}));
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string IsoDateText(Time::WallTime time) { return DateText(time, std::nullopt); }

std::string LocalIsoDateText(Time::WallTime time) { return DateText(time, LocalOffset(time)); }

std::optional<Time::WallTime> ParseIsoDate(std::string_view text) {
    size_t position = 0;
    const std::optional<int> year = Digits(text, position, 4);
    const bool dashed = Skip(text, position, '-');
    const std::optional<int> month = Digits(text, position, 2);
    const bool dashedAgain = Skip(text, position, '-');
    const std::optional<int> dayOfMonth = Digits(text, position, 2);
    // The pieces are read in order and tested together. A piece that fails leaves the position
    // where it was.
    if (!year || !dashed || !month || !dashedAgain || !dayOfMonth) return std::nullopt;
    const year_month_day date{std::chrono::year(*year), std::chrono::month(unsigned(*month)),
                              std::chrono::day(unsigned(*dayOfMonth))};
    // Refuses days that the month does not have, such as 2023-02-29.
    if (!date.ok()) return std::nullopt;

    Ticks timeOfDay{};
    // The time is optional; a date alone means midnight. Only one separator is taken, as the
    // second Skip runs when the first fails.
    if (Skip(text, position, 'T') || Skip(text, position, ' ')) {
        const std::optional<int> hour = Digits(text, position, 2);
        const bool colon = Skip(text, position, ':');
        const std::optional<int> minute = Digits(text, position, 2);
        if (!hour || !colon || !minute || *hour > 23 || *minute > 59) return std::nullopt;
        timeOfDay = hours(*hour) + minutes(*minute);
        if (Skip(text, position, ':')) {
            const std::optional<int> second = Digits(text, position, 2);
            // 60 is let through for leap seconds and runs on into the next minute: 23:59:60
            // becomes the next day's midnight.
            if (!second || *second > 60) return std::nullopt;
            timeOfDay += seconds(*second);
            if (Skip(text, position, '.') || Skip(text, position, ',')) {
                // The first decimal is worth 1,000,000 ticks, a tenth of a second, so ".25" adds
                // 2,000,000 and 500,000. After seven digits the scale is 0, and further digits are
                // read but add nothing.
                int64_t scale = 1'000'000;
                const size_t first = position;
                for (; position < text.size() && std::isdigit(static_cast<unsigned char>(text[position])); ++position) {
                    timeOfDay += Ticks((text[position] - '0') * scale);
                    scale /= 10;
                }
                // A point or comma must be followed by a digit.
                if (position == first) return std::nullopt;
            }
        }
    }
    const std::optional<minutes> offset = ParseOffset(text, position);
    if (!offset || position != text.size()) return std::nullopt;
    // The text shows local time, so its offset is taken away to reach UTC: 12:00+02:00 is 10:00
    // UTC.
    return time_point_cast<Time::WallTime::duration>(sys_days(date) + timeOfDay - *offset);
}

int64_t TicksSinceYearOne(Time::WallTime time) {
    return kTicksBefore1970 + floor<Ticks>(time.time_since_epoch()).count();
}

// The inverse of TicksSinceYearOne: a count equal to kTicksBefore1970 gives the start of 1970.
Time::WallTime FromTicksSinceYearOne(int64_t ticks) {
    return Time::WallTime(duration_cast<Time::WallTime::duration>(Ticks(ticks - kTicksBefore1970)));
}

int64_t LocalTicksNow() {
    const Time::WallTime now = Time::UtcNow();
    // The count is of local clock time, so FromTicksSinceYearOne would return a moment shifted by
    // the offset. One reading of the clock serves both the time and its offset.
    return TicksSinceYearOne(now + LocalOffset(now));
}

std::string ToBase64(std::string_view bytes) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Each started group of three bytes takes four characters: four bytes need eight.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t index = 0; index < bytes.size(); index += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - index);
        uint32_t group = 0;
        for (size_t byte = 0; byte < 3; ++byte) {
            // Missing bytes of the last group count as zeros, which FromBase64 insists on.
            group = (group << 8) | (byte < count ? static_cast<unsigned char>(bytes[index + byte]) : 0);
        }
        for (size_t digit = 0; digit < 4; ++digit) {
            // A group of n bytes needs n + 1 digits and is filled up with '=': "M" gives "TQ==".
            text += digit <= count ? kAlphabet[(group >> (18 - 6 * digit)) & 0x3F] : '=';
        }
    }
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    const auto valueOf = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string bytes;
    uint32_t group = 0;
    int bits = 0;
    size_t padding = 0;
    size_t digits = 0;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = valueOf(c);
        // Once padding has begun, only more padding or white space may follow.
        if (value < 0 || padding > 0) return std::nullopt;
        ++digits;
        group = (group << 6) | static_cast<uint32_t>(value);
        bits += 6;
        // At most one byte is complete after each digit. The bits left over stay at the bottom of
        // `group`, and older ones are pushed out at the top.
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((group >> bits) & 0xFF);
        }
    }
    // Padding may be left out, so "TQ" reads like "TQ==", but if present it must complete the
    // group of four. A single digit over holds six bits, too few for a byte.
    const bool wellPadded = padding == 0 ? digits % 4 != 1 : padding <= 2 && (digits + padding) % 4 == 0;
    // Unused bits must be zero: "TR==" would also decode to "M", and is refused. Empty text passes
    // and gives empty bytes.
    if (!wellPadded || (group & ((1u << bits) - 1)) != 0) return std::nullopt;
    return bytes;
}

} // namespace Engine::Formats
