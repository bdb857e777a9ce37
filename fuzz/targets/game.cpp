// A damaged game, old formats included, played with random keys. An input is a plan.
#include "fuzz/harness.h"
#include "fuzz/plan_mutation.h"
#include "fuzz/playthrough.h"
#include "fuzz/rich_game.h"

namespace fuzz {
namespace {

// What the upgrade adds when it is missing.
Plan as_old_game(int version) {
    Plan plan{general_step(gen_word::format_version, version)};
    for (const char* lump : {"binsize.bin", "fixbits.bin", "attack.bin", "songdata.bin",
                             "palettes.bin", "uicolors.bin", "menus.bin", "menuitem.bin"})
        plan.push_back({Verb::drop, lump});
    plan.insert(plan.end(), {{Verb::tap, "enter"}, {Verb::mash, "", {version, 30}}});
    return plan;
}

std::vector<Bytes> seeds() {
    std::vector<Bytes> inputs;
    for (const Plan& tour : tours())
        inputs.push_back(plan_text(tour));
    for (int version = 0; version <= current_format_version + 1; ++version)
        inputs.push_back(plan_text(as_old_game(version)));
    return inputs;
}

Step new_step(Dice& dice) {
    // The lumps that hold most of the numbers get most of the damage.
    constexpr std::array crowded{"game.gen", "game.gen", "game.map", "game.dt0",   "game.dt1",
                                 "game.dt6", "game.itm", "game.for", "attack.bin", "game.say",
                                 "game.n00", "game.l00", "game.veh", "game.stf",   "menus.bin"};
    if (dice.one_in(40))
        return general_step(gen_word::format_version, dice.below(current_format_version));
    if (dice.one_in(10))
        return general_step(dice.between(0, gen_word::more_option_bits),
                            signed_word(dice.telling_number()));
    const std::string name = dice.one_in(2) ? dice.pick(crowded) : dice.pick(rich_game()).first;
    return random_damage(dice, name, rich_game().at(name));
}

} // namespace

const Target target{
    .seeds = seeds,
    .mutate = [](Bytes& input, Dice& dice) { mutate_plan(input, dice, new_step); },
    .run = [](const Bytes& input) { play(read_plan(input)); },
};

} // namespace fuzz
