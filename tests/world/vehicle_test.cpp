// Boarding, riding and leaving vehicles.

#include "gamedata/script_state.h"
#include "menus/menu_stack.h"
#include "rules/party.h"
#include "rules/tags.h"
#include "support/files.h"
#include "support/player.h"
#include "world/vehicle.h"

#include <gmock/gmock.h>

using namespace builder;
using namespace builder::script;
using namespace vehicle_word;

namespace {

// The vehicle stands to the right of the leader, who starts in the top-left corner.
Game game_with(const VehicleState& vehicle, const std::vector<std::string>& rows) {
    Game game;
    game.maps[0] = make_map(rows);
    game.start_at(0, 0, 0);
    game.vehicles[0] = vehicle;
    // An NPC names its vehicle by record number plus one, so 1 here means vehicles[0]; the last
    // test shows the same offset when 50 is reported as 49.
    game.maps[0].add_npc({.vehicle = 1}, 1, 0);
    return game;
}

// Presses the use key and waits for what it starts to end.
void use(Player& player) {
    player.tap(key::enter);
    // The wait gives up after 40 frames. A failed ASSERT leaves just this helper, not the test
    // that called it, so later expectations still run.
    ASSERT_TRUE(player.until([] { return vehicle_state[phase_bits] == 0; }, 40));
    player.frames();
}

// The vehicle's NPC blocks the step, so the walk just turns the leader towards it. Mounting then
// moves the leader from tile 0 onto the vehicle's tile 1.
void board(Player& player) {
    player.walk(key::right);
    use(player);
    ASSERT_TRUE(::riding());
}

// Both rules use not_a, which splits the map in two: the boat is stopped by each tile that is not
// 'a', and those same tiles are where its riders may get off.
VehicleState boat() {
    return make_vehicle(
        {{option_bits, bits_of(VehicleOption::steps_off, VehicleOption::lands_ahead)},
         {blocked_by, pass_rule::not_a},
         {lands_on, pass_rule::not_a},
         {speed, 3},
         {riding_tag, 9},
         {cancel_action, vehicle_key_action::main_menu}});
}

TEST(Vehicles, ABoatKeepsToTheWaterAndLandsOnTheShoreAhead) {
    Game game = game_with(boat(), {".aaa.."});
    // The sign of a mount or dismount action picks its kind: a negated script id runs that script,
    // while a positive number shows that text box.
    game.vehicles[0][mount_action] = -game.add_script({inc(global(0))});
    game.vehicles[0][dismount_action] = game.boxes.add(make_box("Ashore"));
    Player player(game);
    add_hero(1, 1);
    board(player);
    EXPECT_EQ(leader_tile(), (Point{1, 0}));
    // The record's speed of 3 is not used as it stands: it gives 10 pixels a frame, or two frames
    // for a 20-pixel tile, against 4 pixels a frame on foot.
    EXPECT_EQ(walker_speed[leader], 10);
    EXPECT_TRUE(tag_is_set(9));

    use(player); // only water ahead
    player.walk(key::up);
    use(player); // nor is the map's rim a shore
    // While riding, this key runs the boat's cancel action, which opens the main menu. The second
    // press closes it again so that the next walk is not swallowed by the menu.
    player.tap(key::escape);
    EXPECT_EQ(top_menu(), 0);
    player.tap(key::escape);
    // Three steps are asked for but two are made: from tile 1 the boat reaches tile 3, and tile 4
    // is '.', which blocks it.
    player.walk(key::right, 3);
    EXPECT_EQ(leader_tile(), (Point{3, 0}));

    use(player);
    EXPECT_FALSE(::riding());
    EXPECT_FALSE(tag_is_set(9));
    EXPECT_EQ(leader_tile(), (Point{4, 0}));
    // The boat stays behind on the water where it was left, at tile 3 times 20 pixels, while the
    // party walks on to tile 4.
    EXPECT_EQ(npc_instances[0].x, 60);
    EXPECT_EQ(walker_speed[leader], 4);
    EXPECT_TRUE(player.shows("Ashore"));
    EXPECT_EQ(script_globals[0], 2); // walking off ends with the mount action too
}

TEST(Vehicles, ThePartyWalksOffOverAWrappingEdgeTheShortWay) {
    // The shore is tile 0 and water fills tiles 1 to 59. Boarding at 1 and sailing 58 steps ends
    // at 59, so the tile ahead is 0, across the edge. Walking back over 59 tiles instead would
    // outlast the 40 frames that use() allows.
    Game game = game_with(boat(), {"." + std::string(59, 'a')});
    game.maps[0].general[gmap_word::edge_mode] = edge_mode::wrap;
    Player player(game);
    add_hero(1, 1);
    board(player);
    player.walk(key::right, 58);
    use(player);
    EXPECT_FALSE(::riding());
    EXPECT_EQ(leader_position(), (Point{0, 0}));
}

TEST(Vehicles, AFlyerCrossesWallsAndRisesAgainWhereItCannotLand) {
    Game game = game_with(make_vehicle({{option_bits, bits_of(VehicleOption::ignores_obstacles)},
                                        {lands_on, pass_rule::b},
                                        {height, 12}}),
                          {"..#.b"});
    // This door lies on the flight path at tile 3. The vehicle lacks uses_doors, so passing over
    // it must leave the party on map 0.
    game.link_doors(0, 3, 0, 1, 0, 0);
    Player player(game);
    board(player);
    EXPECT_EQ(trail_z[leader], 12);
    player.walk(key::right, 2);
    EXPECT_EQ(current_map, 0);
    // The party is drawn 12 pixels up, but its shadow stays on the ground: x 70 is the middle of
    // tile 3 and y 15 is in the lower part of that tile.
    EXPECT_EQ(player.pixel(70 - camera_x, 15 - camera_y), ui_colors[ui::shadow]);

    // Tile 3 is '.', not 'b', so the landing is refused and the height must be back at 12 once the
    // phase bits clear.
    use(player);
    EXPECT_EQ(trail_z[leader], 12);
    player.tap({key::f2, key::f3});
    player.settle();
    EXPECT_TRUE(::riding());
    EXPECT_EQ(trail_z[leader], 12);

    // Tile 4 is 'b'. Without lands_ahead the tile under the vehicle decides, so the party can land
    // here.
    player.walk(key::right);
    use(player);
    EXPECT_FALSE(::riding());
    EXPECT_EQ(trail_z[leader], 0);
}

TEST(Vehicles, ADoorToAnotherMapEndsTheRide) {
    Game game =
        game_with(make_vehicle({{option_bits, bits_of(VehicleOption::uses_doors)}}), {"....."});
    game.vehicles[0][dismount_action] = -game.add_script({inc(global(0))});
    // The first door leads from tile 2 to tile 3 of the same map, so one step right from tile 1
    // ends on tile 3 with the ride going on. The second, at tile 4, leads to map 1.
    game.link_doors(0, 2, 0, 0, 3, 0);
    game.link_doors(0, 4, 0, 1, 0, 0);
    Player player(game);
    board(player);
    player.walk(key::right);
    EXPECT_EQ(leader_tile(), (Point{3, 0}));
    EXPECT_TRUE(::riding());
    player.walk(key::right);
    EXPECT_FALSE(::riding());
    EXPECT_EQ(script_globals[0], 1);
}

// A vehicle's own formation set stands for the ground's wherever it goes; a negative one keeps
// random battles away.
TEST(Vehicles, DecideWhichRandomBattlesMeetTheirRiders) {
    // An own_set of 0 leaves the ground's set 1 with formation 4, 2 replaces it with set 2 and
    // formation 5, and -1 starts nothing, so both globals stay 0.
    const struct { int own_set, formation, set; } cases[] = {{0, 4, 1}, {2, 5, 2}, {-1, 0, 0}};
    for (const auto& ride : cases) {
        Game game = game_with(make_vehicle({{formation_set, ride.own_set}}), {"..111"});
        game.formation_sets[1] = make_formation_set(200, {4});
        game.formation_sets[2] = make_formation_set(200, {5});
        game.maps[0].general[gmap_word::instead_of_battle_script] =
            game.add_script({set(global(0), local(0)), set(global(1), local(1))}, 2);
        // The globals are shared by all passes of the loop. The -1 case expects zeros, which
        // values left by the case before would spoil.
        script_globals[0] = script_globals[1] = 0;
        Player player(game);
        board(player);
        player.walk(key::right, 2);
        player.frames();
        EXPECT_EQ(std::pair(script_globals[0], script_globals[1]),
                  std::pair(ride.formation, ride.set))
            << ride.own_set;
        player.close_window();
    }
}

TEST(Vehicles, AForcedDismountShowsItsBoxFirstAndGroundsTheParty) {
    Game game = game_with(make_vehicle({{riding_tag, 9}, {height, 12}}), {"..."});
    const int aloft = game.boxes.add(make_box("Aloft"));
    // The box gives way to "Aloft" while tag 9 is set. Seeing "Aloft" therefore proves that the
    // box is chosen before the dismount clears the riding tag.
    game.vehicles[0][dismount_action] =
        game.boxes.add(make_box("Ashore", {.if_instead = 9, .instead = aloft}));
    Player player(game);
    board(player);
    // Entry 5 is the first follower's place in the trail. Moving it away from the leader's x of 20
    // shows that the dismount gathers the trail, and the odd direction shows that facings are left
    // alone.
    trail_x[5] = 0;
    trail_dir[5] = direction::up;
    force_dismount();
    player.frames();
    EXPECT_TRUE(player.shows("Aloft"));
    EXPECT_FALSE(tag_is_set(9));
    EXPECT_EQ(trail_z[leader], 0);
    EXPECT_EQ(trail_x[5], 20);
    EXPECT_EQ(trail_dir[5], direction::up);
}

TEST(Vehicles, AreNotBoardedFromTheWrongTileOrWithoutARecord) {
    Game game = game_with(make_vehicle({{mounts_from, pass_rule::b}}), {"..", ".."});
    game.maps[0].add_npc({.vehicle = 50}, 0, 1);
    Player player(game);
    for (const int arrow : {key::right, key::down}) {
        player.walk(arrow);
        player.tap(key::enter);
        EXPECT_FALSE(::riding());
    }
    // The vehicle on the right is refused without a log line because the leader stands on '.', not
    // 'b'. The one below asks for record 49, which does not exist, and that alone is logged.
    EXPECT_THAT(log_lines(), testing::ElementsAre("invalid vehicle 49"));
}

} // namespace
