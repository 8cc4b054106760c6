/*
 * Converts between calendar dates, tick counts and ISO text. ParseIso reads the digits and hands
 * the parts to FromParts, which checks the ranges and builds the ticks; ToIso splits the ticks
 * again through CivilFromDays. The two day-count functions work from 1970, so kDaysBeforeUnixEpoch
 * moves their results to and from the year 1 origin of Ticks. Ticks hold the clock reading as
 * written: the offset is kept beside them and never added in.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileDate.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>

namespace VX {
namespace {

constexpr int64_t kTicksPerMinute = 60 * ProfileDate::kTicksPerSecond;
constexpr int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;
/// Days from 1 January of year 1 to 1 January 1970.
constexpr int64_t kDaysBeforeUnixEpoch = 719162;

/// Days since 1 January 1970 of a date of the proleptic Gregorian calendar.
constexpr int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
    // Years are counted from March, so that a leap day falls at the end of a year; January and
    // February belong to the year before.
    year -= month <= 2;
    // Rounds toward minus infinity; plain division would round a negative year toward zero and
    // make yearOfEra negative.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    // Days before the month, counted from March: for 1 May, (153 * 2 + 2) / 5 = 61, which is
    // March's 31 plus April's 30.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

struct Civil {
    int64_t year;
    unsigned month;
    unsigned day;
};

// The inverse of DaysFromCivil, with the same 400-year eras of 146097 days and the same
// March-based years.
constexpr Civil CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes out the leap days before dividing by 365. Day 1460 is the leap day ending the fourth
    // year: 1460 - 1 = 1459 gives year 3, where 1460 / 365 would give 4.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Undoes the month formula: day 61 gives (305 + 2) / 153 = 2, which is May, and the next line
    // then gives day 1.
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {static_cast<int64_t>(yearOfEra) + era * 400 + (month <= 2), month, day};
}

constexpr bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

constexpr int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `month` must be 1 to 12, as it indexes the table.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

/// Reads exactly `digits` decimal digits at `at`.
bool ReadNumber(std::string_view text, size_t& at, size_t digits, int& value) {
    // `at` moves only when all the digits were read.
    if (at + digits > text.size()) return false;
    value = 0;
    for (size_t i = 0; i < digits; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    at += digits;
    return true;
}

// Leaves `at` in place on a mismatch, so ParseIso can also use it to test for optional parts.
bool Expect(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

} // namespace

std::optional<ProfileDate> ProfileDate::FromParts(int year, int month, int day, int hour, int minute, int second,
                                                  int64_t fractionTicks, Zone kind, int offsetMinutes) {
    // The month is checked before DaysInMonth runs, which would otherwise index outside its table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return {};
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return {};
    if (fractionTicks < 0 || fractionTicks >= kTicksPerSecond || std::abs(offsetMinutes) > 14 * 60) return {};
    const int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysBeforeUnixEpoch;
    ProfileDate date;
    // 00:00:01 on 2 January of year 1 gives 1 * 864,000,000,000 + 10,000,000 ticks.
    date.Ticks = days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond + fractionTicks;
    date.Kind = kind;
    // Equality compares ticks, kind and offset, so 12:00+02:00 and 10:00Z are different values
    // although they are the same instant.
    date.OffsetMinutes = kind == Zone::Local ? offsetMinutes : 0;
    return date;
}

ProfileDate ProfileDate::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return ProfileDate{kDaysBeforeUnixEpoch * kTicksPerDay + ticks, Zone::Universal, 0};
}

std::string ProfileDate::ToIso() const {
    const int64_t days = Ticks / kTicksPerDay;
    const int64_t timeOfDay = Ticks % kTicksPerDay;
    const Civil civil = CivilFromDays(days - kDaysBeforeUnixEpoch);
    const int64_t seconds = timeOfDay / kTicksPerSecond;
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", civil.year, civil.month, civil.day,
                                   seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (const int64_t fraction = timeOfDay % kTicksPerSecond; fraction != 0) {
        // Padded to seven digits before the trailing zeros go, since leading zeros carry the
        // scale: 500 ticks become "0000500", then "00005".
        std::string digits = fmt::format("{:07}", fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.';
        text += digits;
    }
    if (Kind == Zone::Universal) text += 'Z';
    if (Kind == Zone::Local) {
        const int offset = std::abs(OffsetMinutes);
        text += fmt::format("{}{:02}:{:02}", OffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    }
    return text;
}

std::optional<ProfileDate> ProfileDate::ParseIso(std::string_view text) {
    size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, at, 4, year) || !Expect(text, at, '-') || !ReadNumber(text, at, 2, month) ||
        !Expect(text, at, '-') || !ReadNumber(text, at, 2, day) || !Expect(text, at, 'T') ||
        !ReadNumber(text, at, 2, hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, minute)) {
        return {};
    }
    int64_t fraction = 0;
    if (Expect(text, at, ':')) {
        if (!ReadNumber(text, at, 2, second)) return {};
        if (Expect(text, at, '.')) {
            int64_t scale = kTicksPerSecond;
            const size_t start = at;
            for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
                // ".5" adds 5 * 1,000,000 ticks. The seventh digit has scale 1; from the eighth on
                // the scale is 0.
                scale /= 10;
                fraction += (text[at] - '0') * scale; // Digits beyond a tick are dropped.
            }
            // A point must be followed by at least one digit.
            if (at == start) return {};
        }
    }
    Zone kind = Zone::Unspecified;
    int offsetMinutes = 0;
    if (Expect(text, at, 'Z')) {
        kind = Zone::Universal;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int sign = text[at++] == '-' ? -1 : 1;
        int offsetHours = 0, offsetRest = 0;
        if (!ReadNumber(text, at, 2, offsetHours)) return {};
        // The result is ignored because the colon is optional: "+0200" reads like "+02:00".
        Expect(text, at, ':');
        if (!ReadNumber(text, at, 2, offsetRest)) return {};
        kind = Zone::Local;
        // The sign covers hours and minutes together, so "-00:30" gives -30.
        offsetMinutes = sign * (offsetHours * 60 + offsetRest);
    }
    // Anything left over refuses the whole text.
    if (at != text.size()) return {};
    return FromParts(year, month, day, hour, minute, second, fraction, kind, offsetMinutes);
}

} // namespace VX
