/*
 * Plays one game after another until there is no title or load menu to come back to, or the player
 * leaves from one of them. Each round sets up fresh state, asks for a slot, starts a new or a
 * loaded game, runs the frame loop and then wipes what that game left. Loading during play shares
 * the wiping and the loading, but starts no frame loop of its own.
 */
#include "app/game_loop.h"

#include "app/frame_loop.h"
#include "app/title.h"
#include "engine/font.h"
#include "engine/joystick.h"
#include "engine/keys.h"
#include "engine/music.h"
#include "engine/pages.h"
#include "gamedata/general.h"
#include "gamedata/map_states.h"
#include "gamedata/maps.h"
#include "gamedata/palettes.h"
#include "gamedata/play_state.h"
#include "gamedata/saved_games.h"
#include "gamedata/script_state.h"
#include "gamedata/walkers.h"
#include "gamedata/working_files.h"
#include "menus/menu_stack.h"
#include "menus/screens.h"
#include "rules/party.h"
#include "rules/sounds.h"
#include "rules/tags.h"
#include "script/debugger.h"
#include "script/instances.h"
#include "world/encounters.h"
#include "world/map_entry.h"
#include "world/map_screen.h"
#include "world/movement.h"
#include "world/textbox.h"
#include "world/walking.h"

#include <optional>

namespace {

void wipegamestate() {
    clear_saved_state();
    // A step under way would carry the next game's party off the tile grid.
    for (int walker = 0; walker < walker_count; ++walker)
        stop_walker(walker);
    trail_z.fill(0);
    textbox_shown = 0;
    textbox = {};
    debug_line.clear();
    previous_map = no_map;

    remove_all_menus();
    purgemapstates();
    end_all_scripts();
    framecacheclear();
    spritepalettecacheclear();
}

void set_up_game() {
    use_master_palette(gen[gen_word::master_palette]);
    textcolours(ui_colors[ui::heading], 0);
    for (ScriptString& string : script_strings)
        string.colour = ui_colors[ui::heading];

    newgamesetup();
    game_over_flag = false;
    quit_request = QuitRequest::none;
    reset_battle_countdown();
    current_map = gen[gen_word::start_map];
    song_to_resume = no_song;
    script_debug_mode = debug_level::off;
    script_requests = {};
    maketempbattlecopies();
}

// A save slot or a slot_choice; nothing when the title was cancelled.
std::optional<int> choose_slot() {
    const bool has_load_menu = !game_option(Option::no_load_menu);
    if (!game_option(Option::no_title_screen)) {
        if (!title_screen())
            return std::nullopt;
        // A key can end the title before it has faded in; the load menu then has to do that.
        const SlotMode mode = screen_faded_in ? SlotMode::load : SlotMode::load_at_start;
        // Without a load menu the answer is slot_choice::none, which play() takes as a new game.
        return has_load_menu ? save_slot_screen(mode) : slot_choice::none;
    }
    joystickconfigload();
    if (!has_load_menu)
        return slot_choice::none;
    start_title_music();
    // title_screen() would have loaded a picture into this page; as it was skipped, the page is
    // blanked for the load menu.
    pageclear(backdrop_page);
    return save_slot_screen(SlotMode::load_at_start);
}

void fade_to_silence_and_black() {
    songvolumefade(0);
    stop_current_song();
    fadescreenout(0, 0, 0);
}

void begin_new_game() {
    pageclear(draw_page);
    pageclear(show_page);
    add_hero(1, 0);
    if (gen[gen_word::new_game_script] > 0)
        trigger_script(gen[gen_word::new_game_script], "newgame");
    enter_map();
}

void begin_loaded_game(int slot) {
    readsaveslot(slot);
    // The script is told which slot was loaded: slot 3 is passed as 3, but the quick save slot as
    // -1.
    if (gen[gen_word::load_game_script] > 0)
        trigger_script(gen[gen_word::load_game_script], "loadgame",
                       {slot == quick_save_slot ? -1 : slot});
    enter_map({.keep_vehicle = true, .keep_caterpillar = true});
}

void play(int chosen_slot) {
    if (chosen_slot == slot_choice::none)
        begin_new_game();
    else
        begin_loaded_game(chosen_slot);
    build_tag_caches();
    update_hero_tags();
    needf = 1;
    step_check_pending = true;
    update_walkers();
    keypoll();
    run_frame_loop();
}

bool has_screen_to_return_to() {
    if (!game_option(Option::no_title_screen))
        return true;
    // With no title screen, the load menu is the one place left to return to, and it is worth
    // showing just when some slot is in use. Otherwise the loop ends after this game.
    return !game_option(Option::no_load_menu) && quit_request != QuitRequest::exit_load_menu &&
           count_used_save_slots() > 0;
}

} // namespace

void run_game_loop() {
    do {
        set_up_game();
        const std::optional<int> chosen_slot = choose_slot();
        // A cancelled title returns before the fade, which is left to whoever ends the game or the
        // program.
        if (!chosen_slot)
            return;
        // Comes before the test for an exit, so that leaving from the load menu also ends in
        // silence and darkness.
        fade_to_silence_and_black();
        if (*chosen_slot == slot_choice::exit)
            return;
        play(*chosen_slot);
        wipegamestate();
    } while (has_screen_to_return_to());
}

void load_saved_game(int slot) {
    // This test must come before the wiping, or choosing an empty slot would destroy the game in
    // progress.
    if (!slot_loadable(slot))
        return;
    wipegamestate();
    newgamesetup();
    fade_to_silence_and_black();
    needf = 1;
    step_check_pending = true;
    begin_loaded_game(slot);
}
