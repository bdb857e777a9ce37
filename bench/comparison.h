// A comparison measures some of our code and a yardstick in the same run, and holds the ratio or
// the difference of the two against a bar. Each lives in a file of its own, which ends with a call
// of add_comparison.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

// What is compared is processor time, which other work on the machine disturbs least, unless the
// routines report something else (bytes, a period) in this counter.
constexpr const char* amount_counter = "amount";

// The routines run in a scratch folder. One that calls SkipWithError fails its comparison.
struct Comparison {
    std::string name; // one word, for --benchmark_filter
    std::string description;
    void (*ours)(benchmark::State&);
    void (*yardstick)(benchmark::State&);
    double bar;           // the highest result that passes
    int repetitions = 21; // the lowest result counts
    int iterations = 0;   // in a repetition; 0 for as many as fill a short time
    bool by_difference = false;
};

// For a routine whose result is one figure that it has worked out by itself.
inline void report_amount(benchmark::State& state, double amount) {
    for ([[maybe_unused]] const auto iteration : state)
        state.counters[amount_counter] = amount;
}

// Gives true, so that it can initialise a constant.
bool add_comparison(const Comparison& comparison);
