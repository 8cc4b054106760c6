#pragma once

#include <string_view>

namespace Engine::EmailAddress {

/// Whether a player's text looks like an e-mail address: something, "@", a domain with a dot, no white space and no
/// second "@". A domain in another script counts once written in ASCII. Blank, over-long or malformed text does not.
bool IsValid(std::string_view text);

} // namespace Engine::EmailAddress
