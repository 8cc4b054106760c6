#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Regular expressions in ECMAScript syntax over UTF-8 text, matched by characters: "." and classes take whole
/// characters, "\s" knows Unicode's spaces and ignoring case folds letters of every script. A pattern that does not
/// compile, or a text too long to search safely, gives no answer rather than a wrong one.
namespace Engine::Patterns {

enum class Case { Sensitive, Ignore };

/// Longer texts are not searched: the matcher goes one level deeper per character and would run out of stack.
constexpr size_t kLongestText = 1024;

/// One group of a match: the whole match comes first, then each group of the pattern in order.
struct Group {
    /// In bytes, from the start of the text.
    size_t position = 0;
    std::string_view text;
    /// False for a group that took no part in the match.
    bool matched = false;
};

/// Whether the pattern occurs anywhere in the text; none when the pattern is invalid or the text too long.
std::optional<bool> IsMatch(std::string_view text, std::string_view pattern, Case letterCase = Case::Sensitive);

/// The first match; an empty list when there is none. None on the failures above.
std::optional<std::vector<Group>> Search(std::string_view text, std::string_view pattern,
                                         Case letterCase = Case::Sensitive);

/// Gives the text that takes a match's place, or none to give up the whole replacement.
using Replacer = std::function<std::optional<std::string>(const std::vector<Group>& groups)>;

/// Every match, left to right, replaced by what `replace` gives for it. None on the failures above, or when
/// `replace` gives up.
std::optional<std::string> Replace(std::string_view text, std::string_view pattern, const Replacer& replace,
                                   Case letterCase = Case::Sensitive);

} // namespace Engine::Patterns
