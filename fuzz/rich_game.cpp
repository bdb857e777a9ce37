/*
 * Builds one game in memory, turns it into lumps the first time rich_game is called, and returns
 * the same constant data on each later call. make_rich_game passes a single Game through the add_
 * functions, which fill their own kinds of record in place. The records are tied together by plain
 * numbers: boxes name boxes, shops, scripts and heroes, and map characters name boxes, scripts and
 * vehicles. Some of these numbers count from zero and others from one, and tags are shared by
 * boxes, menus, characters and tile animation, so a number changed in one function has to be
 * followed through the others.
 */
#include "fuzz/rich_game.h"

namespace fuzz {
namespace {

using namespace builder;

void add_scripts(Game& game) {
    using namespace builder::script;
    game.scripts[script_id::count] = {do_({inc(global(1)), return_(local(0))}), 1, 0, "count"};
    game.scripts[script_id::pause] = {
        .root = do_({command(Command::wait, 1), call(script_id::count, 7)}), .version = 0};
    // Only the root is assigned, so the other fields, version among them, keep their defaults,
    // unlike in the two scripts above. With six heroes the first loop's bounds are 1 and 4, which
    // leaves out hero 5, the one that the shop and box 6 offer.
    game.scripts[script_id::party].root = do_(
        {for_(local(0), 1, rich::hero_count - 2, 1, {command(Command::recruit_hero, local(0))}),
         for_(local(0), 1, rich::item_count - 1, 1, {command(Command::get_item, local(0), 3)})});
    // The new-game entry holds a script id directly, while the load-game entry holds the number
    // that add_trigger returned, so both ways of naming a script occur. Script plan is only named
    // here; whoever uses the lumps has to supply it.
    const int trigger = game.add_trigger("count", script_id::count);
    put_words(game.general, {{gen_word::new_game_script, script_id::plan},
                             {gen_word::load_game_script, trigger}});
}

void add_boxes(Game& game) {
    game.boxes[1] = make_box("Hello, ${H0}.\n${C0} ${P1} ${V1} ${S0}", {.if_after = 2, .after = 2});
    // A positive tag number turns the tag on and a negative one turns it off. Yes sets tag 2,
    // which is the condition in if_after, so box 2 follows; No clears it and the talk ends.
    add_choice(game.boxes[1], "Yes", 2, "No", -2);
    game.boxes[2] = make_box("Take these.", {.if_tags = always,
                                             .tag1 = 3,
                                             .tag2 = -4,
                                             .if_money = always,
                                             .money = 50,
                                             .if_item = always,
                                             .item = 7});
    game.boxes[2].extras = {.position = 9, .shrink = 20, .backdrop = 2, .music = 2};
    game.boxes[2].flags = bits_of(textbox_flag::restores_music, textbox_flag::solid);
    game.boxes[3] = make_box("Fight!", {.if_battle = always, .formation = 0});
    game.boxes[4] = make_box("Welcome.", {.if_shop = always, .shop = 1});
    // The sign decides what the number means: 1 in box 4 is a shop counted from one, so shops[0],
    // while -5 is a bed at a price of 5.
    game.boxes[5] = make_box("A bed?", {.if_shop = always, .shop = -5});
    // Heroes count from one here, so hero_count, 6, means hero 5. Box 9 uses a negative number for
    // the opposite effect.
    game.boxes[6] =
        make_box("Take me along.",
                 {.if_heroes = always, .hero = rich::hero_count, .swap_hero = -2, .lock_hero = -1});
    game.boxes[7] = make_box("This way.", {.if_door = always, .door = 0});
    // The condition for instead always holds, so opening box 8 leads to box 9 and this text stays
    // off the screen.
    game.boxes[8] = make_box("Unseen", {.if_instead = always, .instead = 9});
    // A negative after names a script, not a box: -4 runs pause, where the 2 in box 1 leads to box
    // 2.
    game.boxes[9] = make_box("Farewell.", {.if_heroes = always,
                                           .hero = -2,
                                           .if_after = always,
                                           .after = -script_id::pause,
                                           .if_item = always,
                                           .item = -2});
}

void add_shop(Game& game) {
    // Subtracting one from the shifted bit sets each bit below it, so a count of 3 would give
    // binary 111: every service is on, however many there are. The price of 9000 is far above the
    // 500 gold that the game starts with.
    game.shops[0] = {
        .name = "Everything",
        .service_bits = (1 << shop_service_count) - 1,
        .stock = {stock_item("Blade", 1, 10,
                             {{stock_word::sell_rule, sell_rule::restocks},
                              {stock_word::initial_stock, 2},
                              {stock_word::sell_reward_item, 4}}),
                  stock_item("Swap", 6, 0,
                             {{stock_word::first_tradein_item, 3},
                              {stock_word::more_tradeins, 4},
                              {stock_word::bought_tag, 5}}),
                  stock_item("Dear", 2, 9000, {{stock_word::sell_rule, sell_rule::refused}}),
                  stock_hero("Guide", rich::hero_count - 1, 20)},
        .inn_price = 5};
}

void add_menus(Game& game) {
    std::vector<MenuItem> items;
    // The bound is included, so volume gets a row too. Four more rows follow, and
    // rich::main_menu_rows has to be kept in step with the total.
    for (int screen = 0; screen <= special_screen::volume; ++screen)
        items.push_back(make_menu_item("", MenuItemType::special_screen, screen));
    items.push_back(make_menu_item("More", MenuItemType::open_menu, 1));
    items.push_back(make_menu_item("Talk", MenuItemType::text_box, 1));
    items.push_back(make_menu_item("Run", MenuItemType::script, script_id::pause));
    items.push_back(make_menu_item("${H0}"));
    items.back().toggle_tag = 6;
    game.menus[0] = make_menu(items);

    // This row toggles tag 6 and now also requires tag 6 to be off, so choosing it in menu 1 makes
    // it disappear.
    items.back().condition1 = -6;
    items.back().hide_when_disabled = true;
    // Reverse iterators take the last six rows, last first: the hero's name, Run, Talk, More, then
    // the last two special screens. The list must hold at least six rows. Six are more than
    // max_rows shows at once, so the menu has to scroll.
    game.menus[1] = make_menu({items.rbegin(), items.rbegin() + 6});
    game.menus[1].max_rows = 3;
    game.menus[1].flags.allows_gameplay = true;
    game.menus[1].layout = {.x_offset = 40, .anchor_x = -1, .alignment = 1, .max_characters = 9};
}

void add_vehicles(Game& game) {
    using namespace vehicle_word;
    // The actions follow the sign rule of the boxes: the negative mount_action runs script count,
    // and the 2 in the next vehicle's dismount_action opens box 2.
    game.vehicles[0] =
        make_vehicle({{option_bits, bits_of(VehicleOption::steps_off, VehicleOption::lands_ahead,
                                            VehicleOption::uses_doors)},
                      {cancel_action, vehicle_key_action::main_menu},
                      {riding_tag, 7},
                      {mount_action, -script_id::count},
                      {blocked_by, pass_rule::b},
                      {lands_on, pass_rule::neither}});
    game.vehicles[1] = make_vehicle(
        {{speed, 10},
         {option_bits, bits_of(VehicleOption::ignores_obstacles, VehicleOption::shows_leader)},
         {formation_set, -1},
         {dismount_action, 2},
         {ignores_walls_on, pass_rule::always},
         {height, 12}});
}

// Around the start at (5, 5): a talker below, a boat to the left, an airship above, and to the
// right a door and then wild land.
Map home_map() {
    Map map =
        make_map({"################", "#..............#", "#.aaa....^^....#", "#.aab....^^....#",
                  "#.aa.....1111..#", "#.aa...!.1111..#", "#........1111..#", "#...~~.........#",
                  "#..............#", "################"},
                 {{'~', {.tiles = {160, 208, 3}}}});
    map.name = "Home";
    put_words(map.general, {{gmap_word::music, 1},
                            {gmap_word::minimap_allowed, 1},
                            {gmap_word::saving_allowed, 1},
                            {gmap_word::name_frames, 5},
                            {gmap_word::harm_damage, 30},
                            {gmap_word::harm_flash, 4},
                            {gmap_word::after_battle_script, script_id::count},
                            {gmap_word::npc_state, map_memory::kept},
                            {gmap_word::tile_state, map_memory::kept},
                            {gmap_word::layer_bits, bits_of(0, 1)}});
    map.add_npc({.text_box = 1, .item = 2, .one_time_tag = 1, .script = script_id::count}, 5, 6);
    // Vehicles count from one here, so 1 is vehicles[0] and 2 is vehicles[1].
    map.add_npc({.vehicle = 1}, 4, 5);
    map.add_npc({.vehicle = 2}, 5, 4);
    // One character for each way of moving, with the other fields cycling at different lengths to
    // mix their values. For n = 4 that gives speed 4, facing 1, push 5 and activation 1, at (10,
    // 8), present only while tag 3 is off; box 2 turns that tag on. Row 8 is open up to x = 14, so
    // n can reach 8 before a character would stand in the wall.
    for (int n = 0; n <= static_cast<int>(MoveType::walk_in_place); ++n)
        map.add_npc({.move_type = static_cast<MoveType>(n),
                     .speed = n % 2 == 0 ? 4 : 10,
                     .text_box = n == 0 ? 2 : 0,
                     .facing = static_cast<Facing>(n % 3),
                     .push = static_cast<Push>((n + 1) % 8),
                     .activation = static_cast<Activation>(n % 3),
                     .condition1 = n == 4 ? -3 : 0},
                    6 + n, n == 0 ? 6 : 8);
    return map;
}

void add_maps(Game& game) {
    game.maps[0] = home_map();
    Map& round = game.maps[1] = Map(17, 11);
    put_words(round.general, {{gmap_word::tileset, 1},
                              {gmap_word::music, 2},
                              {gmap_word::edge_mode, edge_mode::wrap},
                              {gmap_word::autorun_script, script_id::count},
                              {gmap_word::each_step_script, script_id::count},
                              {gmap_word::on_key_script, script_id::count},
                              {gmap_word::draw_order, draw_order::heroes_under_npcs}});
    // The map is 17 tiles wide and wraps, so x = 16 borders x = 0 and the chaser starts right
    // beside the door at (0, 0).
    round.add_npc({.move_type = MoveType::chase, .speed = 5, .push = Push::any}, 16, 0);
    game.link_doors(0, 6, 4, 1, 0, 0);
    game.link_doors(1, 0, 2, 0, 6, 5);
}

void add_looks_and_sounds(Game& game) {
    using namespace tile_anim_operation;
    // Nine slots of operations, the last two unused, come before their arguments in the same
    // order: right 1, wait 2, down 1, if_tag -3, left 1, up 1. The four moves cancel out, so the
    // animation ends where it began. Adding an operation means replacing a zero, or the arguments
    // shift.
    game.tilesets[0].programs[0] = {4, 0, right, wait, down, if_tag, left, up, end,
                                    0, 0, 1,     2,    1,    -3,     1,    1};
    // Naming the element is enough to create it with default contents; the second map uses this
    // tileset. The same goes for the backdrop and the sound below.
    game.tilesets[1];
    game.backdrops[1];
    game.master_palettes[1] = game.master_palettes[0];
    game.songs[0] = plain_song("Tune");
    // Music numbers count from one, so the second map's music 2 is this song in the old format.
    game.songs[1] = {"Old tune", ".bam", {'C', 'B', 'M', 'F', 0x10, 60, 0x8F, 0x20}};
    game.sounds[1];
    game.tag_names[2] = "Said yes";
    put_words(game.general, {{gen_word::title_music, 1},
                             {gen_word::victory_music, 2},
                             {gen_word::accept_sound, 1},
                             {gen_word::cursor_sound, 2}});
}

Game make_rich_game() {
    Game game;
    game.set_option(Option::no_load_menu, false);
    game.set_option(Option::caterpillar_party);
    game.general[gen_word::starting_gold] = 500;
    add_combatants(game);
    add_scripts(game);
    add_boxes(game);
    add_shop(game);
    add_menus(game);
    add_vehicles(game);
    add_maps(game);
    add_looks_and_sounds(game);
    return game;
}

} // namespace

const Lumps& rich_game() {
    static const Lumps lumps = make_rich_game().lumps();
    return lumps;
}

} // namespace fuzz
