/*
 * Builds a fixed list of input plans, each a series of steps such as key taps, holds, waits and
 * seeded mashing. Separate helpers append plans for the map, for menu and shop screens and for
 * battles. tours() then puts the same script step in front of each plan, so the helpers state only
 * what differs.
 */
#include "fuzz/rich_game.h"

namespace fuzz {
namespace {

// The numbers share one argument list whose meaning depends on the verb: a count for tap, frames
// for hold and idle, a seed and then frames for mash.
Step tap(const std::string& key, int times = 1) {
    return {Verb::tap, key, {times}};
}

Step hold(const std::string& key, int frames) {
    return {Verb::hold, key, {frames}};
}

Step idle(int frames) {
    return {Verb::idle, "", {frames}};
}

Step mash(int seed, int frames) {
    return {Verb::mash, "", {seed, frames}};
}

// Row 2 adds two downs, three enters and 40 frames of mashing with seed 2; row 0 adds no "down"
// step at all.
Plan choose_row(Plan plan, int row) {
    if (row > 0)
        plan.push_back(tap("down", row));
    plan.insert(plan.end(), {tap("enter", 3), mash(row, 40)});
    return plan;
}

void add_map_tours(std::vector<Plan>& plans) {
    plans.insert(
        plans.end(),
        {{tap("down"), idle(6), tap("enter"), idle(8), tap("enter", 8)},
         {hold("right", 45), mash(1, 30)},
         {hold("right", 4), hold("down", 16), hold("right", 16)},
         {hold("right", 4), hold("up", 10), hold("left", 12), hold("up", 12), tap("f1"),
          mash(2, 20)},
         {tap("left"), tap("enter"), idle(8), hold("left", 12), tap("enter"), mash(3, 30)},
         {tap("up"), tap("enter"), idle(20), hold("right", 6), tap("enter"), idle(20), mash(4, 10)},
         {tap("f2"), hold("right", 6), tap("f3"), idle(6)},
         {tap("f4"), mash(5, 10), tap("f8"), mash(6, 20), tap("escape"), tap("f9"), mash(7, 10)},
         {tap("f10", 2), tap("s", 4), tap("v"), tap("f"), tap("n"), tap("f5"), tap("f12")},
         {general_step(gen_word::death_script, script_id::pause),
          command_step(Command::set_map_word, {gmap_word::harm_damage, 999}), hold("right", 16)},
         {general_step(gen_word::option_bits, 0), tap("enter"), mash(8, 30)}});
    for (int box = 1; box < rich::box_count; ++box)
        plans.push_back({command_step(Command::request_textbox, {box}), idle(10), tap("enter", 3),
                         mash(box, 20)});
}

void add_screen_tours(std::vector<Plan>& plans) {
    for (int row = 0; row < rich::main_menu_rows; ++row)
        plans.push_back(choose_row({idle(1), tap("escape")}, row));
    for (int row = 0; row < shop_service_count; ++row)
        plans.push_back(choose_row({command_step(Command::open_shop, {0}), idle(2)}, row));
}

void add_battle_tours(std::vector<Plan>& plans) {
    // Each formation gets a plan that only confirms and one that moves first and then mashes,
    // seeded by its number.
    for (int formation = 0; formation < rich::formation_count; ++formation) {
        const Step fight = command_step(Command::start_battle, {formation});
        plans.push_back({fight, tap("enter", 70)});
        plans.push_back({fight, idle(10), tap("down", 1 + formation), mash(formation, 150)});
    }
    plans.push_back({command_step(Command::start_battle), idle(5), tap("f4"), hold("escape", 60)});
}

} // namespace

std::vector<Plan> tours() {
    std::vector<Plan> plans;
    add_map_tours(plans);
    add_screen_tours(plans);
    add_battle_tours(plans);
    // Done last, so that the plans of all three helpers get the step.
    for (Plan& plan : plans)
        plan.insert(plan.begin(), command_step(Command::run_by_id, {script_id::party}));
    return plans;
}

} // namespace fuzz
