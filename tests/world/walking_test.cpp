// Walking, doors, the camera and what the map screen shows, in the real frame loop.

#include "commands/command_ids.h"
#include "gamedata/play_state.h"
#include "gamedata/script_state.h"
#include "platform/scripted/speaker.h"
#include "rules/party.h"
#include "rules/sounds.h"
#include "rules/tags.h"
#include "support/files.h"
#include "support/player.h"
#include "world/encounters.h"
#include "world/walking.h"

#include <gmock/gmock.h>

using namespace builder;
using namespace builder::script;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

Game game_on(const std::vector<std::string>& rows, int x, int y, const Legend& legend = {}) {
    Game game;
    game.maps[0] = make_map(rows, legend);
    game.start_at(0, x, y);
    return game;
}

// Each walker's pictures are blocks of sprite colour picture + 1.
constexpr int walker_colour(int facing) {
    // Each facing has two pictures, and this gives the colour of the first: down is 2, so picture
    // 4 and colour 5. After a walk, walker_frame has to be set to 0 before comparing with it.
    return 2 * facing + 1;
}

TEST(Walking, StopsAtWallsOnEitherSideOfAnEdgeAndAtTheMapsRim) {
    Player player(game_on({".e..w", ".#..."}, 0, 0,
                          {{'e', {.pass = bits_of(pass_bit::east_wall)}},
                           {'w', {.pass = bits_of(pass_bit::west_wall)}}}));
    player.walk(key::up);
    player.walk(key::left);
    EXPECT_EQ(leader_position(), (Point{0, 0}));
    // The first step reaches 'e' at tile 1. The second is stopped by that tile's own east wall,
    // although tile 2 is open.
    player.walk(key::right, 2);
    // The '#' below stops the step, but the leader still turns to face it.
    player.walk(key::down);
    EXPECT_EQ(leader_tile(), (Point{1, 0}));
    EXPECT_EQ(trail_dir[leader], direction::down);

    player.tap(key::f11);
    // Between the two presses of F11 walls do not hold, so the leader crosses the east wall to
    // tile 2. With walls back, two more steps get no further than tile 3, since 'w' has a wall on
    // its west side.
    player.walk(key::right);
    player.tap(key::f11);
    player.walk(key::right, 2);
    EXPECT_EQ(leader_tile(), (Point{3, 0}));
}

TEST(Walking, TakesFiveFramesAStepAndDrawsTheFollowersBehind) {
    Game game;
    game.set_option(Option::caterpillar_party);
    Player player(game);
    player.hold(key::right, 11);
    // The start is tile 5, x 100, and 11 frames of 4 pixels make 144, which is two whole steps and
    // one frame of a third. That third step is finished after the key is released, giving 160.
    EXPECT_EQ(trail_x[leader], 144);
    player.settle();
    // Followers read the trail five entries apart, which is one step of five frames, so each
    // stands 20 pixels behind the walker before.
    EXPECT_THAT((std::array{trail_x[0], trail_x[5], trail_x[10], trail_x[15]}),
                ElementsAre(160, 140, 120, 100));
}

TEST(Walking, WrapsRoundTheMap) {
    Game game = game_on({"...", "...", "..."}, 0, 0);
    game.maps[0].general[gmap_word::edge_mode] = edge_mode::wrap;
    Player player(game);
    player.walk(key::left);
    player.walk(key::up);
    // The map is three tiles wide and high, so going left and up from 0 arrives at tile 2, or 40
    // pixels, on both axes.
    EXPECT_EQ(leader_position(), (Point{40, 40}));
    player.walk(key::down);
    EXPECT_EQ(leader_position(), (Point{40, 0}));
}

TEST(Walking, HarmTilesHurtEachWalkerWithAHeroAndCanEndTheGame) {
    Game game = game_on({".!....."}, 0, 0);
    game.set_option(Option::caterpillar_party);
    game.maps[0].general[gmap_word::harm_damage] = 60;
    Player player(game);
    // The second hero sits in slot 3 with the slots between left empty, so the test also covers
    // finding the right hero for a walker.
    add_hero(1, 3);
    player.walk(key::right);
    EXPECT_EQ(hero_stats[0].current[stat_id::hp], 40);
    EXPECT_EQ(hero_stats[3].current[stat_id::hp], 100);
    // The leader has already left the harm tile when the follower gets there, so each is hurt
    // once, from 100 to 40, and at a different step.
    player.walk(key::right, 4);
    EXPECT_EQ(hero_stats[3].current[stat_id::hp], 40);

    // The way back takes the leader over tile 1 on the fourth step and the follower on the fifth.
    // Another 60 from 40 fells both, which ends the game.
    player.walk(key::left, 5);
    EXPECT_EQ(player.exit_code(), 0);
}

TEST(Walking, HarmAtTheMapsRimTakesAWholeStep) {
    Game game = game_on({"!."}, 0, 0);
    game.maps[0].general[gmap_word::harm_damage] = 60;
    Player player(game);
    // With walls suspended, the rim itself is what holds the leader back. The start tile does
    // harm, but a step that goes nowhere must not count as arriving on it again.
    set_suspended(Suspend::hero_walls, true);
    player.walk(key::left);
    EXPECT_EQ(leader_position(), (Point{0, 0}));
    EXPECT_EQ(hero_stats[0].current[stat_id::hp], 100);

    // This changes the map in play rather than the game's copy. On two tiles, two steps right go
    // from 0 to 1 and round to 0, so the harm tile is entered once and 100 becomes 40.
    gmap[gmap_word::edge_mode] = edge_mode::wrap;
    player.walk(key::right, 2);
    EXPECT_EQ(hero_stats[0].current[stat_id::hp], 40);
}

TEST(Walking, StartsTheEachStepScriptAlsoAtTheStart) {
    Game game;
    // The script packs its three arguments, x, y and facing, into one number: 552 is tile (5, 5)
    // facing down, and 453 after the step is tile (4, 5) facing left.
    game.maps[0].general[gmap_word::each_step_script] = game.add_script(
        {inc(global(0)), set(global(1), local(0) * 100 + local(1) * 10 + local(2))}, 3);
    Player player(game);
    EXPECT_EQ(script_globals[1], 552);
    player.walk(key::left);
    player.frames();
    EXPECT_EQ(script_globals[0], 2);
    EXPECT_EQ(script_globals[1], 453);
}

TEST(Doors, TakeTheFirstLinkWhoseTagsHold) {
    Game game;
    const int door = game.maps[0].add_door(6, 5);
    game.maps[1].name = "Cellar";
    game.maps[1].general[gmap_word::name_frames] = 9;
    // Music is stored as the song number plus one, so 1 here makes current_song 0 below.
    game.maps[1].general[gmap_word::music] = 1;
    game.maps[1].general[gmap_word::autorun_argument] = 7;
    game.maps[1].general[gmap_word::autorun_script] =
        game.add_script({set(global(0), local(0))}, 1);
    game.songs[0];
    // A link holds the door, the door it leads to, the target map and two tag conditions. A
    // negative tag must be off and 0 asks for nothing, so the second link needs tag 10 on and tag
    // 12 off.
    game.maps[0].links = {{door, 0, 77, 11, 0},
                          {door, game.maps[1].add_door(1, 1), 1, 10, -12},
                          {door, game.maps[1].add_door(2, 3), 1, 10, 0}};
    Player player(game);
    // No tag is set yet, so all three links fail and the door is just a tile to stand on.
    player.walk(key::right);
    EXPECT_EQ(current_map, 0);

    set_tag(11, true);
    // A door acts when it is stepped on, so the leader has to leave the tile and come back for the
    // changed tags to be tried.
    player.walk(key::left);
    player.walk(key::right);
    EXPECT_EQ(current_map, 0);
    EXPECT_THAT(log_lines(), ElementsAre(HasSubstr("map 77, which does not exist")));

    // Tag 11 off rules out the first link and tag 12 on rules out the second, which leaves the
    // third and its door at (2, 3).
    set_tag(10, true);
    set_tag(11, false);
    set_tag(12, true);
    player.walk(key::left);
    player.walk(key::right);
    EXPECT_EQ(current_map, 1);
    EXPECT_EQ(leader_tile(), (Point{2, 3}));
    // The whole trail is moved to the arrival door, down to the last walker's entry: tile 2 times
    // 20 pixels.
    EXPECT_EQ(trail_x[15], 40);
    EXPECT_EQ(current_song, 0);
    EXPECT_EQ(script_globals[0], 7);
    EXPECT_TRUE(player.shows("Cellar"));
    player.frames(9);
    EXPECT_FALSE(player.shows("Cellar"));
}

TEST(Doors, OnlyAMapThatAsksKeepsItsNpcsAndTiles) {
    for (const int memory : {0, map_memory::kept}) {
        Game game;
        game.maps[0].add_npc({}, 1, 1);
        game.maps[0].general[gmap_word::npc_state] = memory;
        game.maps[0].general[gmap_word::tile_state] = memory;
        // The two links form a round trip: one step right enters map 1 at (2, 2), and the next
        // steps on its door at (3, 2) and returns to (8, 8) on map 0.
        game.link_doors(0, 6, 5, 1, 2, 2);
        game.link_doors(1, 3, 2, 0, 8, 8);
        Player player(game);
        npc_instances[0].x = 200;
        mapbytewrite(4, 4, 9, 0, map_tiles);
        player.walk(key::right, 2);
        ASSERT_EQ(leader_tile(), (Point{8, 8}));
        // The NPC was placed at tile 1, x 20, and moved to 200. Seeing 20 again means that the map
        // was built anew from the game's data.
        EXPECT_EQ(npc_instances[0].x, memory != 0 ? 200 : 20);
        EXPECT_EQ(mapbyteread(4, 4, 0, map_tiles), memory != 0 ? 9 : 0);
        player.close_window();
    }
}

TEST(Camera, FollowsPansAndGlidesWithinTheMap) {
    Game game;
    game.maps[0] = Map(40, 30);
    game.start_at(0, 10, 1);
    Player player(game);
    // The camera centres the leader where it can: 200 + 10 - 160 is 50 across. Down the screen the
    // same sum would fall below 0, so it is held at the map's top edge.
    EXPECT_EQ((Point{camera_x, camera_y}), (Point{50, 0}));

    const auto order = [](int mode, std::array<int, 4> arguments) {
        gen[gen_word::camera_mode] = mode;
        std::copy(arguments.begin(), arguments.end(), gen.begin() + gen_word::camera_arguments);
    };
    const auto still = [] { return gen[gen_word::camera_mode] == camera_mode::still; };
    // The pan makes three moves of 7 pixels down, one a frame, which takes y from 0 to 21.
    order(camera_mode::pan, {direction::down, 3, 7});
    ASSERT_TRUE(player.until(still, 3));
    EXPECT_EQ(camera_y, 21);

    // The target x of 1000 is cut to 480, the 800-pixel map less the 320-pixel screen. At 100 a
    // frame, going from 50 to 480 takes five frames, while y goes from 21 to 30 in three and then
    // waits.
    order(camera_mode::glide, {1000, 30, 100, 4});
    ASSERT_TRUE(player.until(still, 5));
    EXPECT_EQ((Point{camera_x, camera_y}), (Point{480, 30}));

    // A target that does not exist leaves the camera where it is, and is logged once although
    // three frames pass.
    order(camera_mode::follow_npc, {300});
    player.frames(3);
    EXPECT_EQ(camera_x, 480);
    EXPECT_THAT(log_lines(), ElementsAre("invalid camera target 300"));
}

TEST(MapScreen, DrawsLayersWalkersAndOverheadTilesInOrder) {
    Game game;
    Map& map = game.maps[0];
    map.at(5, 5).tiles[1] = 7;
    map.at(6, 5).tiles[2] = 8;
    // This tile is on the bottom layer, yet its overhead bit has it drawn over the walkers, unlike
    // the layer 1 tile at x 5.
    map.at(7, 5) = {.tiles = {9}, .pass = bits_of(pass_bit::overhead)};
    map.general[gmap_word::layer_bits] = 0b11;
    Player player(game);
    const auto colour_at = [&](int x) {
        // The point tested is the middle of a tile in row 5: 5 * 20 + 10 gives y 110, and the
        // camera's offset turns map pixels into screen pixels.
        return player.pixel(x * 20 + 10 - camera_x, 110 - camera_y);
    };
    EXPECT_EQ(colour_at(5), walker_colour(direction::down));

    player.walk(key::right);
    EXPECT_EQ(colour_at(5), plain_tile_colour(7));
    EXPECT_EQ(colour_at(6), plain_tile_colour(8));
    player.walk(key::right);
    EXPECT_EQ(colour_at(7), plain_tile_colour(9));
    // With the overhead pass suspended the leader, who was hidden under tile 9 all along, becomes
    // visible.
    set_suspended(Suspend::overhead_layer, true);
    walker_frame[leader] = 0;
    player.frames();
    EXPECT_EQ(colour_at(7), walker_colour(direction::right));
}

TEST(RandomBattles, StepsRunTheCountdownDownByTheTilesRate) {
    Game game = game_on({".1.12"}, 0, 0);
    game.formation_sets[1] = make_formation_set(30, {4});
    game.formation_sets[2] = make_formation_set(200, {});
    game.maps[0].general[gmap_word::instead_of_battle_script] =
        game.add_script({set(global(0), local(0)), set(global(1), local(1))}, 2);
    Player player(game);
    battle_countdown = 50;
    // The first tile takes 30 off the countdown, from 50 to 20. The second has no formation set,
    // so the countdown stands still.
    player.walk(key::right, 2);
    EXPECT_EQ(battle_countdown, 20);

    // Another 30 takes the countdown below zero. The script gets formation 4 of set 1 in place of
    // a battle, and a new countdown of at least 40 has begun.
    player.walk(key::right);
    player.frames();
    EXPECT_THAT(std::span(script_globals).first(2), ElementsAre(4, 1));
    EXPECT_GE(battle_countdown, 40);
    player.walk(key::right);
    player.frames();
    // A set without formations still reaches the script that stands in for battles, with -1 as the
    // formation.
    EXPECT_THAT(std::span(script_globals).first(2), ElementsAre(-1, 2));
}

TEST(RandomBattles, AnEmptySetStartsNoneAndAWonOneReturnsToTheMap) {
    Game game = game_on({".21"}, 0, 0);
    game.formation_sets[1] = make_formation_set(200, {0});
    game.formation_sets[2] = make_formation_set(200, {});
    game.formations[0] = make_formation({}, {{formation_word::music, 2}});
    game.songs[1];
    game.maps[0].general[gmap_word::music] = map_music::keep;
    game.maps[0].general[gmap_word::after_battle_script] =
        game.add_script({inc(global(0)), set(global(1), local(0))}, 1);
    Player player(game);
    // The map keeps the music that is playing, so a song is started by hand to give the battle
    // something to interrupt and bring back.
    play_song_if_new(0);
    player.walk(key::right);
    // With no script in place of battles, an empty set must do nothing at all. Fifty frames give a
    // wrongly started battle time to end and run the after-battle script.
    player.frames(50);
    EXPECT_EQ(script_globals[0], 0);

    player.tap(key::right);
    ASSERT_TRUE(player.until([] { return script_globals[0] == 1; }));
    player.settle();
    // The script's argument tells how the battle went; a formation without foes is won, which
    // gives 1.
    EXPECT_EQ(script_globals[1], 1);
    EXPECT_EQ(current_song, 0);
    // The three songs are the one started by hand, the battle's own, and the first again on
    // return.
    EXPECT_EQ(platform::scripted::speaker.songs_played.size(), 3U);
    walker_frame[leader] = 0;
    player.frames();
    EXPECT_EQ(player.pixel(50 - camera_x, 10 - camera_y), walker_colour(direction::right));
}

// The map is entered again after a battle: its NPCs and its name stay as they were, but its tiles
// come back from the game unless the map keeps them.
TEST(RandomBattles, TheMapAfterABattleKeepsItsNpcsButNotItsChangedTiles) {
    for (const int memory : {0, map_memory::kept}) {
        Game game = game_on({".1", ".."}, 0, 0);
        game.formation_sets[1] = make_formation_set(200, {0});
        game.formations[0] = make_formation({});
        game.maps[0].name = "Meadow";
        game.maps[0].general[gmap_word::name_frames] = 5;
        game.maps[0].general[gmap_word::tile_state] = memory;
        game.maps[0].general[gmap_word::after_battle_script] = game.add_script({inc(global(0))});
        game.maps[0].add_npc({}, 0, 1);
        Player player(game);
        // This uses up the five frames for which the name is shown, so "Meadow" on the screen
        // later could come just from showing it a second time.
        player.frames(5);
        npc_instances[0].x = 20;
        mapbytewrite(0, 1, 9, 0, map_tiles);

        player.tap(key::right);
        ASSERT_TRUE(player.until([] { return script_globals[0] == 1; }));
        player.settle();
        EXPECT_EQ(npc_instances[0].x, 20);
        EXPECT_FALSE(player.shows("Meadow"));
        EXPECT_EQ(mapbyteread(0, 1, 0, map_tiles), memory != 0 ? 9 : 0) << memory;
        player.close_window();
    }
}

// After a battle the map's own after-battle script runs, or else its autorun script again.
TEST(RandomBattles, AMapWithoutAnAfterBattleScriptRunsItsAutorunAgain) {
    for (const bool after_battle_script : {true, false}) {
        Game game = game_on({".1"}, 0, 0);
        game.formation_sets[1] = make_formation_set(200, {0});
        game.formations[0] = make_formation({});
        game.maps[0].general[gmap_word::autorun_script] = game.add_script({inc(global(0))});
        if (after_battle_script)
            game.maps[0].general[gmap_word::after_battle_script] =
                game.add_script({inc(global(1))});
        script_globals[0] = script_globals[1] = 0;
        Player player(game);
        player.frames(5);
        // The autorun count before the battle serves as the base line. Whichever script follows
        // the battle adds one to the sum of both globals, so a single wait fits both cases and the
        // separate checks then tell them apart.
        const int autoruns = script_globals[0];
        ASSERT_GE(autoruns, 1);

        player.tap(key::right);
        ASSERT_TRUE(
            player.until([&] { return script_globals[0] + script_globals[1] == autoruns + 1; }));
        player.settle();
        EXPECT_EQ(script_globals[0], after_battle_script ? autoruns : autoruns + 1);
        EXPECT_EQ(script_globals[1], after_battle_script ? 1 : 0);
        player.close_window();
    }
}

TEST(RandomBattles, AMissingFoeMapIsReportedVisiblyAndGivesNone) {
    Game game = game_on({"11"}, 0, 0);
    // A rate of 0 never runs the countdown down, so no battle gets in the way of the door at tile
    // 1.
    game.formation_sets[1] = make_formation_set(0, {0});
    game.link_doors(0, 1, 0, 1, 0, 0);
    game.missing_lumps = {".e01"};
    Player player(game);
    player.tap(key::right);
    ASSERT_TRUE(player.until_shown("Oh no! Map1 foemap is missing"));
    // Text drawn while the palette is black from the change of maps could not be seen, so the
    // heading colour is checked too. The mask drops the top byte and leaves the colour's three
    // parts.
    EXPECT_NE(player.palette()[ui_colors[ui::heading]] & 0xFFFFFF, 0U);
    player.tap(key::space, 2);
    player.settle();
    EXPECT_EQ(foemap_at(0, 0), 0);
}

} // namespace
