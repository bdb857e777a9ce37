// Runs the comparisons and prints each result beside its bar. Fails when a bar is missed.
#include "bench/comparison.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

namespace {

namespace fs = std::filesystem;

// With the usual 21 repetitions of two sides, a comparison takes at least 2.1 seconds.
constexpr double seconds_per_repetition = 0.05;

// The list is made on the first call. The other files add to it while their constants are
// initialised, in an order that C++ leaves open, so a plain global might not exist yet.
std::vector<Comparison>& comparisons() {
    static std::vector<Comparison> all;
    return all;
}

// Disturbances only ever add to a measurement.
double least(const std::vector<double>& values) {
    // The list must not be empty; print_row sees to that before it calls this.
    return std::ranges::min(values);
}

// Gathers the figures of every repetition while the benchmarks run, under names such as
// "drawing/ours", and judges them only when print_table is called at the end.
class RatioReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override {
        return true;
    }

    // With several repetitions the library also reports means and the like; only the single runs
    // are kept. An error is noted by name and adds no amount.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A counter set by the routine takes the place of the time, which is in milliseconds
            // because register_side chose that unit.
            const auto amount = run.counters.find(amount_counter);
            if (run.iterations == 0 || run.error_occurred)
                errors_[run.run_name.function_name] = run.error_message;
            else if (run.run_type == Run::RT_Iteration)
                amounts_[run.run_name.function_name].push_back(
                    amount != run.counters.end() ? amount->second.value : run.GetAdjustedCPUTime());
        }
    }

    // True when all is well.
    bool print_table() {
        std::printf("%-10s %12s %12s %7s %6s\n", "", "ours", "yardstick", "result", "bar");
        bool passed = errors_.empty();
        // The &= does not stop at the first miss, so the other rows are still printed.
        for (const Comparison& comparison : comparisons())
            passed &= print_row(comparison);
        for (const auto& [name, message] : errors_)
            std::printf("%s FAILED: %s\n", name.c_str(), message.c_str());
        return passed;
    }

private:
    bool print_row(const Comparison& comparison) {
        // A name without results gets an empty list here. The second lookup may add to the map
        // too, but that leaves the first reference valid.
        const std::vector<double>& ours = amounts_[comparison.name + "/ours"];
        const std::vector<double>& yardstick = amounts_[comparison.name + "/yardstick"];
        if (ours.empty() || yardstick.empty())
            return true; // filtered out, or among the errors
        // With 4 against 2.5 the ratio is 1.6 and the difference 1.5. A result equal to the bar
        // passes.
        const double result = comparison.by_difference ? least(ours) - least(yardstick)
                                                       : least(ours) / least(yardstick);
        const bool passed = result <= comparison.bar;
        std::printf(comparison.by_difference ? "%-10s %12.3f %12.3f %+7.2f %+6.2f  %-6s  %s\n"
                                             : "%-10s %12.3f %12.3f %6.2fx %5.2fx  %-6s  %s\n",
                    comparison.name.c_str(), least(ours), least(yardstick), result, comparison.bar,
                    passed ? "ok" : "MISSED", comparison.description.c_str());
        return passed;
    }

    std::map<std::string, std::vector<double>> amounts_;
    std::map<std::string, std::string> errors_;
};

void register_side(const Comparison& comparison, const char* side,
                   void (*routine)(benchmark::State&)) {
    auto* registered = benchmark::RegisterBenchmark((comparison.name + side).c_str(), routine);
    registered->Repetitions(comparison.repetitions)->Unit(benchmark::kMillisecond);
    // The library accepts a fixed number of iterations or a least time, but not both.
    if (comparison.iterations > 0)
        registered->Iterations(comparison.iterations);
    else
        registered->MinTime(seconds_per_repetition);
}

} // namespace

// The two suffixes must stay the same as those that print_row looks up.
bool add_comparison(const Comparison& comparison) {
    comparisons().push_back(comparison);
    register_side(comparison, "/ours", comparison.ours);
    register_side(comparison, "/yardstick", comparison.yardstick);
    return true;
}

int main(int argc, char** argv) {
    // With the repetitions shuffled, a busy spell on the machine falls on both sides alike.
    std::string shuffle = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    // Placed before the user's own arguments, so that the same flag given on the command line
    // comes later and wins.
    arguments.insert(arguments.begin() + 1, shuffle.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    // Initialize has taken out the flags it knows and lowered the count, so whatever remains is a
    // mistake.
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return EXIT_FAILURE;

    std::string scratch = fs::temp_directory_path() / "veldrake-bench-XXXXXX";
    // Replaces the X's in the string itself, which from here on names the new folder.
    if (!mkdtemp(scratch.data())) {
        std::perror(scratch.c_str());
        return EXIT_FAILURE;
    }
    // The routines use relative names for their files, which now end up in the scratch folder.
    fs::current_path(scratch);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    fs::remove_all(scratch);
    return reporter.print_table() ? EXIT_SUCCESS : EXIT_FAILURE;
}
