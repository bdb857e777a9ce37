/*
 * Runs the map screen frame by frame until the game is over or someone asks to quit. Each frame
 * reads the input, lets the menus use it, advances the game if the top menu allows, then draws,
 * shows the picture and waits. The steps speak to each other through shared state, such as
 * textbox_shown, needf, script_requests and game_over_flag, so their order decides whether a
 * change counts in this frame or the next.
 */
#include "app/frame_loop.h"

#include "app/debug_keys.h"
#include "app/game_loop.h"
#include "commands/run_scripts.h"
#include "engine/controls.h"
#include "engine/keys.h"
#include "engine/mouse.h"
#include "engine/music.h"
#include "engine/pacing.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/palettes.h"
#include "gamedata/play_state.h"
#include "gamedata/script_state.h"
#include "gamedata/vehicles.h"
#include "gamedata/walkers.h"
#include "menus/menu_stack.h"
#include "rules/play_time.h"
#include "rules/sounds.h"
#include "script/debugger.h"
#include "script/instances.h"
#include "script/timers.h"
#include "world/encounters.h"
#include "world/map_screen.h"
#include "world/movement.h"
#include "world/npc_activation.h"
#include "world/npc_movement.h"
#include "world/textbox.h"
#include "world/vehicle.h"
#include "world/walking.h"

#include <utility>

namespace {

void read_input() {
    keypoll();
    mouseread(mouse_state);
    tick_playtime();
    controlsread();
}

void run_menus() {
    refresh_menu_items();
    refit_changed_menus();
    // A chosen item may ask for a text box; 0 or less means there is none to open.
    if (const int box = top_menu_input(); box > 0)
        prepare_textbox(box);
}

bool any_key_down() {
    for (int which = control::up; which <= control::cancel; ++which)
        if (control_held(which))
            return true;
    for (int scancode = key::escape; scancode <= key::last; ++scancode)
        if (key_down(scancode))
            return true;
    return false;
}

void check_onkey_script() {
    const int script = gmap[gmap_word::on_key_script];
    // Fires for a held key, not just a new press. While a script is waiting for a key, that key is
    // meant for it and starts nothing else.
    if (script != 0 && any_key_down() && !script_waits_for_key())
        trigger_script(script, "on-key");
}

void let_debugger_stop() {
    if (script_debug_mode > debug_level::overlay)
        debugger_step_hook(StepReason::frame);
}

// A pending fade counts as no control, and so does a leader still on the way to the next tile. A
// step is therefore finished before another begins.
bool player_has_control() {
    return textbox_shown == 0 && needf == 0 && !suspended(Suspend::player) &&
           !is_moving(walker_mover(leader));
}

void open_main_menu() {
    open_menu(main_menu_id);
    play_accept_sound();
}

void open_main_menu_on_cancel() {
    // While riding, the menu is opened through run_vehicle instead.
    if (control_pressed(control::cancel) && player_has_control() && !riding() &&
        may_open_main_menu())
        open_main_menu();
}

void walk_or_use() {
    if (!player_has_control() || vehicle_state[vehicle_word::phase_bits] != 0 ||
        !top_menu_allows_walking())
        return;
    // The first way held in this order wins, so up beats left and nobody walks diagonally.
    constexpr std::array<std::pair<int, int>, direction::count> ways{{
        {control::up, direction::up},
        {control::down, direction::down},
        {control::left, direction::left},
        {control::right, direction::right},
    }};
    for (const auto& [which, facing] : ways) {
        if (control_held(which)) {
            trail_dir[leader] = facing;
            start_move(walker_xgo[leader], walker_ygo[leader], facing);
            // Leaving here means the use key does nothing while a direction is held.
            return;
        }
    }
    if (control_pressed(control::use) && !riding())
        use_npc_in_front();
}

void advance_textbox_on_use() {
    if (control_pressed(control::use) && textbox_shown == fully_shown &&
        !suspended(Suspend::textbox_keys))
        advance_textbox();
}

void run_vehicle() {
    if (!riding())
        return;
    const VehicleAction action = update_vehicle();
    if (action.main_menu)
        open_main_menu();
    run_vehicle_event(action.event, "vehicle");
}

// Runs after advance_textbox_on_use, so when both keys come in one frame, the answer given is the
// one the cursor was on before.
void move_choice_cursor() {
    if (textbox_shown != fully_shown)
        return;
    if (control_pressed(control::up))
        choice_cursor = 0;
    if (control_pressed(control::down))
        choice_cursor = 1;
}

void take_load_request() {
    // The request is cleared before loading, so it is carried out only once.
    if (const int slot = std::exchange(script_requests.load_slot, 0); slot > 0)
        load_saved_game(slot - 1);
}

void check_death() {
    if (!game_over_flag)
        return;
    textbox_shown = 0;
    // Without a death script the screen goes red and the flag stays set, which ends the frame
    // loop. The flag is dropped only when the script has really been started.
    if (gen[gen_word::death_script] < 1) {
        fadescreenout(255, 0, 0);
    } else if (trigger_script(gen[gen_word::death_script], "death")) {
        game_over_flag = false;
        // Counts down to 1 at the end of this frame, so the fade happens after the next frame has
        // been drawn and shown.
        needf = 2;
    }
}

// Scripts run before the player's keys and walkers move after both. Debug keys come before
// take_load_request, so a quick load happens in the same frame. Death is checked last, to catch a
// flag raised by any step before it.
void run_gameplay_steps() {
    check_onkey_script();
    let_debugger_stop();
    run_scripts();
    tick_script_timers(TimerMode::map);
    open_main_menu_on_cancel();
    walk_or_use();
    advance_textbox_on_use();
    run_vehicle();
    move_choice_cursor();
    update_walkers();
    update_npcs();
    check_debug_keys();
    take_load_request();
    check_random_battle();
    check_death();
}

void fade_in_when_due() {
    if (needf == 1) {
        songvolumefade(saved_music_volume);
        fadescreenin();
        keypoll(); // drops the keys pressed during the fade
    }
    if (needf > 0)
        --needf;
}

} // namespace

void run_frame_loop() {
    for (;;) {
        // The wait is set at the start and served at the end, so the time spent working is part of
        // the frame's length.
        setwait(frame_ms);
        read_input();
        run_menus();
        if (top_menu_allows_gameplay())
            run_gameplay_steps();
        draw_frame();
        // The flags are left as they are, so the caller can tell why the loop ended.
        if (game_over_flag || quit_request != QuitRequest::none)
            return;
        pageflip();
        fade_in_when_due();
        dowait();
    }
}
