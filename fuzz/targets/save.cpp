// A damaged save slot: its preview, loading it, and playing on. An input is a plan.
#include "fuzz/harness.h"
#include "fuzz/plan_mutation.h"
#include "fuzz/playthrough.h"
#include "fuzz/rich_game.h"

#include <algorithm>

namespace fuzz {
namespace {

// The first slot, as the player writes it for a full party in the boat.
const Bytes& sound_save() {
    static const Bytes bytes = [] {
        play({command_step(Command::run_by_id, {script_id::party}),
              {Verb::tap, "left"},
              {Verb::tap, "enter"},
              {Verb::idle, "", {10}},
              command_step(Command::save_game, {1})});
        return file_bytes(save_file_name);
    }();
    require(!bytes.empty(), "a game can be saved");
    return bytes;
}

// A loaded game runs no new-game script, so only the tours by keys alone are of use.
std::vector<Bytes> seeds() {
    const Plan load{
        {Verb::tap, "enter"}, {Verb::idle, "", {4}}, {Verb::tap, "enter"}, {Verb::idle, "", {8}}};
    const auto is_command = [](const Step& step) { return step.verb == Verb::command; };
    std::vector<Bytes> inputs;
    for (Plan tour : tours()) {
        if (std::erase_if(tour, is_command) > 1)
            continue;
        tour.insert(tour.begin(), load.begin(), load.end());
        inputs.push_back(plan_text(tour));
    }
    return inputs;
}

Step new_step(Dice& dice) {
    if (dice.one_in(50))
        return {Verb::word, save_file_name, {0, dice.below(5)}}; // the slot's format version
    return random_damage(dice, save_file_name, sound_save());
}

} // namespace

const Target target{
    .prepare = [] { sound_save(); },
    .seeds = seeds,
    .mutate = [](Bytes& input, Dice& dice) { mutate_plan(input, dice, new_step); },
    .run = [](const Bytes& input) { play(read_plan(input), {.save_file = sound_save()}); },
};

} // namespace fuzz
