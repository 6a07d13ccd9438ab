/*
 * Adds the smallest and largest repetition to the mean, median and deviation the library reports,
 * when handed to a benchmark's Apply.
 */
#pragma once
// Median, min and max over repetitions (--benchmark_repetitions=N).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

inline void with_spread(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}
