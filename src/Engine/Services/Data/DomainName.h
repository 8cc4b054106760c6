#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Internet domain names written in any script.
namespace Engine::DomainName {

/// The ASCII form that name servers know: letters made lower case and composed, and each label with other than ASCII
/// in it written as "xn--" and its punycode ("bücher.example" gives "xn--bcher-kva.example"). The dots "。", "．"
/// and "｡" separate labels too. None for a name that cannot be one: empty labels (a single trailing dot is kept),
/// labels over 63 characters or a name over 253, a hyphen at either end of a label, white space, control
/// characters, unassigned or private characters, a label that starts with a combining mark, or invalid UTF-8.
std::optional<std::string> ToAscii(std::string_view name);

/// Punycode of one label's characters, without the "xn--": "bücher" gives "bcher-kva".
std::string Punycode(std::u32string_view label);

} // namespace Engine::DomainName
