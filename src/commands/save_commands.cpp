// Commands for saved games.
#include "commands/families.h"
#include "gamedata/palettes.h"
#include "gamedata/play_state.h"
#include "gamedata/saved_games.h"
#include "menus/screens.h"
#include "rules/walkabouts.h"

namespace {

// Scripts count save slots from 1.
using SaveNumber = Within<1, script_slot_count>;

// As the first global: all of them. As the last: only look at the first.
constexpr int unspecified = -1;

// The map's walkabouts are loaded again once the slot screen is gone.
int choose_save_slot(bool save_there) {
    const int choice = save_there ? save_in_chosen_slot() : save_slot_screen(SlotMode::save);
    load_npc_sprites();
    return choice + 1;
}

// The script waits until the loaded game has taken its place.
void request_load(int number) {
    script_requests.load_slot = number;
    begin_wait();
}

int choose_load_slot(bool obey) {
    const int choice = save_slot_screen(SlotMode::load);
    load_npc_sprites();
    if (obey && choice == slot_choice::exit) {
        quit_request = QuitRequest::exit_load_menu;
        begin_wait();
        fadescreenout(0, 0, 0);
    } else if (obey && choice != slot_choice::none) {
        request_load(choice + 1);
    }
    return choice + 1;
}

void load_game(SaveNumber number) {
    if (slot_used(number - 1))
        request_load(number);
}

// Leaves the live global as it is.
int saved_global(int slot, int global) {
    const int live = script_globals[global];
    readslotglobals(slot, global, global);
    return std::exchange(script_globals[global], live);
}

int read_saved_globals(SaveNumber number, Within<unspecified, last_low_global> first, int last) {
    if (first == unspecified)
        readslotglobals(number - 1, 0, last_low_global);
    else if (last == unspecified)
        return saved_global(number - 1, first);
    else if (in_range(last, first, last_low_global))
        readslotglobals(number - 1, first, last);
    return 0;
}

void write_saved_globals(SaveNumber number, int first, int last) {
    if (first >= 0 && in_range(last, first, last_low_global))
        writeslotglobals(number - 1, first, last);
}

} // namespace

const CommandFamily save_commands{
    {Command::open_save_screen, [] { return choose_save_slot(true); }},
    {Command::choose_save_slot, choose_save_slot},
    {Command::choose_load_slot, choose_load_slot},
    {Command::save_game, [](SaveNumber number) { writesaveslot(number - 1); }},
    {Command::load_game, load_game},
    {Command::erase_saved_game, [](SaveNumber number) { erase_save_slot(number - 1); }},
    {Command::saved_game_exists, [](SaveNumber number) { return slot_used(number - 1); }},
    {Command::latest_save_slot, [] { return last_save_slot; }},
    {Command::read_saved_globals, read_saved_globals},
    {Command::write_saved_globals, write_saved_globals},
};
