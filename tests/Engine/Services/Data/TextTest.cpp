/*
 * Checks text helpers that treat UTF-8 as a sequence of characters, so that case changes, cuts and
 * trims never split one. Invalid bytes are the recurring edge case: case changes and trimming keep
 * them, counting takes one byte as one character, and conversion to UTF-16 replaces them.
 */
#include "support/GameTest.h"

#include "Engine/Services/Data/Text.h"

using namespace Engine;

namespace {

using TextTest = GameTest;

// One text with its expected upper and lower forms. Scripts without case, such as Japanese, have
// the same text in all three.
struct CaseExample {
    std::string_view text;
    std::string_view upper;
    std::string_view lower;
};

TEST_F(TextTest, ChangesCaseCharacterByCharacterInEveryScript) {
    const CaseExample examples[] = {
        {"Hello, world 42", "HELLO, WORLD 42", "hello, world 42"},
        {"Съешь ещё этих мягких булок, ёж", "СЪЕШЬ ЕЩЁ ЭТИХ МЯГКИХ БУЛОК, ЁЖ", "съешь ещё этих мягких булок, ёж"},
        {"Ґанок їжі", "ҐАНОК ЇЖІ", "ґанок їжі"},
        {"Ελλάδα", "ΕΛΛΆΔΑ", "ελλάδα"},
        {"Straße über Éclair", "STRAßE ÜBER ÉCLAIR", "straße über éclair"}, // ß has no single capital.
        {"日本語 🙂", "日本語 🙂", "日本語 🙂"},
        {"bad\xff\xc3(byte", "BAD\xff\xc3(BYTE", "bad\xff\xc3(byte"}, // Invalid bytes are kept.
    };
    for (const auto& [text, upper, lower] : examples) {
        EXPECT_EQ(Text::ToUpper(text), upper) << text;
        EXPECT_EQ(Text::ToLower(text), lower) << text;
    }
}

TEST_F(TextTest, CountsAndCutsByCharacters) {
    // Four Cyrillic letters, one emoji of four bytes and two Latin letters: seven characters in
    // seventeen byte positions less three, that is fourteen bytes.
    const std::string_view text = "Ёлка🙂ab";
    EXPECT_EQ(Text::Length(text), 7);
    // The literal is split because "\xffb" would be read as a single hex escape that swallows the
    // b.
    EXPECT_EQ(Text::Length("a\xff"
                           "b"),
              3);
    EXPECT_EQ(Text::Slice(text, 1, 3), "лка");
    EXPECT_EQ(Text::Slice(text, 4), "🙂ab");
    // A start beyond the seventh character gives an empty slice, and for Erase below it removes
    // nothing.
    EXPECT_EQ(Text::Slice(text, 10), "");
    EXPECT_EQ(Text::Erase(text, 0, 4), "🙂ab");
    EXPECT_EQ(Text::Erase(text, 4, 1), "Ёлкаab");
    EXPECT_EQ(Text::Erase(text, 5), "Ёлка🙂");
    EXPECT_EQ(Text::Erase(text, 9, 2), text);
    EXPECT_TRUE(Text::StartsWith(text, "Ёл"));
    // 0xD0 is the first of the two bytes of "Ё", so a plain byte comparison would wrongly say yes.
    EXPECT_FALSE(Text::StartsWith(text, "\xd0")) << "half a character is no prefix";
}

TEST_F(TextTest, TrimsUnicodeWhiteSpaceAndClassifiesCharacters) {
    EXPECT_EQ(Text::Trim(" \t\n\u00a0\u3000 Вера \u2009\r\n"), "Вера");
    EXPECT_EQ(Text::TrimStart("  a b  "), "a b  ");
    EXPECT_EQ(Text::TrimEnd("  a b  "), "  a b");
    // The invalid byte is neither white space nor dropped, so trimming stops at it.
    EXPECT_EQ(Text::Trim(" \xff "), "\xff");
    EXPECT_EQ(Text::Trim("   "), "");

    for (const char32_t letter : {U'a', U'Z', U'ж', U'Ё', U'λ', U'日'}) EXPECT_TRUE(Text::IsLetter(letter));
    // The last one is an Arabic-Indic three: digits are not limited to ASCII.
    for (const char32_t digit : {U'0', U'9', U'٣'}) EXPECT_TRUE(Text::IsDigit(digit));
    for (const char32_t other : {U' ', U'-', U'_', U'🙂', U'\u00a0'}) {
        EXPECT_FALSE(Text::IsLetterOrDigit(other)) << uint32_t(other);
    }
    EXPECT_FALSE(Text::IsDigit(U'ж'));
    EXPECT_FALSE(Text::IsLetter(U'7'));
}

TEST_F(TextTest, CountsUtf16UnitsAsOtherSystemsDo) {
    // The emoji lies above U+FFFF and takes a surrogate pair, so three characters become four
    // units.
    EXPECT_EQ(Text::ToUtf16("Aж🙂"), (std::u16string{u'A', u'ж', 0xD83D, 0xDE42}));
    EXPECT_EQ(Text::FromUtf16(Text::ToUtf16("Aж🙂 日本")), "Aж🙂 日本");
    EXPECT_EQ(Text::FromUtf16(std::u16string{0xD83D, u'x'}), "\uFFFDx") << "a lone surrogate";
    // Each of the three bytes becomes its own U+FFFD, not one for the whole sequence.
    EXPECT_EQ(Text::ToUtf16("\xed\xa0\x80"), (std::u16string(3, 0xFFFD))) << "an encoded surrogate is invalid";
}

} // namespace
