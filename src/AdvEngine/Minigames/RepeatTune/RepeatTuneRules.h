#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Minigames::RepeatTuneRules {

/// The item of a drawn note: the draw (0 to 1) over the items, moved to a neighbour when it repeats the note before,
/// so that no item sounds twice in a row. With a single item the neighbour is past the end; the tune check reports it.
inline int32_t DrawnNote(float fraction, int32_t itemCount, std::optional<int32_t> previous) {
    int32_t index = static_cast<int32_t>(fraction * static_cast<float>(itemCount));
    if (previous && index == *previous) index = *previous > 0 ? *previous - 1 : *previous + 1;
    return index;
}

/// The first note of the tune that names no item of `itemCount` (or an unset one, as `present` says); none when
/// every note can be played.
template <class Present>
std::optional<size_t> FirstUnplayableNote(const std::vector<int32_t>& notes, int32_t itemCount, Present present) {
    for (size_t i = 0; i < notes.size(); ++i) {
        if (notes[i] < 0 || notes[i] >= itemCount || !present(notes[i])) return i;
    }
    return std::nullopt;
}

/// The whole tune has been repeated once a pass is longer than the tune.
inline bool IsTuneRepeated(size_t noteCount, int32_t maxNotes) {
    return maxNotes >= 0 && noteCount < static_cast<size_t>(maxNotes);
}

/// How many passes have been repeated: one fewer than the notes of the pass now played, within the tune.
inline int32_t RepeatedPasses(int32_t maxNotes, size_t noteCount) {
    const int32_t passes = maxNotes - 1;
    if (passes < 0) return 0;
    return passes > static_cast<int32_t>(noteCount) ? static_cast<int32_t>(noteCount) : passes;
}

} // namespace Minigames::RepeatTuneRules
