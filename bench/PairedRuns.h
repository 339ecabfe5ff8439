#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// The settings of a bench whose every repetition times both sides of a pair (the project and its limit, or
// one level and its copies) in turn and reports their ratio as counters: one iteration a repetition, 15
// repetitions, the aggregates alone, with the lowest and highest beside the median. The time Google
// Benchmark reports is the one each repetition sets by hand.
inline void pairedRuns(benchmark::internal::Benchmark* bench) {
    bench->Iterations(1)
        ->Repetitions(15)
        ->UseManualTime()
        ->ComputeStatistics(
            "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics(
            "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

// The median of a repetition's rounds (of either side, or of the rounds' ratios).
inline double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
