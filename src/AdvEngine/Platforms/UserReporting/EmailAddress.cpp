/*
 * Converts internet domains to ASCII and checks e-mail addresses against that form.
 * IsValidEmailAddress cuts the text at its first "@" and hands the rest to DomainToAscii, which
 * works label by label: CodePoints decodes the UTF-8, a label of plain ASCII is only lowercased,
 * and any other goes through Punycode. Failure travels upwards as an empty optional, so one bad
 * label rejects the whole domain. The functions share no state.
 */
#include "AdvEngine/Platforms/UserReporting/EmailAddress.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

namespace VX {
namespace {

constexpr size_t kMostLabel = 63;

std::optional<std::vector<uint32_t>> CodePoints(const std::string& text) {
    std::vector<uint32_t> points;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<uint8_t>(text[at]);
        // The lead byte's top bits give the sequence length; 0 marks a byte that cannot start one.
        // For "ü", bytes C3 BC, 0xC3 >> 5 is 6, so the length is 2; the mask 0x1F leaves 3, and (3
        // << 6) | 0x3C gives 0xFC.
        const size_t length = lead < 0x80         ? 1
                              : (lead >> 5) == 6  ? 2
                              : (lead >> 4) == 14 ? 3
                              : (lead >> 3) == 30 ? 4
                                                  : 0;
        if (length == 0 || at + length > text.size()) return std::nullopt;
        uint32_t point = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (size_t i = 1; i < length; ++i) {
            const auto next = static_cast<uint8_t>(text[at + i]);
            if ((next >> 6) != 2) return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(point);
        at += length;
    }
    return points;
}

char Digit(uint32_t digit) { return static_cast<char>(digit < 26 ? 'a' + digit : '0' + (digit - 26)); }

// Computes the next bias from the gap just written, so that the following gap takes few digits.
// The first gap is damped far more than later ones. A first delta of 745 with 6 points becomes 1,
// and the bias 0.
uint32_t Adapt(uint32_t delta, uint32_t points, bool first) {
    delta = first ? delta / 700 : delta / 2;
    delta += delta / points;
    uint32_t k = 0;
    for (; delta > 455; k += 36) delta /= 35;
    return k + 36 * delta / (delta + 38);
}

/// Punycode of one label's code points.
std::optional<std::string> Punycode(const std::vector<uint32_t>& input) {
    std::string output;
    for (const uint32_t point : input) {
        if (point < 0x80) output += static_cast<char>(point);
    }
    const uint32_t basic = static_cast<uint32_t>(output.size());
    // The separator is written only when ASCII characters precede it; a label without them starts
    // directly with the encoded digits.
    if (basic > 0) output += '-';
    uint32_t n = 128, delta = 0, bias = 72, handled = basic;
    while (handled < input.size()) {
        // Characters are inserted in rising code point order. While handled is below the input
        // size, a point of at least n remains, so next is always found.
        uint32_t next = UINT32_MAX;
        for (const uint32_t point : input) {
            if (point >= n) next = std::min(next, point);
        }
        // Dividing first tests the coming product and sum without overflowing 32 bits.
        if (next - n > (UINT32_MAX - delta) / (handled + 1)) return std::nullopt;
        delta += (next - n) * (handled + 1);
        n = next;
        for (const uint32_t point : input) {
            if (point < n && ++delta == 0) return std::nullopt;
            if (point != n) continue;
            uint32_t q = delta;
            // Writes delta as digits of varying base, lowest first. For "bücher" delta is 745: the
            // digits are 10, 21 and 0, written "kva", which makes "bcher-kva".
            for (uint32_t k = 36;; k += 36) {
                const uint32_t t = k <= bias ? 1 : k >= bias + 26 ? 26 : k - bias;
                if (q < t) break;
                output += Digit(t + (q - t) % (36 - t));
                q = (q - t) / (36 - t);
            }
            output += Digit(q);
            bias = Adapt(delta, handled + 1, handled == basic);
            delta = 0;
            ++handled;
        }
        ++delta;
        ++n;
    }
    return output;
}

bool IsBlank(uint32_t point) { return point == ' ' || (point >= '\t' && point <= '\r') || point == 0xA0; }

} // namespace

std::optional<std::string> DomainToAscii(const std::string& domain) {
    std::string ascii;
    size_t begin = 0;
    while (true) {
        const size_t dot = domain.find('.', begin);
        const std::string label = domain.substr(begin, dot == std::string::npos ? std::string::npos : dot - begin);
        const std::optional<std::vector<uint32_t>> points = CodePoints(label);
        if (!points || points->empty()) return std::nullopt;
        // Blanks are tested on code points, not bytes: 0xA0 is a no-break space as a code point
        // but also the second byte of "à".
        if (std::ranges::any_of(*points, [](uint32_t point) { return point == '@' || IsBlank(point); })) {
            return std::nullopt;
        }
        std::string converted;
        if (std::ranges::all_of(*points, [](uint32_t point) { return point < 0x80; })) {
            converted = label;
            std::ranges::transform(converted, converted.begin(), [](unsigned char c) { return std::tolower(c); });
        } else {
            std::vector<uint32_t> lower = *points;
            for (uint32_t& point : lower) {
                if (point < 0x80) point = static_cast<uint32_t>(std::tolower(static_cast<int>(point)));
            }
            const std::optional<std::string> encoded = Punycode(lower);
            if (!encoded) return std::nullopt;
            converted = "xn--" + *encoded;
        }
        // The limit is applied to the converted label, so the "xn--" prefix counts towards the 63
        // characters.
        if (converted.size() > kMostLabel) return std::nullopt;
        ascii += converted;
        if (dot == std::string::npos) return ascii;
        ascii += '.';
        begin = dot + 1;
    }
}

bool IsValidEmailAddress(const std::string& text) {
    // An empty text also ends here, since all_of holds for an empty range.
    if (std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); })) return false;
    const size_t at = text.find('@');
    if (at == std::string::npos || at + 1 >= text.size()) return false;
    // A second "@" falls into this part, because the cut is at the first one, and DomainToAscii
    // refuses it.
    const std::optional<std::string> domain = DomainToAscii(text.substr(at + 1));
    if (!domain) return false;
    const std::string local = text.substr(0, at);
    const auto plain = [](unsigned char c) { return c != '@' && !std::isspace(c); };
    if (local.empty() || !std::ranges::all_of(local, plain) || !std::ranges::all_of(*domain, plain)) return false;
    // The domain needs a dot with something before it and after it.
    const size_t dot = domain->find('.', 1);
    return dot != std::string::npos && dot + 1 < domain->size();
}

} // namespace VX
