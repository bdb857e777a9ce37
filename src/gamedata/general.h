// gen: the game's general data, from its ".gen" lump. Play changes some of it, and scripts can put
// any value into words 0..104.
#pragma once

#include "engine/numbers.h"

#include <array>

inline std::array<int, 361> gen{};

namespace gen_word {
constexpr int last_map = 0;
constexpr int title_backdrop = 1;
constexpr int title_music = 2;   // song + 1
constexpr int victory_music = 3; // song + 1
// Words 5, 6, 93, 94, 98, 99 and 199..359 keep the editor's passcode. Play never reads them, so
// they are named where the upgrade converts them, in passcode.cpp.
constexpr int last_hero_picture = 26;
constexpr int last_small_enemy_picture = 27;
constexpr int last_medium_enemy_picture = 28;
constexpr int last_large_enemy_picture = 29;
constexpr int last_walkabout_picture = 30;
constexpr int last_weapon_picture = 31;
constexpr int last_effect_picture = 32;
constexpr int last_tileset = 33;
constexpr int last_attack = 34;
constexpr int last_hero = 35;
constexpr int last_enemy = 36;
constexpr int last_formation = 37;
constexpr int last_text_box = 39;
constexpr int new_game_script = 41;
constexpr int death_script = 42;
constexpr int suspend_bits = 44;
constexpr int camera_mode = 45;
constexpr int camera_arguments = 46; // four words, named by mode below
constexpr int camera_subject = 46;   // following: a trail entry or an NPC instance
constexpr int pan_direction = 46;
constexpr int pan_steps = 47;
constexpr int pan_speed = 48;
constexpr int glide_x = 46;
constexpr int glide_y = 47;
constexpr int glide_x_speed = 48;
constexpr int glide_y_speed = 49;
constexpr int script_backdrop = 50; // backdrop + 1
constexpr int play_days = 51;
constexpr int play_hours = 52;
constexpr int play_minutes = 53;
constexpr int play_seconds = 54;
constexpr int last_vehicle = 55;
constexpr int load_game_script = 57;
constexpr int textbox_backdrop = 58; // backdrop + 1
constexpr int default_enemy_fade = 59;
constexpr int joystick_calibrated = 60;
constexpr int poison_mark = 61; // character codes
constexpr int stun_mark = 62;
constexpr int damage_cap = 63; // 0 or less: none
constexpr int mute_mark = 64;
constexpr int stat_caps = 65; // one for each of the twelve stats; 0 or less: none
constexpr int last_sound = 77;
constexpr int master_palette = 78;
constexpr int last_master_palette = 79;
constexpr int last_menu = 80;
constexpr int last_menu_item = 81;
constexpr int last_item = 82;
constexpr int format_version = 95;
constexpr int starting_gold = 96;
constexpr int last_shop = 97;
constexpr int backdrop_count = 100;
constexpr int option_bits = 101;
constexpr int start_x = 102; // in tiles
constexpr int start_y = 103;
constexpr int start_map = 104;
constexpr int last_scriptable = 104;     // scripts, saves and the debug editor reach no further
constexpr int default_death_sound = 171; // this and the four menu sounds: sound + 1
constexpr int last_song = 172;
constexpr int accept_sound = 173;
constexpr int cancel_sound = 174;
constexpr int cursor_sound = 175;
constexpr int textbox_line_sound = 176;
constexpr int more_option_bits = 177;
} // namespace gen_word

constexpr int current_format_version = 6;

namespace camera_mode {
constexpr int still = -1; // as is any value not listed
constexpr int follow_walker = 0;
constexpr int follow_npc = 1;
constexpr int pan = 2;
constexpr int glide = 3;
} // namespace camera_mode

// What scripts can switch off: the bits of gen_word::suspend_bits.
enum class Suspend {
    npc_movement,
    player,          // walking, the main-menu key, vehicle keys
    npc_obstruction, // also step-on activation
    hero_walls,
    npc_walls,
    caterpillar,
    random_battles,
    textbox_keys,
    overhead_layer,
    map_music,
};

inline bool suspended(Suspend what) {
    return has_bit(gen[gen_word::suspend_bits], static_cast<int>(what));
}

inline void set_suspended(Suspend what, bool on) {
    int& bits = gen[gen_word::suspend_bits];
    bits = with_bit(bits, static_cast<int>(what), on);
}

// The author's choices: bits 0..15 of gen_word::option_bits, then those of more_option_bits.
enum class Option {
    battle_waits_in_submenus,
    caterpillar_party, // clear: only the leader is on the map
    no_hp_refill_on_level_up,
    no_mp_refill_on_level_up,
    inns_leave_the_dead,
    order_opens_team,
    hide_ready_meters,
    hide_hp_bars,
    no_debug_keys,
    equipment_counts_in_level_ups,
    double_triggering, // a trigger may start the script that runs directly below
    no_title_screen,
    no_load_menu,
    battle_waits_in_all_menus,
    hide_chooser_marker,
    pushes_ignore_npcs = 16,
    no_running_away,
};

inline int& option_word(Option option) {
    return gen[option < Option::pushes_ignore_npcs ? gen_word::option_bits
                                                   : gen_word::more_option_bits];
}

inline bool game_option(Option option) {
    return has_bit(option_word(option), static_cast<int>(option) % 16);
}

inline void set_game_option(Option option, bool on) {
    int& bits = option_word(option);
    bits = with_bit(bits, static_cast<int>(option) % 16, on);
}

// When a game is opened; a missing lump shows the error box.
void load_general_data();
// When a game is loaded or wiped, to undo what play has changed.
void reload_general_data();
