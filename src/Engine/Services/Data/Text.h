#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text in UTF-8, counted and changed by characters (code points) rather than bytes. Case and classes follow the
/// Unicode tables, the same in every language (Cyrillic and Greek included); one character maps to one. Invalid bytes
/// count as one character each and are kept as they are.
namespace Engine::Text {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Without white space (Unicode's, not only ASCII's) at either end.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsWhiteSpace(char32_t character);

/// In characters.
size_t Length(std::string_view text);
/// `count` characters from character `start`; clipped to the text.
std::string_view Slice(std::string_view text, size_t start, size_t count = std::string_view::npos);
std::string Erase(std::string_view text, size_t start, size_t count = std::string_view::npos);
/// Case-sensitive, by whole characters.
bool StartsWith(std::string_view text, std::string_view prefix);

/// The text as UTF-16 code units, as hashes of texts from other systems count them.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

/// Calls `visit(character)` for each character in order.
template <class Visit> void ForEachCharacter(std::string_view text, Visit visit);
/// The character at `position` and the number of bytes it takes. An invalid byte reads as U+FFFD, with a length of 1.
std::pair<char32_t, size_t> DecodeAt(std::string_view text, size_t position);
void Append(std::string& text, char32_t character);

template <class Visit> void ForEachCharacter(std::string_view text, Visit visit) {
    for (size_t position = 0; position < text.size();) {
        const auto [character, length] = DecodeAt(text, position);
        visit(character);
        position += length;
    }
}

} // namespace Engine::Text
