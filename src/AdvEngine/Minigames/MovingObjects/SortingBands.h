#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Minigames {

/// The sorting orders one piece takes, as plain numbers: the highest of them and how many there are. A fixed band
/// (a placed jigsaw piece with its own order) is never moved to make room.
struct SortingBand {
    int32_t top = 0;
    int32_t count = 0;
    bool fixed = false;
};

/// A band to move, and the top it gets.
struct BandMove {
    size_t index = 0;
    int32_t top = 0;
};

/// Brings band `index` in front of the others: every band above it steps down by its own size and it takes the room
/// they leave. The moves come in list order, the chosen band last; a band with nothing above it keeps its top.
std::vector<BandMove> BringToFront(const std::vector<SortingBand>& bands, size_t index);
/// The same the other way: every band below steps up and the chosen band goes under them.
std::vector<BandMove> SendToBack(const std::vector<SortingBand>& bands, size_t index);

} // namespace Minigames
