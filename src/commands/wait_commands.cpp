// Commands that wait, and those that leave a request for the frame loop. run_scripts ends the
// waits.
#include "commands/families.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/play_state.h"

namespace {

void wait_ticks(int ticks) {
    if (ticks > 0)
        begin_wait(ticks);
}

void wait_for_npc(Within<-npc_instance_count, npc_definition_count - 1> reference) {
    begin_wait(reference);
}

void wait_for_textbox() {
    if (!suspended(Suspend::textbox_keys))
        begin_wait();
}

void go_through_door(int door) {
    script_requests.door = door + 1;
    begin_wait();
}

// The outcome of the battle replaces the result when the wait ends.
int start_battle(int formation) {
    if (!in_range(formation, 0, gen[gen_word::last_formation]))
        return -1;
    script_requests.formation = formation + 1;
    begin_wait();
    return 0;
}

void request_npc_use(int reference) {
    const int instance = resolve_npc_ref(reference);
    if (instance == no_npc)
        return;
    script_requests.npc = instance + 1;
    begin_wait();
}

void teleport(int map, int x, int y) {
    if (!in_range(map, 0, gen[gen_word::last_map]))
        return;
    current_map = map;
    // The rest of the trail follows when the map is entered.
    for (int entry = 0; entry < walker_count; ++entry) {
        trail_x[entry] = x * tile_size;
        trail_y[entry] = y * tile_size;
    }
    script_requests.teleport = true;
    begin_wait();
}

void end_game() {
    quit_request = QuitRequest::quit;
    begin_wait();
}

} // namespace

const CommandFamily wait_commands{
    {Command::wait, wait_ticks},
    {Command::wait_for_all, [] { begin_wait(); }},
    {Command::wait_for_hero, [](Walker walker) { begin_wait(walker); }},
    {Command::wait_for_npc, wait_for_npc},
    {Command::wait_for_key, begin_wait},
    {Command::wait_for_camera, [] { begin_wait(); }},
    {Command::wait_for_textbox, wait_for_textbox},
    {Command::wait_scancode, begin_wait},

    {Command::request_textbox, [](int box) { script_requests.text_box = box; }},
    {Command::go_through_door, go_through_door},
    {Command::start_battle, start_battle},
    {Command::activate_npc, request_npc_use},
    {Command::teleport, teleport},
    {Command::end_game, end_game},
};
