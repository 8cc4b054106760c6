/*
 * Walks UTF-8 one code point at a time, with GLib supplying the case mappings and most of the
 * character classes. The loops share Decode, which steps over at least one byte even when it
 * rejects what it reads, so they terminate and agree on how characters are counted. Trimming and
 * slicing return views into the caller's text, which must outlive them, whereas case mapping,
 * erasing and the UTF-16 conversions build new strings.
 */
#include "Engine/Services/Data/Text.h"

#include <glib.h>

namespace Engine::Text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
    char32_t character;
    size_t length;
    // Needed because U+FFFD can also stand in the text as a real character, so the value alone
    // does not show a rejected byte.
    bool valid;
};

// `position` must be below the text's size, since the lead byte is read without a check.
Decoded Decode(std::string_view text, size_t position) {
    const auto byte = [&](size_t index) { return static_cast<unsigned char>(text[position + index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1, true};

    // A continuation byte, 0x80 to 0xBF, cannot begin a character and gets length 0.
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // The smallest value that needs each length, indexed by length, to reject overlong forms: C0
    // AF would decode to 0x2F, which is below 0x80.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (length == 0 || length > 4 || position + length > text.size()) return {kReplacement, 1, false};
    // Keeps the lead's payload bits. For D0 96 that is 0x10; shifted by six and joined with 0x16
    // it gives 0x416.
    char32_t character = lead & (0x7F >> length);
    for (size_t index = 1; index < length; ++index) {
        // Only the lead is given up, so a good character after a broken one is still read: E2 82
        // 41 yields two invalid bytes, then "A".
        if ((byte(index) & 0xC0) != 0x80) return {kReplacement, 1, false};
        character = (character << 6) | (byte(index) & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kLeast[length] || character > 0x10FFFF || isSurrogate) return {kReplacement, 1, false};
    return {character, length, true};
}

/// Maps each valid character; invalid bytes pass through untouched.
template <class Map> std::string MapCharacters(std::string_view text, Map map) {
    std::string result;
    result.reserve(text.size());
    for (size_t position = 0; position < text.size();) {
        const Decoded decoded = Decode(text, position);
        if (decoded.valid) {
            Append(result, map(decoded.character));
        } else {
            // Copies the raw byte, since appending the decoded U+FFFD would change the text.
            result += text[position];
        }
        position += decoded.length;
    }
    return result;
}

/// The byte offset of character `index`, or the text's size when it has fewer.
size_t OffsetOf(std::string_view text, size_t index) {
    size_t position = 0;
    for (; index > 0 && position < text.size(); --index) position += Decode(text, position).length;
    return position;
}

} // namespace

std::pair<char32_t, size_t> DecodeAt(std::string_view text, size_t position) {
    const Decoded decoded = Decode(text, position);
    return {decoded.character, decoded.length};
}

void Append(std::string& text, char32_t character) {
    if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) character = kReplacement;
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    // GLib asks for room for six bytes and writes no terminator, hence the explicit length below.
    char bytes[6];
    const int length = g_unichar_to_utf8(character, bytes);
    text.append(bytes, static_cast<size_t>(length));
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, [](char32_t character) { return char32_t(g_unichar_toupper(character)); });
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, [](char32_t character) { return char32_t(g_unichar_tolower(character)); });
}

bool IsLetter(char32_t character) { return g_unichar_isalpha(character); }
bool IsDigit(char32_t character) { return g_unichar_isdigit(character); }
bool IsLetterOrDigit(char32_t character) { return IsLetter(character) || IsDigit(character); }

bool IsWhiteSpace(char32_t character) {
    // The next line and vertical tab are control characters to Unicode, but white space to every text format.
    return character == 0x85 || character == 0x0B || g_unichar_isspace(character);
}

std::string_view TrimStart(std::string_view text) {
    size_t position = 0;
    while (position < text.size()) {
        const Decoded decoded = Decode(text, position);
        // An invalid byte counts as content, so trimming stops there.
        if (!decoded.valid || !IsWhiteSpace(decoded.character)) break;
        position += decoded.length;
    }
    return text.substr(position);
}

std::string_view TrimEnd(std::string_view text) {
    // Follows the last character worth keeping as the scan runs forward: "a b" with two trailing
    // spaces leaves it at 3, and text of white space alone leaves it at 0.
    size_t end = 0;
    for (size_t position = 0; position < text.size();) {
        const Decoded decoded = Decode(text, position);
        position += decoded.length;
        if (!decoded.valid || !IsWhiteSpace(decoded.character)) end = position;
    }
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

size_t Length(std::string_view text) {
    size_t count = 0;
    for (size_t position = 0; position < text.size(); ++count) position += Decode(text, position).length;
    return count;
}

std::string_view Slice(std::string_view text, size_t start, size_t count) {
    const size_t begin = OffsetOf(text, start);
    // OffsetOf never passes the end, so a `start` beyond the text gives an empty view instead of
    // an exception from substr.
    const std::string_view rest = text.substr(begin);
    return rest.substr(0, count == std::string_view::npos ? rest.size() : OffsetOf(rest, count));
}

std::string Erase(std::string_view text, size_t start, size_t count) {
    const size_t begin = OffsetOf(text, start);
    // Slice does the clipping and its size is in bytes: erasing character 1 of "жук" cuts bytes 2
    // to 4.
    const size_t end = begin + Slice(text, start, count).size();
    return std::string(text.substr(0, begin)).append(text.substr(end));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    // A prefix that ends inside a character of the text is not a prefix of whole characters.
    return prefix.size() == text.size() || (static_cast<unsigned char>(text[prefix.size()]) & 0xC0) != 0x80;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    // Enough in all cases, as no character takes more UTF-16 units than UTF-8 bytes.
    units.reserve(text.size());
    // Invalid bytes arrive here as U+FFFD, so unlike case mapping this does not preserve them.
    ForEachCharacter(text, [&units](char32_t character) {
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 becomes 0xF600; its upper ten bits, 0x3D, give D83D and its lower ten,
            // 0x200, give DE00.
            character -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (character >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    });
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t index = 0; index < units.size(); ++index) {
        const char32_t unit = units[index];
        const bool isHigh = unit >= 0xD800 && unit <= 0xDBFF;
        const bool pairs =
            isHigh && index + 1 < units.size() && units[index + 1] >= 0xDC00 && units[index + 1] <= 0xDFFF;
        if (pairs) {
            // The increment consumes the low half too, so the loop does not meet it again as a
            // lone surrogate.
            Append(text, 0x10000 + ((unit - 0xD800) << 10) + (units[++index] - 0xDC00));
        } else {
            Append(text, unit); // A lone surrogate becomes U+FFFD.
        }
    }
    return text;
}

} // namespace Engine::Text
