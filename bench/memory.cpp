// What playing the sample takes in memory, and whether that grows as play goes on.
#include "bench/comparison.h"
#include "engine/lumps.h"
#include "engine/text.h"
#include "support/background.h"

#include <array>
#include <cstdlib>
#include <fstream>

namespace {

// Lets the program run while keys take the sample from its title into its opening scene.
void report_peak_memory(benchmark::State& state, const std::string& command) {
    const VirtualScreen screen;
    // Set before the program starts, which inherits it; SDL's dummy driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Background program(command);
    Background(
        "xdotool mousemove 320 200 sleep 3 key --delay 500 Return Return Return Return sleep 2")
        .exit_code();

    // Must be read while the program still runs, for the memory lines vanish with it. VmHWM is the
    // highest resident size so far, in kB: 51200 there is reported as 50 MiB. Without that line
    // the amount stays 0, which counts as a failure below.
    std::ifstream status(concat("/proc/", program.pid(), "/status"));
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:")
            status >> kibibytes;
    if (!screen.ready || kibibytes == 0)
        state.SkipWithError("the program did not run");
    report_amount(state, kibibytes / 1024);
}

void memory_of_player(benchmark::State& state) {
    report_peak_memory(state, VELDRAKE_PROGRAM " '" SAMPLE_GAME "'");
}

void memory_of_bare_window(benchmark::State& state) {
    // The bare program plays a song out of the same game, so that the music weighs on both sides.
    lumpextract(SAMPLE_GAME, "song1.mid", "");
    report_peak_memory(state, BARE_WINDOW_PROGRAM " song1.mid");
}

// As long_journey prints them.
enum Moment { before, after };
// Plain enumerations, because they serve as indexes into a Journey. Their order must follow the
// order in which the program prints.
enum Holding { heap_bytes, open_files, cache_entries };
using Journey = std::array<std::array<double, 3>, 2>;

// Gives zeros when the program fails, which report_holding takes for a journey cut short.
Journey make_journey() {
    Journey journey{};
    if (Background(LONG_JOURNEY_PROGRAM " '" SAMPLE_GAME "' >journey.txt").exit_code() != 0)
        return journey;
    std::ifstream printed("journey.txt");
    for (auto& holdings : journey)
        for (double& amount : holdings)
            printed >> amount;
    return journey;
}

// The journey is long, so it is made once, by whichever routine asks first, and its six figures
// serve all three growth comparisons.
const Journey& the_journey() {
    static const Journey journey = make_journey();
    return journey;
}

template <Holding holding, Moment moment>
void report_holding(benchmark::State& state) {
    const double amount = the_journey()[moment][holding];
    if (amount == 0)
        state.SkipWithError("the journey did not reach its end");
    report_amount(state, holding == heap_bytes ? amount / 1024 : amount);
}

// With a bar of 0 on the difference, growth of any size misses: 9 files before and 10 after give
// +1. Holding less than before passes.
template <Holding holding>
bool add_growth(const std::string& name, const std::string& unit) {
    return add_comparison({
        .name = name,
        .description = unit + " after 1,020 battles and map changes, against before",
        .ours = report_holding<holding, after>,
        .yardstick = report_holding<holding, before>,
        .bar = 0,
        .repetitions = 1,
        .iterations = 1,
        .by_difference = true,
    });
}

// The bar is in MiB and applies to the difference: 60 against 45 gives +15 and passes.
const bool memory_added = add_comparison({
    .name = "memory",
    .description = "MiB resident with the sample, against a bare SDL program",
    .ours = memory_of_player,
    .yardstick = memory_of_bare_window,
    .bar = 20,
    .repetitions = 1,
    .iterations = 1,
    .by_difference = true,
});
const bool heap_added = add_growth<heap_bytes>("heap", "KiB of heap");
const bool files_added = add_growth<open_files>("files", "open files");
const bool caches_added = add_growth<cache_entries>("caches", "cache entries");

} // namespace
