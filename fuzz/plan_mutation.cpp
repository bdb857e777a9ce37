/*
 * Mutates plans as lists of steps, not as characters, so that each change yields lines that can be
 * read again. The caller's `new_step` supplies most of the steps added, and random keys make up
 * the others. random_command and random_damage produce such steps; their places are mostly
 * plausible and their values extreme, so that many get past the first checks.
 */
#include "fuzz/plan_mutation.h"

#include "engine/numbers.h"
#include "fuzz/playthrough.h"
#include "gamedata/enemies.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/npcs.h"
#include "gamedata/stats.h"
#include "menus/menu_fields.h"
#include "script/statements.h"

namespace fuzz {
namespace {

constexpr int max_steps = 80;
constexpr int last_command = static_cast<int>(Command::outside_battle_cure);

Step random_keys(Dice& dice) {
    const std::string key = random_key_name(dice);
    switch (dice.below(8)) {
    case 0:
        return {Verb::hold, key, {dice.below(40)}};
    case 1:
        return {dice.one_in(2) ? Verb::press : Verb::release, key};
    case 2:
        return {Verb::idle, "", {dice.below(30)}};
    case 3:
    case 4:
        return {Verb::mash, "", {dice.below(100'000), dice.below(100)}};
    default:
        return {Verb::tap, key, {dice.between(1, 3)}};
    }
}

// These put a number where the map, the battle or a screen will come across it later.
Step random_store(Dice& dice) {
    const int value = dice.telling_number();
    const int which = dice.below(4);
    switch (dice.below(8)) {
    case 0:
    case 1:
        return command_step(Command::set_general_word,
                            {dice.between(0, gen_word::last_scriptable), value});
    case 2:
        return command_step(Command::set_map_word,
                            {dice.between(0, gmap_word::last_scriptable), value});
    case 3:
        return command_step(Command::set_hero_stat,
                            {which, dice.below(battle_stat_count), value, dice.below(2)});
    case 4:
        return command_step(
            Command::set_enemy_word,
            {which, dice.below(enemy_word::attacks + 3 * enemy_attack_list_length), value});
    case 5:
        return command_step(Command::set_npc_field,
                            {dice.below(12), dice.below(npc_field::count), value});
    case 6:
        return command_step(
            Command::write_menu_int,
            {1 + which / 3, dice.between(menu_field::box_style, menu_field::border), value});
    default:
        return command_step(Command::write_menu_item_int,
                            {dice.between(1, 12),
                             dice.between(menu_item_field::type, menu_item_field::extra), value});
    }
}

// Most of a lump is the zeros of unused records; the words that matter lie near the others.
int telling_offset(Dice& dice, const Bytes& lump) {
    const int size = static_cast<int>(lump.size());
    int offset = dice.below(size);
    for (int tries = dice.one_in(4) ? 0 : 200; tries > 0 && size > 0 && lump[offset] == 0; --tries)
        offset = dice.below(size);
    return maxvalue(offset + (dice.one_in(2) ? dice.between(-12, 12) : 0), 0);
}

void change_number(Step& step, Dice& dice) {
    if (step.numbers.empty())
        return;
    const int count = static_cast<int>(step.numbers.size());
    // The last number is often the value and not the place, so it is favoured: with two numbers it
    // is chosen three times in four.
    int& number = step.numbers[dice.one_in(2) ? count - 1 : dice.below(count)];
    number = dice.one_in(4) ? number + dice.between(-2, 2) : dice.telling_number();
}

// Of ten draws one removes a step, two change a number, one adds keys and six add a `new_step`. A
// plan of `max_steps` or more can only shrink. An empty plan has nothing to remove or change, so
// every draw adds to it.
void change_once(Plan& plan, Dice& dice, Step (*new_step)(Dice& dice)) {
    const int size = static_cast<int>(plan.size());
    const int kind = size >= max_steps ? 0 : dice.below(10);
    if (kind == 0 && size > 0) {
        plan.erase(plan.begin() + dice.below(size));
    } else if (kind < 3 && size > 0) {
        change_number(plan[dice.below(size)], dice);
    } else {
        const Step step = kind == 3 ? random_keys(dice) : new_step(dice);
        plan.insert(plan.begin() + dice.below(size + 1), step);
    }
}

} // namespace

void mutate_plan(Bytes& text, Dice& dice, Step (*new_step)(Dice& dice)) {
    Plan plan = read_plan(text);
    // Playing a plan is slow, so each try had better risk a lot.
    for (int changes = 1 << dice.below(5); changes > 0; --changes)
        change_once(plan, dice, new_step);
    text = plan_text(plan);
}

Step random_command(Dice& dice) {
    if (dice.one_in(3))
        return random_store(dice);
    // One past the last id is included, so that a command which does not exist is tried too. The
    // same goes for the operators below.
    Step step{Verb::command, "", {dice.between(0, last_command + 1)}};
    if (dice.one_in(30))
        step = {Verb::math, "", {dice.between(0, static_cast<int>(Operator::logical_xor) + 1)}};
    const int count = dice.one_in(50) ? max_command_arguments : dice.between(1, 6);
    // The first argument mostly names a thing, and one that is refused ends the command there.
    for (int argument = 0; argument < count; ++argument)
        step.numbers.push_back(argument == 0 && dice.one_in(2) ? dice.below(3)
                                                               : dice.telling_number());
    return step;
}

Step random_damage(Dice& dice, const std::string& name, const Bytes& lump) {
    // Out of twenty draws one drops the lump, one cuts it, six add noise and twelve set a single
    // word.
    const int kind = dice.below(20);
    if (kind == 0)
        return {Verb::drop, name};
    if (kind == 1)
        return {Verb::cut, name, {telling_offset(dice, lump)}};
    // The number kept is a seed, so the noise is the same whenever the plan is played. The spacing
    // is a power of two from 1, every word, to 128.
    if (kind < 8)
        return {Verb::noise, name, {dice.below(100'000), 1 << dice.below(8)}};
    // Rounded down to an even offset and then moved to where the words line up: 13 becomes 12, and
    // 13 again in a lump with a BSAVE header.
    const int offset = telling_offset(dice, lump) / 2 * 2 + first_word_of(lump);
    return {Verb::word, name, {offset, signed_word(dice.telling_number())}};
}

} // namespace fuzz
