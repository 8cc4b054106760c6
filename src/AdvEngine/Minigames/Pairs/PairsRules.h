#pragma once

#include <cstdint>
#include <vector>

namespace Minigames::PairsRules {

/// One card of a deal: the template (its position in the list of templates), the place (its position in the list of
/// places), the card's type and the number its name carries (0: none).
struct DealtCard {
    int32_t templateIndex = 0;
    int32_t placeIndex = 0;
    int32_t type = 0;
    int32_t nameIndex = 0;
};

/// How `pairs` pairs per picture are dealt: the places taken in `placeOrder`, the first templates in `templateOrder`
/// (both shuffled by the caller), 2 x pairs cards of each taken template, whose position in that order is the type.
/// As many templates are taken as groups fill the places; there may be fewer. A card's number is its place in its
/// group when a picture has two pairs or more, so that its name is its own; with one pair both share the template's
/// name. Nothing is dealt for fewer than one pair a picture.
inline std::vector<DealtCard> Deal(const std::vector<int32_t>& placeOrder, const std::vector<int32_t>& templateOrder,
                                   int32_t pairs) {
    std::vector<DealtCard> cards;
    if (pairs < 1) return cards;
    const size_t group = 2 * static_cast<size_t>(pairs);
    size_t next = 0;
    for (size_t t = 0; t < templateOrder.size() && next + group <= placeOrder.size(); ++t) {
        for (size_t k = 0; k < group; ++k) {
            cards.push_back({templateOrder[t], placeOrder[next++], static_cast<int32_t>(t),
                             pairs >= 2 ? static_cast<int32_t>(k) : 0});
        }
    }
    return cards;
}

/// How many templates a deal takes: one per group of 2 x pairs places.
inline size_t TemplatesTaken(size_t placeCount, int32_t pairs) {
    return pairs < 1 ? 0 : placeCount / (2 * static_cast<size_t>(pairs));
}

} // namespace Minigames::PairsRules
