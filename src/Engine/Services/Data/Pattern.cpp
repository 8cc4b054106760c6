/*
 * Runs std::regex over UTF-8 by widening pattern and text to one wchar_t per character, then
 * mapping match positions back to bytes. ForEachMatch compiles the pattern, walks the matches and
 * hands the groups of each to a callback; Search, IsMatch and Replace are layers over that walk. A
 * pattern that fails to compile, an over-long text and a search the library abandons come back as
 * an empty optional, distinct from a search that found nothing.
 */
#include "Engine/Services/Data/Pattern.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Data/Text.h"

#include <fmt/format.h>
#include <glib.h>

#include <regex>

namespace Engine::Patterns {
namespace {

static_assert(sizeof(wchar_t) == sizeof(char32_t), "characters are matched as UTF-32");

/// The standard traits know only the C locale's letters and spaces; these know Unicode's.
struct UnicodeTraits : std::regex_traits<wchar_t> {
    // Hides the base's function rather than overriding it: basic_regex calls its traits through
    // the template parameter, so nothing needs to be virtual.
    wchar_t translate_nocase(wchar_t character) const {
        return static_cast<wchar_t>(g_unichar_tolower(static_cast<gunichar>(character)));
    }

    // The class mask is opaque, so it is probed with sample characters: one that accepts a space
    // is taken to cover white space, one that accepts "a" to cover letters, and one that accepts
    // "_" to be \w.
    bool isctype(wchar_t character, char_class_type type) const {
        if (std::regex_traits<wchar_t>::isctype(character, type)) return true;
        if (character < 0x80) return false;
        const auto unicode = static_cast<char32_t>(character);
        if (std::regex_traits<wchar_t>::isctype(L' ', type) && Text::IsWhiteSpace(unicode)) return true;
        return std::regex_traits<wchar_t>::isctype(L'a', type) && Text::IsLetter(unicode) &&
               !std::regex_traits<wchar_t>::isctype(L'_', type); // \w stays ASCII, as in ECMAScript
    }
};

using Regex = std::basic_regex<wchar_t, UnicodeTraits>;

/// The text as characters, with the byte offset where each begins (and one past the end).
struct Characters {
    std::wstring text;
    // For "aжb" these are 0, 1, 3 and 4, as "ж" takes two bytes. The last entry is needed because
    // a match's end index can equal the character count.
    std::vector<size_t> offsets;

    explicit Characters(std::string_view utf8) {
        for (size_t position = 0; position < utf8.size();) {
            const auto [character, length] = Text::DecodeAt(utf8, position);
            text += static_cast<wchar_t>(character);
            offsets.push_back(position);
            position += length;
        }
        offsets.push_back(utf8.size());
    }
};

std::optional<Regex> Compile(std::string_view pattern, Case letterCase) {
    auto flags = std::regex::ECMAScript;
    if (letterCase == Case::Ignore) flags |= std::regex::icase;
    try {
        return Regex(Characters(pattern).text, flags);
    } catch (const std::regex_error& error) {
        Log::Warning(fmt::format("The pattern \"{}\" is not valid: {}", pattern, error.what()));
        return std::nullopt;
    }
}

/// Calls `visit(groups)` for each match in turn, while it returns true. False when the search could not be made.
template <class Visit>
bool ForEachMatch(std::string_view text, std::string_view pattern, Case letterCase, Visit visit) {
    // Compiled anew on each call, and before the length check, so a bad pattern is logged even
    // when the text is too long.
    const std::optional<Regex> regex = Compile(pattern, letterCase);
    if (!regex) return false;
    if (Text::Length(text) > kLongestText) return false;
    // The match iterators point into this wide copy, so it must outlive the loop unchanged.
    const Characters characters(text);
    using Iterator = std::regex_iterator<std::wstring::const_iterator, wchar_t, UnicodeTraits>;
    try {
        for (Iterator match(characters.text.begin(), characters.text.end(), *regex), end; match != end; ++match) {
            std::vector<Group> groups;
            for (const auto& part : *match) {
                const auto first = static_cast<size_t>(part.first - characters.text.begin());
                const auto last = static_cast<size_t>(part.second - characters.text.begin());
                // A group that took no part gets position 0 and empty text; only `matched` tells
                // it from an empty match at the start.
                const size_t position = part.matched ? characters.offsets[first] : 0;
                const size_t end = part.matched ? characters.offsets[last] : 0;
                // The view is into the caller's UTF-8, not the wide copy, so groups may outlive
                // this function but not `text`.
                groups.push_back({position, text.substr(position, end - position), part.matched});
            }
            if (!visit(groups)) break;
        }
    } catch (const std::regex_error& error) {
        Log::Warning(fmt::format("The search for \"{}\" gave up: {}", pattern, error.what()));
        // Matches already visited are not undone; callers drop their partial results on this
        // false.
        return false;
    }
    return true;
}

} // namespace

std::optional<bool> IsMatch(std::string_view text, std::string_view pattern, Case letterCase) {
    const auto found = Search(text, pattern, letterCase);
    if (!found) return std::nullopt;
    // Even an empty match has group 0, so an empty list can only mean no match.
    return !found->empty();
}

std::optional<std::vector<Group>> Search(std::string_view text, std::string_view pattern, Case letterCase) {
    std::vector<Group> first;
    const bool searched = ForEachMatch(text, pattern, letterCase, [&](std::vector<Group>& groups) {
        first = std::move(groups);
        return false;
    });
    if (!searched) return std::nullopt;
    return first;
}

std::optional<std::string> Replace(std::string_view text, std::string_view pattern, const Replacer& replace,
                                   Case letterCase) {
    std::string result;
    size_t copied = 0;
    // A visitor that stops early still makes ForEachMatch return true, so giving up needs its own
    // flag.
    bool gaveUp = false;
    const bool searched = ForEachMatch(text, pattern, letterCase, [&](const std::vector<Group>& groups) {
        const std::optional<std::string> replacement = replace(groups);
        if (!replacement) {
            gaveUp = true;
            return false;
        }
        // Replacing "b" in "abc" with "X" appends "a", then "X", and moves `copied` to 2; the tail
        // "c" is added after the walk.
        result.append(text.substr(copied, groups[0].position - copied));
        result += *replacement;
        copied = groups[0].position + groups[0].text.size();
        return true;
    });
    if (!searched || gaveUp) return std::nullopt;
    result.append(text.substr(copied));
    return result;
}

} // namespace Engine::Patterns
