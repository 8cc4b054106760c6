/*
 * Replaces the global operator new so that each call through it raises a tally kept per thread; a
 * counter notes the tally when built and reports the growth, averaged over the iterations, when
 * destroyed.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

} // namespace

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

AllocationCounter::AllocationCounter(benchmark::State& state) : state_(state), atStart_(allocations) {}

size_t AllocationCounter::SoFar() { return allocations; }

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(allocations - atStart_);
    state_.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}
