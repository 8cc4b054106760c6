#pragma once

#include <benchmark/benchmark.h>

/// Reports how often this thread allocates per iteration. Declare one just before the benchmark's loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

    /// How often this thread has allocated since it began.
    static size_t SoFar();

private:
    benchmark::State& state_;
    size_t atStart_;
};
