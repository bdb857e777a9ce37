// Any bytes as a compiled script, run in the frame loop and then stepped through in the debugger.
#include "fuzz/harness.h"
#include "fuzz/playthrough.h"
#include "fuzz/rich_game.h"

namespace fuzz {
namespace {

using namespace builder::script;

// Each body sees two arguments, which run passes as 1 and 2, so the first one sets global 2 to 1 *
// 3 / (2 - 1) % 7 = 3. The sixth calls its own script again until global 2 reaches 200, which
// bounds the recursion. Order matters: seeds picks some bodies by index.
std::vector<Block> bodies() {
    const Node wait = command(Command::wait, 1);
    return {
        {set(global(2), local(0) * 3 / (local(1) - 1) % 7), dec(local(1), power(2, 5)), wait},
        {for_(local(0), 1, 3, 1, {if_(local(0) == 2, {continue_()}, {wait}), inc(global(2))})},
        {while_(global(2) < 3 || !local(0), {inc(global(2)), do_({wait, break_(2)})}), exit_()},
        {switch_(random_between(0, 3),
                 {1, do_({continue_()}), 2, 3, do_({wait}), do_({break_()})})},
        {return_(call(script_id::pause) && call(script_id::count, 4)), exit_returning(1)},
        {if_(global(2) < 200, {inc(global(2)), call(script_id::added, global(2), 1)}), wait},
        {command(Command::copy_literal, 1, "text"), command(Command::place_string, 1, 8, 8),
         command(Command::set_timer, 0, 1, 1, script_id::added, 1, 0), wait},
    };
}

std::vector<Bytes> seeds() {
    std::vector<Bytes> inputs;
    for (const Block& body : bodies())
        inputs.push_back(compile({.root = do_(body), .arguments = 2}));
    // Older header sizes, each with a body that has a loop in it: integer division turns 4 and 6
    // into body 1 and 8 into body 2.
    for (const int header_bytes : {4, 6, 8})
        inputs.push_back(compile({.root = do_(bodies().at(header_bytes / 4)),
                                  .version = 0,
                                  .header_bytes = header_bytes}));
    return inputs;
}

// The input is supplied as the script that start names, and it is started twice: once before the
// first F10, and once more before the second, after which the remaining keys go to the debugger.
void run(const Bytes& input) {
    const Step start = command_step(Command::run_by_id, {script_id::added, 1, 2});
    play({start,
          {Verb::tap, "f10"},
          start,
          {Verb::tap, "f10"},
          {Verb::tap, "s", {3}},
          {Verb::tap, "v"},
          {Verb::tap, "f"},
          {Verb::tap, "u"}},
         {.script = input});
}

} // namespace

const Target target{.seeds = seeds, .mutate = mutate_bytes, .run = run};

} // namespace fuzz
