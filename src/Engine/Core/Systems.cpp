#include "Engine/Core/Systems.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Engine::Systems {
namespace {

struct Entry {
    int order = 0;
    void (*function)() = nullptr;
};

constexpr size_t kStepCount = static_cast<size_t>(SystemStep::Stop) + 1;

/// Filled before main() and never changed after, so it belongs to the program and not to a run.
std::array<std::vector<Entry>, kStepCount>& Table() {
    static std::array<std::vector<Entry>, kStepCount> table;
    return table;
}

} // namespace

bool Add(SystemStep step, int order, void (*function)()) {
    std::vector<Entry>& entries = Table()[static_cast<size_t>(step)];
    const bool reversed = step == SystemStep::Stop;
    const auto place = std::ranges::upper_bound(
        entries, order, [reversed](int a, int b) { return reversed ? a > b : a < b; }, &Entry::order);
    entries.insert(place, {order, function});
    return true;
}

void RunStep(SystemStep step) {
    for (const Entry& entry : Table()[static_cast<size_t>(step)]) entry.function();
}

} // namespace Engine::Systems
