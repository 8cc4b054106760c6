/*
 * Turns a domain name in any script into the ASCII form used for lookups. ToAscii checks, lowers
 * and composes the text, splits it at the dots and hands each label to LabelToAscii, which copies
 * plain labels and encodes the others with Punycode. One refused label refuses the whole name.
 */
#include "Engine/Services/Data/DomainName.h"

#include "Engine/Services/Data/Text.h"

#include <glib.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine::DomainName {
namespace {

// Both limits apply to the ASCII form; a trailing dot is not counted in the name's length.
constexpr size_t kLongestLabel = 63;
constexpr size_t kLongestName = 253;

// The parameters of punycode's variable-length integers.
constexpr uint32_t kBase = 36;
// Punycode fixes these values. A change to any of them would produce labels that other software
// decodes differently.
constexpr uint32_t kLeastDigit = 1;
constexpr uint32_t kMostDigit = 26;
constexpr uint32_t kSkew = 38;
constexpr uint32_t kDamp = 700;
constexpr uint32_t kFirstBias = 72;
constexpr char32_t kFirstCharacter = 0x80;

// 0 to 25 are 'a' to 'z' and 26 to 35 are '0' to '9', so 27 gives '1'.
char DigitText(uint32_t digit) { return static_cast<char>(digit < 26 ? 'a' + digit : '0' + digit - 26); }

// Sets the thresholds for the next integer from the size of the last one, so that likely sizes
// need few digits. The first delta is usually far larger than the rest and is damped harder: 745
// with 6 characters written becomes 1, and the bias 36 * 1 / 39 = 0.
uint32_t AdaptBias(uint32_t delta, uint32_t written, bool first) {
    delta = first ? delta / kDamp : delta / 2;
    delta += delta / written;
    uint32_t k = 0;
    for (; delta > ((kBase - kLeastDigit) * kMostDigit) / 2; k += kBase) delta /= kBase - kLeastDigit;
    return k + (kBase - kLeastDigit + 1) * delta / (delta + kSkew);
}

// NFC composition leaves the wide and ideographic dots as they are, so they must be recognised
// here.
bool IsDot(char32_t character) {
    return character == U'.' || character == U'\u3002' || character == U'\uFF0E' || character == U'\uFF61';
}

bool IsAllowed(char32_t character) {
    if (character < 0x20 || (character >= 0x7F && character < 0xA0) || Text::IsWhiteSpace(character)) return false;
    switch (g_unichar_type(character)) {
    case G_UNICODE_UNASSIGNED:
    case G_UNICODE_PRIVATE_USE:
    case G_UNICODE_SURROGATE:
    case G_UNICODE_CONTROL: return false;
    default: return true;
    }
}

/// Lower case, then composed, as name servers compare names.
std::optional<std::u32string> Characters(std::string_view name) {
    // GLib's normalization expects valid UTF-8, so this test has to come first.
    if (!g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr)) return std::nullopt;
    const std::string lower = Text::ToLower(name);
    // Composing makes "u" with a combining diaeresis the same as "ü", so both spellings encode
    // alike. GLib allocates the result, hence g_free.
    const std::unique_ptr<char, decltype(&g_free)> composed(
        g_utf8_normalize(lower.data(), static_cast<gssize>(lower.size()), G_NORMALIZE_NFC), &g_free);
    if (!composed) return std::nullopt;
    std::u32string characters;
    Text::ForEachCharacter(composed.get(), [&](char32_t character) { characters += character; });
    return characters;
}

std::optional<std::string> LabelToAscii(std::u32string_view label) {
    // Testing for emptiness first makes front() and back() valid. Each character takes at least
    // one ASCII character, so more than 63 cannot fit.
    if (label.empty() || label.size() > kLongestLabel || label.front() == U'-' || label.back() == U'-') {
        return std::nullopt;
    }
    if (!std::ranges::all_of(label, IsAllowed) || g_unichar_ismark(label.front())) return std::nullopt;
    std::string ascii;
    if (std::ranges::all_of(label, [](char32_t character) { return character < 0x80; })) {
        for (const char32_t character : label) ascii += static_cast<char>(character);
        return ascii;
    }
    // Encoding would add a second prefix, so the mix of "xn--" and other scripts is refused. A
    // purely ASCII "xn--bcher-kva" has already been returned unchanged above.
    if (label.starts_with(U"xn--")) return std::nullopt;
    ascii = "xn--" + Punycode(label);
    // The prefix counts too, which leaves 59 characters for the punycode.
    if (ascii.size() > kLongestLabel) return std::nullopt;
    return ascii;
}

} // namespace

std::string Punycode(std::u32string_view label) {
    std::string output;
    for (const char32_t character : label) {
        if (character < kFirstCharacter) output += static_cast<char>(character);
    }
    const auto basic = static_cast<uint32_t>(output.size());
    // The separator is written only when ASCII characters precede it.
    if (basic > 0) output += '-';

    char32_t next = kFirstCharacter;
    uint32_t delta = 0;
    uint32_t bias = kFirstBias;
    // Each round inserts every copy of the smallest character not yet handled, in order of
    // position. `delta` counts the insertion states skipped since the last one written.
    for (uint32_t handled = basic; handled < label.size(); ++delta, ++next) {
        char32_t least = U'\U0010FFFF';
        for (const char32_t character : label) {
            if (character >= next) least = std::min(least, character);
        }
        // Each skipped character value stands for handled + 1 possible positions. In "bücher", ü
        // is 252 and five letters are handled, so delta is (252 - 128) * 6 = 744, and the "b"
        // before it makes 745. Labels of at most 63 characters keep this well within 32 bits.
        delta += (least - next) * (handled + 1);
        next = least;
        for (const char32_t character : label) {
            if (character < next) ++delta;
            if (character != next) continue;
            uint32_t rest = delta;
            for (uint32_t k = kBase;; k += kBase) {
                // The threshold stays between 1 and 26. A digit below it ends the integer, so no
                // separators are needed: 745 with bias 72 gives the digits 10, 21 and 0, written
                // "kva".
                const uint32_t threshold = k <= bias ? kLeastDigit : k >= bias + kMostDigit ? kMostDigit : k - bias;
                if (rest < threshold) break;
                output += DigitText(threshold + (rest - threshold) % (kBase - threshold));
                rest = (rest - threshold) / (kBase - threshold);
            }
            output += DigitText(rest);
            bias = AdaptBias(delta, handled + 1, handled == basic);
            delta = 0;
            ++handled;
        }
    }
    return output;
}

// The length limit, 1016 bytes, allows 253 characters of four bytes each and a four-byte final
// dot.
std::optional<std::string> ToAscii(std::string_view name) {
    // A name this long cannot be valid, and need not be looked at closer.
    if (name.size() > kLongestName * 4 + 4) return std::nullopt;
    const std::optional<std::u32string> characters = Characters(name);
    if (!characters) return std::nullopt;

    // These are views into `characters`, which must outlive them.
    std::vector<std::u32string_view> labels;
    const std::u32string_view rest = *characters;
    for (size_t start = 0;;) {
        const auto dot = std::find_if(rest.begin() + static_cast<ptrdiff_t>(start), rest.end(), IsDot);
        const auto end = static_cast<size_t>(dot - rest.begin());
        labels.push_back(rest.substr(start, end - start));
        if (dot == rest.end()) break;
        start = end + 1;
    }
    // "a." splits into "a" and an empty label, which is dropped and remembered. A lone "." still
    // leaves one empty label, and so does an empty name; LabelToAscii refuses both.
    const bool trailingDot = labels.size() > 1 && labels.back().empty();
    if (trailingDot) labels.pop_back();

    std::string ascii;
    for (const std::u32string_view label : labels) {
        const std::optional<std::string> written = LabelToAscii(label);
        if (!written) return std::nullopt;
        if (!ascii.empty()) ascii += '.';
        ascii += *written;
    }
    if (ascii.size() > kLongestName) return std::nullopt;
    if (trailingDot) ascii += '.';
    return ascii;
}

} // namespace Engine::DomainName
