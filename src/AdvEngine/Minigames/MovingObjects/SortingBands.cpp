/*
 * Works out, on numbers alone, which sorting bands move and to what top when one is brought to the
 * front or sent to the back. The input is not changed, and an index outside the list gives no
 * moves.
 */
#include "AdvEngine/Minigames/MovingObjects/SortingBands.h"

#include <algorithm>

namespace Minigames {

std::vector<BandMove> BringToFront(const std::vector<SortingBand>& bands, size_t index) {
    if (index >= bands.size()) return {};
    const SortingBand& chosen = bands[index];
    // Starts just under the chosen band, so with nothing above it the top comes out unchanged.
    // With tops 1, 2, 3 of size 1 and the first chosen, 2 becomes 1, 3 becomes 2, room is 2 and
    // the chosen top is 3.
    int32_t room = chosen.top - chosen.count;
    std::vector<BandMove> moves;
    for (size_t i = 0; i < bands.size(); ++i) {
        const SortingBand& band = bands[i];
        if (band.fixed || band.top <= chosen.top) continue;
        const int32_t lowered = band.top - band.count;
        room = std::max(room, lowered);
        moves.push_back({i, lowered});
    }
    moves.push_back({index, room + chosen.count});
    return moves;
}

std::vector<BandMove> SendToBack(const std::vector<SortingBand>& bands, size_t index) {
    if (index >= bands.size()) return {};
    const SortingBand& chosen = bands[index];
    // With the same tops and the last chosen, 1 becomes 2, 2 becomes 3, room falls from 4 to 2 and
    // the chosen top is 1.
    int32_t room = chosen.top + chosen.count;
    std::vector<BandMove> moves;
    for (size_t i = 0; i < bands.size(); ++i) {
        const SortingBand& band = bands[i];
        if (band.fixed || band.top >= chosen.top) continue;
        const int32_t raised = band.top + band.count;
        room = std::min(room, raised);
        moves.push_back({i, raised});
    }
    moves.push_back({index, room - chosen.count});
    return moves;
}

} // namespace Minigames
