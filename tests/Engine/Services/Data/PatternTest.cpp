/*
 * Exercises text matching and the two validators for names typed by people, domains and email
 * addresses. Matching works on characters while positions are reported in bytes, which is why many
 * examples use Cyrillic or other multi-byte text. Answers have three outcomes: a match, no match,
 * and std::nullopt when the pattern or text cannot be handled. The domain and address tables hold
 * accepted and refused forms side by side, followed by inputs at or far beyond the length limits.
 */
#include "support/GameTest.h"

#include "Engine/Services/Data/DomainName.h"
#include "Engine/Services/Data/EmailAddress.h"
#include "Engine/Services/Data/Pattern.h"
#include "Engine/Services/Data/Text.h"

using namespace Engine;

namespace {

using PatternTest = GameTest;

TEST_F(PatternTest, MatchesByCharactersAndReportsGroupsInBytes) {
    struct Example {
        std::string_view text;
        std::string_view pattern;
        Patterns::Case letterCase;
        bool matches;
    };
    const Example examples[] = {
        {"Hello", "^hel", Patterns::Case::Sensitive, false},
        {"Hello", "^hel", Patterns::Case::Ignore, true},
        {"ЁЛКА", "^ёлка$", Patterns::Case::Ignore, true}, // Case folds beyond ASCII.
        {"ЁЛКА", "^ёлка$", Patterns::Case::Sensitive, false},
        {"ёж", "^..$", Patterns::Case::Sensitive, true},             // Two characters, four bytes.
        {"a\u00A0b", "\\s", Patterns::Case::Sensitive, true},        // No-break space is white space.
        {"a\u2003b", "^[^\\s]+$", Patterns::Case::Sensitive, false}, // So is an em space, in a class too.
        {"жук", "^[[:alpha:]]+$", Patterns::Case::Sensitive, true},
        {"x@y", "@", Patterns::Case::Sensitive, true}, // Found anywhere, not only as the whole text.
    };
    for (const auto& [text, pattern, letterCase, matches] : examples) {
        EXPECT_EQ(Patterns::IsMatch(text, pattern, letterCase), matches) << text << " ~ " << pattern;
    }

    // Group 0 is the whole match and the bracketed groups follow, hence three entries. The three
    // Cyrillic letters before the "@" take two bytes each, so it stands at byte 6.
    const auto found = Patterns::Search("имя@почта.рф", "(@)(.+)$");
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 3u);
    EXPECT_EQ((*found)[0].position, 6u);
    EXPECT_EQ((*found)[2].text, "почта.рф");
    // No match is an empty list inside a filled optional, so it can be told apart from a pattern
    // that failed.
    EXPECT_EQ(Patterns::Search("abc", "z")->size(), 0u);
    const auto optional = Patterns::Search("ac", "a(b)?c");
    ASSERT_TRUE(optional);
    // A group that took no part in the match still keeps its place in the list, so the numbering
    // of later groups does not shift.
    EXPECT_FALSE((*optional)[1].matched);
}

TEST_F(PatternTest, ReplacesEachMatchOrGivesUpWhole) {
    // The callback receives the groups of one match and returns its replacement. Here the runs 1,
    // 22 and 3 become 11, 2222 and 33.
    const auto doubled = [](const std::vector<Patterns::Group>& groups) -> std::optional<std::string> {
        return std::string(groups[0].text) + std::string(groups[0].text);
    };
    EXPECT_EQ(Patterns::Replace("a1b22ц3", "\\d+", doubled), "a11b2222ц33");
    EXPECT_EQ(Patterns::Replace("none", "\\d", doubled), "none");
    const auto refuse = [](const std::vector<Patterns::Group>&) -> std::optional<std::string> { return std::nullopt; };
    // One refusal discards the whole result; no partly replaced text comes back.
    EXPECT_EQ(Patterns::Replace("a1", "\\d", refuse), std::nullopt);
    EXPECT_EQ(Patterns::Replace("none", "\\d", refuse), "none") << "nothing to refuse";
}

TEST_F(PatternTest, InvalidPatternsAndHugeTextsGiveNoAnswer) {
    // These fail to compile as patterns: an open group, an open class, a range whose minimum
    // exceeds its maximum, a repeat of nothing and a dangling escape.
    for (const std::string_view pattern : {"(", "[a-", "a{2,1}", "*", "\\"}) {
        EXPECT_EQ(Patterns::IsMatch("a", pattern), std::nullopt) << pattern;
    }
    // The limit is inclusive: a text of exactly kLongestText must still be matched.
    const std::string longest(Patterns::kLongestText, 'a');
    EXPECT_EQ(Patterns::IsMatch(longest, "^a+$"), true);
    // The matcher would run out of stack on this; it must refuse instead.
    EXPECT_EQ(Patterns::IsMatch(std::string(200000, 'a'), "^a+$"), std::nullopt);
}

TEST_F(PatternTest, WritesDomainsInAscii) {
    // Labels are lower-cased and composed, and those with non-ASCII characters are written in
    // Punycode after "xn--". An already encoded label passes unchanged, and one trailing dot is
    // kept. Empty labels, hyphens at either end of a label, white space and invalid UTF-8 make the
    // whole name fail.
    const std::pair<std::string_view, std::optional<std::string_view>> examples[] = {
        {"example.com", "example.com"},
        {"EXAMPLE.Com", "example.com"},
        {"bücher.example", "xn--bcher-kva.example"},
        {"BÜCHER.example", "xn--bcher-kva.example"},
        {"bu\u0308cher.example", "xn--bcher-kva.example"}, // Composed first.
        {"münchen.de", "xn--mnchen-3ya.de"},
        {"пример.испытание", "xn--e1afmkfd.xn--80akhbyknj4f"},
        {"почта.рф", "xn--80a1acny.xn--p1ai"},
        {"中国", "xn--fiqs8s"},
        {"例え。テスト", "xn--r8jz45g.xn--zckzah"}, // An ideographic full stop separates labels.
        {"ελληνικά.gr", "xn--hxargifdar.gr"},
        {"xn--bcher-kva.example", "xn--bcher-kva.example"},
        {"example.com.", "example.com."},
        {"a-b.com", "a-b.com"},
        {"", std::nullopt},
        {".", std::nullopt},
        {"a..b", std::nullopt},
        {".com", std::nullopt},
        {"-a.com", std::nullopt},
        {"a-.com", std::nullopt},
        {"a b.com", std::nullopt},
        {"a\u00A0b.com", std::nullopt},
        {"a\tb.com", std::nullopt},
        {"\u0301a.com", std::nullopt}, // A combining mark cannot begin a label.
        {"\uE000.com", std::nullopt},  // Private use.
        {"bad\xff.com", std::nullopt},
        {"xn--ü.com", std::nullopt},
    };
    for (const auto& [name, ascii] : examples) {
        EXPECT_EQ(DomainName::ToAscii(name), ascii) << name;
    }

    // A label may have 63 characters; the next line adds a 64th.
    const std::string label63(63, 'a');
    EXPECT_TRUE(DomainName::ToAscii(label63 + ".com"));
    EXPECT_FALSE(DomainName::ToAscii(label63 + "a.com"));
    // The limit applies to the encoded form. The prefix, the 45 letters, the separator and at
    // least one digit for each of the 15 others make 4 + 45 + 1 + 15 = 65 or more.
    std::string encodedTooLong(45, 'a');
    for (int i = 0; i < 15; ++i) encodedTooLong += "ü";
    EXPECT_FALSE(DomainName::ToAscii(encodedTooLong)) << "60 characters, but over 63 once encoded";
    // Three labels of 63, three dots and a label of 62 make 254 characters, one too many. Dropping
    // the first character gives the longest accepted name, 253.
    std::string name254 = label63 + "." + label63 + "." + label63 + "." + std::string(62, 'a');
    EXPECT_TRUE(DomainName::ToAscii(name254.substr(1)));
    EXPECT_FALSE(DomainName::ToAscii(name254));
    // Punycode goes over a label again for each distinct code point, so thousands of different
    // characters are its slowest kind of input. A name this long has to be refused.
    std::string hostile;
    for (char32_t character = 0x4E00; character < 0x4E00 + 50000; ++character) Text::Append(hostile, character);
    EXPECT_FALSE(DomainName::ToAscii(hostile));
}

TEST_F(PatternTest, ChecksEmailAddresses) {
    // The part after the "@" follows the domain rules tested above and also needs an inner dot.
    // White space is refused anywhere, including a final line break, which "$" in many pattern
    // dialects would let through.
    const std::pair<std::string_view, bool> examples[] = {
        {"player@example.com", true},
        {"Player.Name+tag@Example.CO.uk", true},
        {"игрок@почта.рф", true},
        {"spieler@bücher.example", true},
        {"a@b.c", true},
        {"", false},
        {"   ", false},
        {"\u3000", false},
        {"player", false},
        {"player@example", false}, // No dot after the "@".
        {"@example.com", false},
        {"player@", false},
        {"player@.com", false},
        {"player@@example.com", false},
        {"pla yer@example.com", false},
        {"player@exa mple.com", false},
        {"player@example.com\n", false},
        {"player@ex\u00A0ample.com", false},
        {"player@-example.com", false},
        {"player@exam..ple.com", false},
        {"player@bad\xfe.com", false},
    };
    for (const auto& [text, valid] : examples) {
        EXPECT_EQ(EmailAddress::IsValid(text), valid) << text;
    }
    // Very long input on either side of the "@" must give a plain false.
    EXPECT_FALSE(EmailAddress::IsValid(std::string(100000, 'a') + "@example.com"));
    EXPECT_FALSE(EmailAddress::IsValid("a@" + std::string(100000, '@') + ".com"));
}

} // namespace
