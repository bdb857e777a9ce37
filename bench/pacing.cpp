// How well the real program keeps its frame period, and how little it works between frames.
#include "engine/pacing.h"

#include "bench/comparison.h"
#include "builder/game.h"
#include "commands/command_ids.h"
#include "engine/files.h"
#include "engine/text.h"
#include "platform/clock.h"
#include "support/background.h"

#include <cstdlib>

namespace {

constexpr int frames = 100;

// A frame_ms of 0 means that no time was found in the log.
struct Pace {
    double frame_ms = 0;
    double seconds = 0, processor_seconds = 0; // of the whole run
};

// The game's script times its frames and writes the total to the debug log.
builder::Game timing_game() {
    using namespace builder::script;
    builder::Game game;
    // The counter is read on both sides of the long wait, so starting up and fading in stay out of
    // the frame time. Ending the game is what lets measure_pace stop waiting.
    game.general[gen_word::new_game_script] = game.add_script({
        command(Command::wait, 5), // past the fade-in
        set(local(0), command(Command::millisecond_counter)),
        command(Command::wait, frames),
        command(Command::append_decimal, 0, command(Command::millisecond_counter) - local(0)),
        command(Command::log_string, 0),
        command(Command::end_game),
    });
    return game;
}

Pace measure_pace() {
    timing_game().write_archive("timing.rpg");
    const VirtualScreen screen;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The clock starts once the archive is written and the screen is there, so that neither counts
    // towards the length of the run.
    const double start = platform::timer_seconds();
    Background player(VELDRAKE_PROGRAM " timing.rpg");
    // The processor time and the log are looked at only after the player has ended.
    player.exit_code();

    Pace pace{0, platform::timer_seconds() - start, player.processor_seconds()};
    // A logged total of 5,500 ms over 100 frames gives 55 ms a frame. If several lines match, the
    // last one counts.
    for (const std::string& line : filereadlines("g_debug.txt", 100))
        if (line.starts_with("TRACE: "))
            pace.frame_ms = static_cast<double>(text_to_int(line)) / frames;
    return pace;
}

// One run serves both comparisons, but the check is made on each call, so that every routine
// relying on a bad run fails. It is needed because a bar only limits a result from above: frames
// that are far too short would pass.
const Pace& the_pace(benchmark::State& state) {
    static const Pace pace = measure_pace();
    if (pace.frame_ms < default_frame_ms - 5)
        state.SkipWithError("the frames were too short, or not timed");
    return pace;
}

const bool period_added = add_comparison({
    .name = "period",
    .description = "ms a frame in a real window, against the 55 intended",
    .ours = [](benchmark::State& state) { report_amount(state, the_pace(state).frame_ms); },
    .yardstick = [](benchmark::State& state) { report_amount(state, default_frame_ms); },
    .bar = 5,
    .repetitions = 1,
    .iterations = 1,
    .by_difference = true,
});

// A ratio: 1.2 seconds of work in a run of 6 gives 0.2 and passes.
const bool load_added = add_comparison({
    .name = "load",
    .description = "seconds of processor time in that run, against its length",
    .ours =
        [](benchmark::State& state) { report_amount(state, the_pace(state).processor_seconds); },
    .yardstick = [](benchmark::State& state) { report_amount(state, the_pace(state).seconds); },
    .bar = 0.25,
    .repetitions = 1,
    .iterations = 1,
});

} // namespace
