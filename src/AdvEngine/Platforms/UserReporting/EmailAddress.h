#pragma once

#include <optional>
#include <string>

namespace VX {

/// The ASCII form of an internet domain: each label with other letters becomes "xn--" and its Punycode. None for a
/// domain that cannot be one (an empty or too long label, blanks, "@", text that is not UTF-8).
std::optional<std::string> DomainToAscii(const std::string& domain);

/// A text of the form name@host.domain without blanks and with one "@", its domain taken in its ASCII form.
bool IsValidEmailAddress(const std::string& text);

} // namespace VX
