#pragma once

#include <string_view>

namespace VX {

/// Opens an address that came from outside the game (a server reply, a setting): only http and https, and the
/// schemes of store apps named in the setting "storeSchemes" (comma-separated), reach the desktop; anything else is
/// logged and opened nowhere. The address is passed on as one argument, never through a shell.
bool OpenExternalLink(std::string_view url);
/// Whether OpenExternalLink would pass the address on.
bool IsAllowedExternalLink(std::string_view url);

} // namespace VX
