/*
 * Judges an address in two steps: the domain is rewritten in ASCII, then the whole text is matched
 * against a simple pattern.
 */
#include "Engine/Services/Data/EmailAddress.h"

#include "Engine/Services/Data/DomainName.h"
#include "Engine/Services/Data/Pattern.h"
#include "Engine/Services/Data/Text.h"

namespace Engine::EmailAddress {

bool IsValid(std::string_view text) {
    if (Text::Trim(text).empty()) return false;
    // Text without "@" has nothing to rewrite and fails the pattern below.
    const std::optional<std::string> ascii = Patterns::Replace(
        text, "(@)(.+)$", [](const std::vector<Patterns::Group>& groups) -> std::optional<std::string> {
            const std::optional<std::string> domain = DomainName::ToAscii(groups[2].text);
            if (!domain) return std::nullopt;
            return "@" + *domain;
        });
    if (!ascii) return false;
    // A match that yields no answer counts as not valid.
    return Patterns::IsMatch(*ascii, R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)", Patterns::Case::Ignore).value_or(false);
}

} // namespace Engine::EmailAddress
