// Every script command by its id, with its arguments and, where the name does not tell, its result
// after an arrow. Ids that are not listed do nothing.
//
// A slot is a party slot and a hero a hero's id. An NPC is a reference: -1 - instance, or a
// definition for its first instance. Positions are in tiles unless the name speaks of pixels.
#pragma once

#include "script/wait_ids.h"

enum class Command {
    // Waits
    noop = 0,                      // reports a script error
    wait = wait_id::ticks,         // ticks
    wait_for_all = wait_id::all,   // until walkers, scripted NPCs and the camera rest
    wait_for_hero = wait_id::hero, // walker
    wait_for_npc = wait_id::npc,   // NPC
    wait_for_key = wait_id::key,   // control, or any other number for any key -> scancode
    wait_for_camera = wait_id::camera,
    wait_for_textbox = wait_id::textbox,
    wait_scancode = wait_id::scancode, // scancode

    // Requests to the frame loop
    request_textbox = 11, // text box
    go_through_door = 15, // door; waits
    start_battle = 16,    // formation; waits -> 1 when won
    activate_npc = 35,    // NPC; waits
    teleport = 61,        // map, x, y; waits
    end_game = 73,        // waits for ever

    // Switching parts of the game off and on
    suspend_npc_movement = 5,
    resume_npc_movement = 7,
    suspend_player = 6,
    resume_player = 8,
    suspend_npc_obstruction = 47,
    resume_npc_obstruction = 48,
    suspend_hero_walls = 49,
    resume_hero_walls = 51,
    suspend_npc_walls = 50,
    resume_npc_walls = 95,
    suspend_caterpillar = 57,
    resume_caterpillar = 58,
    suspend_caterpillar_alias = 118,
    resume_caterpillar_alias = 119,
    suspend_random_battles = 62,
    resume_random_battles = 63,
    suspend_random_battles_alias = 168,
    resume_random_battles_alias = 169,
    suspend_textbox_keys = 84,
    resume_textbox_keys = 85,
    suspend_overhead_layer = 27,
    resume_overhead_layer = 65,
    suspend_map_music = 256,
    resume_map_music = 257,

    // Tags, items and money
    test_tag = 12,      // tag condition
    set_tag = 13,       // tag, on
    get_item = 17,      // item, count
    delete_item = 18,   // item, count
    item_count = 82,    // item
    add_gold = 20,      // amount
    subtract_gold = 21, // amount
    spend_gold = 22,    // amount -> -1 when there was enough
    gold_held = 249,
    set_gold = 250, // amount

    // Equipment
    take_off_equipment = 23, // slot, equipment slot 1..5
    force_equip = 24,        // slot, equipment slot 1..5, item
    default_weapon = 55,     // slot
    set_default_weapon = 56, // slot, item
    equip_where = 60,        // slot, item -> its equipment slot, 0 when the hero cannot wear it
    equipped_item = 91,      // slot, equipment slot 1..5

    // Who is in the party
    leading_hero = 19,
    rank_of_hero = 31,  // hero
    slot_of_hero = 90,  // hero
    hero_in_slot = 133, // slot
    hero_at_rank = 134, // rank
    free_active_slots = 70,
    recruit_hero = 66,         // hero
    dismiss_hero = 67,         // hero
    move_hero_to_reserve = 68, // hero
    move_hero_to_active = 69,  // hero
    swap_slots = 89,           // slot, slot
    lock_hero = 71,            // hero
    unlock_hero = 72,          // hero

    // Stats, looks and experience
    hero_stat = 64,                // slot, stat, row
    set_hero_stat = 83,            // slot, stat, value, row
    hero_picture = 112,            // slot, row
    set_hero_picture = 110,        // slot, picture, row
    hero_palette = 113,            // slot, row
    set_hero_palette = 111,        // slot, palette, row
    set_level = 183,               // slot, level
    award_experience = 184,        // slot or -1 to share it out, experience
    levels_gained = 185,           // slot
    experience_earned = 269,       // slot
    experience_for_level = 270,    // level
    experience_still_needed = 271, // slot
    set_total_experience = 272,    // slot, experience, flag for set_hero_level

    // Spells
    try_to_learn_spell = 127,  // slot, attack, learn method
    remove_spell = 128,        // slot, spell
    spell_at = 129,            // slot, list, position
    set_spell_at = 130,        // slot, list, position, spell
    has_spell = 131,           // slot, spell
    can_learn_spell = 132,     // slot, spell, learn method
    newly_learned_spell = 186, // slot, n or -1 for how many
    get_level_mp = 287,        // slot, MP level
    set_level_mp = 288,        // slot, MP level, value
    outside_battle_cure = 304, // attack, target slot, caster slot or -1

    // Walkers
    move_walker = 10,            // walker, direction, tiles
    place_walker = 87,           // walker, x, y
    place_walker_at_pixel = 135, // walker, x, y
    walker_tile_x = 43,          // walker
    walker_tile_y = 44,          // walker
    walker_pixel_x = 138,        // walker
    walker_pixel_y = 139,        // walker
    walker_direction = 102,      // walker
    turn_walker = 53,            // walker, direction
    walker_pose = 191,           // walker
    set_walker_pose = 25,        // walker, frame 0 or 1
    set_walker_speed = 81,       // walker, pixels a frame
    set_walker_height = 96,      // walker, pixels
    walker_is_moving = 116,      // walker
    walker_meets_wall = 258,     // walker, direction
    leave_vehicle = 34,

    // NPCs
    move_npc = 52,            // NPC, direction, tiles
    place_npc = 88,           // NPC, x, y
    place_npc_at_pixel = 136, // NPC, x, y
    npc_tile_x = 45,          // NPC
    npc_tile_y = 46,          // NPC
    npc_pixel_x = 140,        // NPC
    npc_pixel_y = 141,        // NPC
    npc_direction = 101,      // NPC
    turn_npc = 54,            // NPC, direction
    npc_pose = 192,           // NPC
    set_npc_pose = 26,        // NPC, frame 0 or 1
    npc_is_still = 117,       // NPC
    npc_is_moving = 177,      // NPC
    npc_meets_wall = 259,     // NPC, direction
    find_npc = 120,           // definition, copy -> NPC
    find_npc_on_tile = 121,   // x, y, copy or -1 for how many -> NPC
    find_npc_on_pixel = 165,  // x, y, copy or -1 for how many -> NPC
    count_npcs = 123,         // definition
    npc_definition = 122,     // NPC
    set_npc_definition = 124, // NPC, definition
    spawn_npc = 125,          // definition, x, y, direction -> NPC
    remove_npc = 126,         // NPC
    npc_field = 182,          // NPC or definition, field
    set_npc_field = 78,       // NPC or definition, field, value
    npc_extra = 193,          // NPC, which
    set_npc_extra = 194,      // NPC, which, value

    // The camera
    follow_walker = 38, // walker
    follow_npc = 39,    // NPC
    pan_camera = 40,    // direction, tiles, speed
    glide_camera = 41,  // x, y, speed
    place_camera = 137, // x, y in pixels
    camera_left = 142,
    camera_top = 143,

    // The map
    map_number = 80,
    map_columns = 180,
    map_rows = 181,
    tile_at = 97,               // x, y, optionally the layer
    set_tile_at = 98,           // x, y, tile, optionally the layer
    passability_at = 99,        // x, y
    set_passability_at = 100,   // x, y, value
    change_tileset = 144,       // tileset, or a negative number for the map's own
    animation_offset = 254,     // pattern
    set_animation_offset = 253, // pattern, offset
    unanimated_tile = 255,      // tile
    store_map_state = 245,      // parts, state slot or -1 for the map's own
    restore_map_state = 246,    // parts, state slot or -1 for the map's own
    reload_map_parts = 247,     // parts
    discard_map_state = 248,    // parts

    // Game data and variables
    general_word = 147,           // word
    set_general_word = 148,       // word, value
    map_word = 178,               // word
    set_map_word = 179,           // word, value
    formation_music = 189,        // formation
    set_formation_backdrop = 190, // formation, backdrop
    enemy_word = 230,             // enemy, word
    set_enemy_word = 231,         // enemy, word, value
    global_value = 114,           // global
    set_global_value = 115,       // global, value

    // Scripts and timers
    run_by_id = 176,       // script or trigger, its arguments -> its value
    set_death_script = 74, // script
    reseed = 108,          // seed, or 0 for the timer
    set_timer = 260,       // timer, count, speed, trigger, string, flags
    stop_timer = 261,      // timer
    timer_count = 262,     // timer

    // Screens and the text box
    cover_with_backdrop = 32, // backdrop
    remove_backdrop = 33,
    advance_box = 86,
    open_shop = 37,            // shop
    choose_hero = 145,         // -> slot or -1
    rename_hero_by_slot = 146, // slot
    open_status_screen = 150,  // active slot
    open_spells_screen = 152,  // active slot
    open_equip_screen = 154,   // active slot
    open_minimap = 151,
    open_items_screen = 153,
    open_order_screen = 157,
    open_team_screen = 158,

    // Saved games; their slots count from 1
    open_save_screen = 155,  // -> save slot
    choose_save_slot = 170,  // whether to save there -> save slot
    choose_load_slot = 234,  // whether to load it -> save slot
    save_game = 166,         // save slot
    load_game = 174,         // save slot; waits for ever
    erase_saved_game = 175,  // save slot
    saved_game_exists = 171, // save slot
    latest_save_slot = 167,
    read_saved_globals = 172,  // save slot, first, last
    write_saved_globals = 173, // save slot, first, last

    // Menus; open menus and their items go by handle
    open_main_menu = 267,
    open_menu = 274,          // menu id, allow duplicates -> menu
    open_empty_menu = 279,    // -> menu
    close_menu = 280,         // menu
    bring_menu_forward = 282, // menu
    menu_exists = 302,        // menu
    read_menu_int = 275,      // menu, field
    write_menu_int = 276,     // menu, field, value
    topmost_menu = 281,
    lowest_menu = 289,
    previous_menu = 290,          // menu
    next_menu = 291,              // menu
    get_menu_id = 298,            // menu
    find_menu_id = 301,           // menu id -> menu
    add_menu_item = 283,          // menu -> item
    delete_menu_item = 284,       // item
    swap_menu_items = 299,        // item, item
    read_menu_item_int = 277,     // item, field
    write_menu_item_int = 278,    // item, field, value
    get_menu_item_caption = 285,  // item, string
    set_menu_item_caption = 286,  // item, string
    find_menu_item_caption = 300, // menu, string, visible only, item to start after or 0
    menu_item_by_slot = 292,      // menu, item slot, visible only
    menu_item_slot = 303,         // item
    previous_menu_item = 293,     // item, visible only
    next_menu_item = 294,         // item, visible only
    selected_menu_item = 295,     // menu
    select_menu_item = 296,       // item
    parent_menu = 297,            // item

    // Filling strings
    copy_literal = 251,          // string, literal
    append_literal = 252,        // string, literal
    copy_hero_name = 204,        // string, slot
    name_hero_from_string = 205, // string, slot
    get_item_name = 206,         // string, item
    copy_map_name = 207,         // string, map
    copy_attack_name = 208,      // string, attack
    copy_global_text = 209,      // string, text
    copy_song_name = 233,        // string, song
    copy_textbox_line = 240,     // string, text box, line, -1 to leave its codes

    // Editing strings; positions count from 1
    empty_string = 211,        // string
    append_character = 212,    // string, character
    append_decimal = 213,      // string, number
    assign_string = 214,       // string, source string
    append_string = 215,       // string, source string
    length_of_string = 216,    // string
    remove_character = 217,    // string, position
    set_character_at = 218,    // string, position, character
    character_at = 219,        // string, position
    strings_equal = 229,       // string, string -> -1 when equal
    find_in_string = 238,      // string, sought string, start
    cut_string = 239,          // string, start or -1 to trim, length
    expand_string_codes = 241, // string

    // Showing strings, and the debug line
    place_string = 220,       // string, x, y
    string_left = 224,        // string
    string_top = 225,         // string
    set_string_flag = 221,    // string, bit, on
    string_flag = 222,        // string, bit
    set_string_colours = 223, // string, colour, background
    log_string = 232,         // string
    debug_line_number = 77,   // number
    debug_line_string = 210,  // string
    clear_debug_line = 79,

    // Music and sound
    start_music = 28, // song
    stop_music = 29,
    song_playing = 203,
    music_volume = 187,
    change_music_volume = 188, // 0..255
    start_sound = 197,         // sound or alias, loop, restart
    pause_sound = 198,         // sound
    stop_sound = 199,          // sound
    sound_playing = 236,       // sound or alias
    set_sound_alias = 195,     // alias, sound
    clear_sound_alias = 196,   // alias
    sound_alias_count = 237,

    // The palette; components are 0..63 unless said otherwise
    fade_to_colour = 75, // red, green, blue
    fade_to_palette = 76,
    apply_palette = 107,
    reload_palette = 103,
    change_palette = 268,       // master palette
    tint_palette = 104,         // red, green and blue change, first, last
    grey_palette = 109,         // first, last
    colour_component = 105,     // entry, component
    set_colour_component = 106, // entry, component, value
    palette_entry = 263,        // entry -> packed colour
    set_palette_entry = 264,    // entry, packed colour
    pack_colour = 265,          // red, green, blue of 0..255
    unpack_colour = 266,        // packed colour, component -> 0..255

    // Time
    days_played = 92,
    hours_played = 93,
    minutes_played = 94,
    clock_hour = 200,
    clock_minute = 201,
    clock_second = 202,
    date_day = 226,
    date_month = 227,
    date_year = 228,
    millisecond_counter = 273,

    // Keys, joysticks and the mouse
    key_state = 30,             // scancode
    key_or_button_down = 235,   // scancode or joystick input, joystick
    joystick_button_down = 242, // button, joystick
    joystick_position = 243,    // axis, scale, joystick
    start_mouse = 159,          // -> 1 when there is one
    pointer_x = 160,
    pointer_y = 161,
    mouse_button_down = 162, // button
    place_pointer = 163,     // x, y
    confine_pointer = 164,   // left, right, top, bottom
};
