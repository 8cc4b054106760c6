/*
 * Decides from an address's scheme alone whether it may reach the desktop. The scheme is cut off,
 * lower-cased and compared with http, https and the configured store schemes. OpenExternalLink
 * goes through the same check that callers can ask for beforehand.
 */
#include "AdvEngine/Platforms/ExternalLink.h"

#include "AdvEngine/Game.h"
#include "Engine/Services/Data/Text.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Platform/Process.h"

namespace VX {
namespace {

/// The scheme before ':', lower case; empty when there is none.
std::string SchemeOf(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    const std::string_view scheme = url.substr(0, colon);
    // Any other character before the colon, such as a slash or a space, means there is no scheme:
    // "/a:b" yields an empty one.
    const bool plain = std::ranges::all_of(
        scheme, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; });
    return plain ? Text::ToLower(scheme) : std::string();
}

bool IsStoreScheme(const std::string& scheme) {
    const std::string schemes = Settings::Text("storeSchemes");
    size_t start = 0;
    // With "abc, def" the entries start at 0 and 4; the last one ends at size 8, which sets start
    // to 9 and ends the loop. Empty entries, as from a doubled comma, are skipped.
    while (start <= schemes.size()) {
        const size_t comma = std::min(schemes.find(',', start), schemes.size());
        const std::string_view entry = Text::Trim(std::string_view(schemes).substr(start, comma - start));
        if (!entry.empty() && Text::ToLower(entry) == scheme) return true;
        start = comma + 1;
    }
    return false;
}

} // namespace

bool IsAllowedExternalLink(std::string_view url) {
    const std::string scheme = SchemeOf(url);
    if (scheme.empty()) return false;
    return scheme == "http" || scheme == "https" || IsStoreScheme(scheme);
}

bool OpenExternalLink(std::string_view url) {
    if (!IsAllowedExternalLink(url)) {
        Log::Warning("A link that is not a web or store address was not opened");
        return false;
    }
    return Desktop::OpenUrl(url);
}

} // namespace VX
