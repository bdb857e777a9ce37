// Every script command with any arguments, amid walking, battles and screens. An input is a plan.
#include "fuzz/harness.h"
#include "fuzz/plan_mutation.h"
#include "fuzz/playthrough.h"
#include "fuzz/rich_game.h"

namespace fuzz {
namespace {

std::vector<Bytes> seeds() {
    std::vector<Bytes> inputs;
    for (const Plan& tour : tours())
        inputs.push_back(plan_text(tour));
    // So that there are handles to name, and a string on the screen.
    inputs.push_back(plan_text({command_step(Command::open_menu, {1}),
                                command_step(Command::place_string, {0, 8, 8}),
                                {Verb::mash, "", {0, 10}}}));
    return inputs;
}

} // namespace

const Target target{
    .seeds = seeds,
    .mutate = [](Bytes& input, Dice& dice) { mutate_plan(input, dice, random_command); },
    .run = [](const Bytes& input) { play(read_plan(input)); },
};

} // namespace fuzz
