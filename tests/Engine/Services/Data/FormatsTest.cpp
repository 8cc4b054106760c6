/*
 * Pins down the exact texts that numbers, dates and binary data are written as, and which texts
 * are refused when read back. Most checks pair a value with its text and, where the value can
 * survive it, go both ways. Parsers answer std::nullopt for bad input instead of a partial or
 * default value. The date test changes the TZ of the whole process, so it saves and restores it
 * around the zone loop.
 */
#include "support/GameTest.h"

#include "Engine/Services/Data/Formats.h"
#include "Engine/Services/Data/Lzf.h"

#include <cmath>

using namespace Engine;
using namespace std::chrono;

namespace {

using FormatsTest = GameTest;

TEST_F(FormatsTest, WritesNumbersTheSameInEveryLocale) {
    EXPECT_EQ(Formats::BoolText(true), "True");
    EXPECT_EQ(Formats::BoolText(false), "False");
    EXPECT_EQ(Formats::ParseBool("TRUE"), true);
    EXPECT_EQ(Formats::ParseBool("yes"), std::nullopt);

    // The text is short yet reads back to the same float, so 0.1f gives "0.1" and not its longer
    // exact expansion. The exponent has a sign and at least two digits: 0.0001 is still written
    // plainly, while 1e-5 becomes "1E-05".
    const std::pair<float, std::string_view> floats[] = {
        {0.1f, "0.1"},       {3.0f, "3"},
        {-2.5f, "-2.5"},     {16777216.0f, "16777216"},
        {1e20f, "1E+20"},    {1e-5f, "1E-05"},
        {0.0001f, "0.0001"}, {3.4028235e38f, "3.4028235E+38"},
        {NAN, "NaN"},        {-INFINITY, "-Infinity"},
        {0.3f, "0.3"},       {123.456f, "123.456"},
    };
    for (const auto& [value, text] : floats) {
        EXPECT_EQ(Formats::FloatText(value), text);
        // NaN never equals itself, so the way back is checked for finite values only.
        if (std::isfinite(value)) EXPECT_EQ(Formats::ParseFloat(text), value) << text;
    }

    EXPECT_EQ(Formats::FixedText(59.94, 1), "59.9");
    EXPECT_EQ(Formats::FixedText(2, 1), "2.0");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(Formats::FixedText(-0.04, 1), "0.0");
    // 0.125 is exact in binary, so this is a true tie and goes to the even digit: 0.12, not 0.13.
    EXPECT_EQ(Formats::FixedText(0.125, 2), "0.12");
    EXPECT_EQ(Formats::PaddedText(7, 3), "007");
    // The width counts digits and leaves out the sign, so -7 at width 3 takes four characters.
    EXPECT_EQ(Formats::PaddedText(-7, 3), "-007");
    EXPECT_EQ(Formats::PaddedText(1234, 3), "1234");
    // The fraction is scaled by 100 before rounding: 0.456 becomes 45.6 and then 46.
    EXPECT_EQ(Formats::PercentText(0.456), "46%");
    EXPECT_EQ(Formats::PercentText(1, 1), "100.0%");
    EXPECT_EQ(Formats::ProgressPercentText(0.456), "45.60 %");
}

TEST_F(FormatsTest, RoundsHalvesToEvenAndParsesWholeTextsOnly) {
    // The -0 here is an integer zero, and 0.0 equals -0.0, so the sign of a rounded zero is not
    // checked.
    const std::pair<double, double> roundings[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.6, 3}, {-0.4, -0}};
    for (const auto& [value, rounded] : roundings) EXPECT_EQ(Formats::RoundHalfToEven(value), rounded) << value;
    EXPECT_EQ(Formats::RoundToIntHalfToEven(3.5), 4);

    EXPECT_EQ(Formats::ParseInt("-12"), -12);
    EXPECT_EQ(Formats::ParseInt("+12"), 12);
    // No spaces, no second sign and no trailing characters are accepted. The last text has only
    // digits but does not fit an int; ParseInt64 reads it below.
    for (const char* bad : {"", "12a", " 12", "1.5", "+-1", "99999999999"})
        EXPECT_EQ(Formats::ParseInt(bad), std::nullopt);
    EXPECT_EQ(Formats::ParseInt64("99999999999"), 99999999999);
    EXPECT_EQ(Formats::ParseDouble("1E+20"), 1e20);
    EXPECT_EQ(Formats::ParseFloat("0,5"), std::nullopt);
}

TEST_F(FormatsTest, DatesRoundTripAndTicksCountFromYearOne) {
    // 123456700 ns is 1234567 units of 100 ns, the finest step that seven decimals can show.
    // Trailing zeros of the fraction are dropped, and a zero fraction loses its point as well.
    const Time::WallTime time = sys_days(2026y / December / 28) + 19h + 27min + 3s + 123456700ns;
    EXPECT_EQ(Formats::IsoDateText(time), "2026-12-28T19:27:03.1234567Z");
    EXPECT_EQ(Formats::ParseIsoDate("2026-12-28T19:27:03.1234567Z"), time);
    EXPECT_EQ(Formats::IsoDateText(sys_days(2026y / December / 28) + 19h + 500ms), "2026-12-28T19:00:00.5Z");
    EXPECT_EQ(Formats::IsoDateText(sys_days(2026y / December / 28)), "2026-12-28T00:00:00Z");
    const char* machineZone = std::getenv("TZ");
    const std::optional<std::string> savedZone = machineZone ? std::optional<std::string>(machineZone) : std::nullopt;
    // POSIX zone texts count westward, so MSK-3 is three hours ahead of UTC and NST+3:30 is three
    // and a half hours behind.
    for (const char* zone : {"UTC0", "MSK-3", "NST+3:30"}) {
        setenv("TZ", zone, 1);
        // The C library has to be told to read TZ again after it changes.
        tzset();
        const std::string local = Formats::LocalIsoDateText(time);
        EXPECT_EQ(Formats::ParseIsoDate(local), time) << local;
    }
    // The last zone of the loop is still in force: 19:27 minus 3:30 is 15:57. This check must
    // therefore come before TZ is restored.
    EXPECT_EQ(Formats::LocalIsoDateText(time), "2026-12-28T15:57:03.1234567-03:30");
    savedZone ? setenv("TZ", savedZone->c_str(), 1) : unsetenv("TZ");
    tzset();
    // An offset is subtracted to reach UTC: 21:27 at +02:00 is 19:27.
    EXPECT_EQ(Formats::ParseIsoDate("2026-12-28T21:27:03.1234567+02:00"), time);
    EXPECT_EQ(Formats::ParseIsoDate("2026-12-28"), sys_days(2026y / December / 28));
    EXPECT_EQ(Formats::ParseIsoDate("2026-12-28 19:27"), sys_days(2026y / December / 28) + 19h + 27min);
    // Impossible calendar days and hours are refused, not carried over into the next month or day.
    for (const char* bad : {"", "2026-13-01", "2026-02-30", "2026-12-28T25:00", "2026-12-28Tnoon", "2026-12-28Z!"})
        EXPECT_EQ(Formats::ParseIsoDate(bad), std::nullopt) << bad;

    // A tick is 100 ns. From 1 January of year 1 to 1970 there are 719162 days of 864000000000
    // ticks, which gives this number.
    EXPECT_EQ(Formats::TicksSinceYearOne(sys_days(1970y / January / 1)), 621355968000000000);
    EXPECT_EQ(Formats::TicksSinceYearOne(sys_days(2000y / January / 1)), 630822816000000000);
    EXPECT_EQ(Formats::FromTicksSinceYearOne(Formats::TicksSinceYearOne(time)), time);
}

TEST_F(FormatsTest, Base64AndLzfGiveBackTheirBytes) {
    const std::pair<std::string_view, std::string_view> base64[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string_view("\0\xff\xfe", 3), "AP/+"}};
    for (const auto& [bytes, text] : base64) {
        EXPECT_EQ(Formats::ToBase64(bytes), text);
        EXPECT_EQ(Formats::FromBase64(text), std::string(bytes));
    }
    // A line break inside the text is skipped.
    EXPECT_EQ(Formats::FromBase64("Zm9v\nYmFy"), "foobar");
    // These are wrong padding, a lone character, a foreign character, data after the padding, and
    // "Zh==", whose unused low bits are not zero. One byte has only one accepted spelling: "f" is
    // "Zg==" and nothing else.
    for (const char* bad : {"Zg=", "Z", "Zm9v!", "Zg==Zg==", "Zh=="})
        EXPECT_EQ(Formats::FromBase64(bad), std::nullopt) << bad;

    std::string profile = R"({"vars": [)";
    // Two thousand nearly equal entries give the compressor long repeats, so the block must end up
    // below a third of the input.
    for (int i = 0; i < 2000; ++i) profile += fmt::format(R"({{"name": "scene{}_executed", "value": {}}},)", i, i % 7);
    profile += "]}";
    const std::string block = Lzf::Compress(profile);
    EXPECT_LT(block.size(), profile.size() / 3);
    EXPECT_EQ(Lzf::Decompress(block), profile);
    EXPECT_EQ(Lzf::Decompress(Lzf::Compress("x")), "x");
    // The second argument caps the unpacked size. Exceeding it gives no result at all, not the
    // first 1000 bytes.
    EXPECT_EQ(Lzf::Decompress(block, 1000), std::nullopt) << "longer than allowed";
    EXPECT_EQ(Lzf::Decompress(block.substr(0, block.size() / 2)), std::nullopt) << "truncated";
    EXPECT_EQ(Lzf::Decompress("\xff\xff\xff"), std::nullopt);
}

} // namespace
