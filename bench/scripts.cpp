// The interpreter against Lua 5.4, on a loop of arithmetic.
#include "bench/comparison.h"
#include "builder/script.h"
#include "engine/files.h"
#include "engine/temp_folder.h"
#include "engine/text.h"
#include "gamedata/script_state.h"
#include "platform/process.h"
#include "script/instances.h"
#include "script/stepper.h"

#include <fstream>

namespace {

constexpr int rounds = 5'000'000;

// Works out the sum that both languages must reach. The mask keeps s below 65,536, so s * 3 + i
// stays under 5.2 million and cannot overflow.
int expected_sum() {
    int s = 0;
    for (int i = 1; i <= rounds; ++i)
        s = (s * 3 + i) & 65535;
    return s;
}

void run_script(benchmark::State& state) {
    using namespace builder::script;
    const Node i = local(0), s = local(1);
    const Script script = {
        .root = do_({for_(i, 1, rounds, 1, {set(s, (s * 3 + i) & 65535)}), set(global(0), s)})};
    // The compiled script goes into the current folder, and temp_folder names that folder before
    // trigger_script asks for script 1.
    temp_folder = "./";
    filewriteall("1.kvz", compile(script));
    // The masked sum is never negative, so -1 shows that the script did not get to its last
    // statement.
    script_globals[0] = -1;
    for ([[maybe_unused]] const auto iteration : state)
        if (trigger_script(1, "benchmark"))
            step_statements();
    if (script_globals[0] != expected_sum())
        state.SkipWithError("wrong result");
}

// Lua times the loop itself, so that starting it does not count.
void run_lua(benchmark::State& state) {
    const std::string program =
        concat("local start, s = os.clock(), 0 ", "for i = 1, ", rounds,
               " do s = (s * 3 + i) & 65535 end local ms = (os.clock() - start) * 1000 ",
               "io.open('lua.txt', 'w'):write(s, ' ', ms):close()");
    bool ran = false;
    for ([[maybe_unused]] const auto iteration : state)
        ran = platform::run_program("/usr/bin/lua5.4", {"-e", program});
    // Both values stay as they are if the file cannot be opened. The result of run_program is
    // checked too, since an earlier repetition may have left a good file behind.
    int sum = -1;
    double milliseconds = 0;
    std::ifstream("lua.txt") >> sum >> milliseconds;
    if (!ran || sum != expected_sum())
        state.SkipWithError("lua5.4 did not give the result");
    // Takes the place of the processor time measured here, which would not include Lua's, as that
    // runs in another process.
    state.counters[amount_counter] = milliseconds;
}

const bool added = add_comparison({
    .name = "scripts",
    .description = "ms for 5,000,000 rounds of arithmetic, against Lua 5.4",
    .ours = run_script,
    .yardstick = run_lua,
    .bar = 6,
    .iterations = 1,
});

} // namespace
