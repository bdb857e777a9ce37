// NPCs moving and being used, and the text boxes that they show.

#include "commands/command_ids.h"
#include "gamedata/play_state.h"
#include "gamedata/script_state.h"
#include "platform/scripted/speaker.h"
#include "rules/inventory.h"
#include "rules/party.h"
#include "rules/sounds.h"
#include "rules/tags.h"
#include "support/files.h"
#include "support/player.h"
#include "world/textbox.h"

#include <gmock/gmock.h>

#include <set>

using namespace builder;
using namespace builder::script;
using testing::ElementsAre;

namespace {

// Instances hold their place in pixels, 20 to a tile: x 100 and y 120 are tile (5, 6).
Point npc_tile(int instance) {
    return tile_of({npc_instances[instance].x, npc_instances[instance].y});
}

// The leader starts on (5, 5) facing down, toward an NPC that shows box 1.
Game talking_game(const std::vector<TextBox>& boxes) {
    Game game;
    // Boxes are numbered from 1 in the order given, which is how the tests below link them to each
    // other.
    for (const TextBox& box : boxes)
        game.boxes.add(box);
    // It looks left at first, away from the leader, so a test can see it turn up to talk and turn
    // back afterwards.
    game.maps[0].add_npc({.text_box = 1, .facing = Facing::turn_back}, 5, 6, direction::left);
    return game;
}

TEST(NpcMovement, PatrolsTurnWhenBlocked) {
    Game game;
    Map& map = game.maps[0];
    // All three start in column 18 facing right, and the type's value sets the row, so they do not
    // meet.
    for (const MoveType type : {MoveType::pace, MoveType::turn_right, MoveType::turn_left})
        map.add_npc({.move_type = type, .speed = 3}, 18, 3 * static_cast<int>(type),
                    direction::right);
    // Neither of these two may leave row 1, whose y is 20. The second still animates, which its
    // frame number shows below.
    map.add_npc({.move_type = MoveType::pace, .speed = 0}, 1, 1);
    map.add_npc({.move_type = MoveType::walk_in_place}, 2, 1);
    Player player(game);
    player.frames(3); // five in all: two frames a step, and one to turn
    // Column 19 is the last one. Each walker takes a step into it, spends a frame on turning, and
    // takes a second step: the pacer back to 18, the right-turner down from row 9 to 10, the
    // left-turner up from row 12 to 11.
    EXPECT_EQ(npc_tile(0), (Point{18, 6}));
    EXPECT_EQ(npc_tile(1), (Point{19, 10}));
    EXPECT_EQ(npc_tile(2), (Point{19, 11}));
    EXPECT_EQ(npc_instances[3].y, 20);
    EXPECT_EQ(npc_instances[4].y, 20);
    EXPECT_EQ(npc_instances[4].frame, 1);
}

TEST(NpcMovement, RandomWalkersRoamButRespectWallsAndEachOther) {
    Game game;
    game.maps[0] = make_map({"...#.", "...#.", "...#."});
    // The leader stands behind the wall in column 3, where it cannot get in the walkers' way.
    game.start_at(0, 4, 0);
    game.maps[0].add_npc({.move_type = MoveType::wander, .speed = 20}, 0, 0);
    game.maps[0].add_npc({.move_type = MoveType::turn_at_random, .speed = 20}, 2, 2);
    Player player(game);
    std::array<std::set<std::pair<int, int>>, 2> visited;
    for (int frame = 0; frame < 1000; ++frame) {
        player.frames();
        // Checked after every frame, so a tile must not be shared at any moment, not just when
        // both have come to rest.
        ASSERT_NE(npc_tile(0), npc_tile(1));
        for (int npc = 0; npc < 2; ++npc) {
            ASSERT_LT(npc_tile(npc).x, 3);
            visited[npc].emplace(npc_tile(npc).x, npc_tile(npc).y);
        }
    }
    // The space left of the wall is three by three tiles. The wanderer has to reach all nine,
    // while the other may miss one.
    EXPECT_EQ(visited[0].size(), 9U);
    EXPECT_GE(visited[1].size(), 8U);
}

TEST(NpcMovement, ChasersTakeTheShortWayAndAvoidersTheOther) {
    Game game;
    game.maps[0] = Map(60, 1);
    // With the edges joined, the chaser in column 50 has 12 tiles to go to the right but 48 to the
    // left.
    game.maps[0].general[gmap_word::edge_mode] = edge_mode::wrap;
    game.start_at(0, 2, 0);
    game.maps[0].add_npc({.move_type = MoveType::chase, .speed = 20}, 50, 0);
    game.maps[0].add_npc({.move_type = MoveType::avoid, .speed = 20}, 5, 0);
    Player player(game);
    player.frames(200);
    // Having come across the edge, the chaser ends on the leader's left. By the long way it would
    // have stopped on the right, at 3 or beyond.
    EXPECT_TRUE(npc_tile(0).x <= 1) << npc_tile(0);
    // On a ring of 60 columns, the place farthest from column 2 is 2 + 30 = 32.
    EXPECT_NEAR(npc_tile(1).x, 32, 5);
}

TEST(NpcMovement, PushesGoOnlyTheAllowedWayAndNotIntoOthers) {
    Game game;
    // The first NPC stands to the right of the leader and the second below it. The third does not
    // move and serves as an obstacle two tiles beyond the first.
    game.maps[0].add_npc({.speed = 4, .push = Push::horizontal}, 6, 5);
    game.maps[0].add_npc({.speed = 4, .push = Push::up}, 5, 6);
    game.maps[0].add_npc({}, 8, 5);
    Player player(game);
    player.walk(key::down);
    player.walk(key::right);
    // At speed 4, a push over 20 pixels takes five frames.
    player.frames(5);
    // The push down was refused, as that NPC goes only up. The push to the right moved the NPC but
    // not the leader, who has to press again to follow.
    EXPECT_EQ(leader_tile(), (Point{5, 5}));
    EXPECT_EQ(npc_tile(0), (Point{7, 5}));
    EXPECT_EQ(npc_tile(1), (Point{5, 6}));

    // The first step takes the freed tile (6, 5). The second tries to push again, but the NPC on
    // (8, 5) blocks the way and nobody moves.
    player.walk(key::right, 2);
    player.frames(5);
    EXPECT_EQ(leader_tile(), (Point{6, 5}));
    EXPECT_EQ(npc_tile(0), (Point{7, 5}));
}

TEST(NpcActivation, EachKindAnswersOnlyToItsOwnWay) {
    Game game;
    // The script adds its first argument to global 0 and stores the second in global 1. As the
    // NPCs pass 1, 10 and 100, the digits of the total tell which of them ran and how often.
    const int record = game.add_script({inc(global(0), local(0)), set(global(1), local(1))}, 2);
    Map& map = game.maps[0];
    map.add_npc({.script = record, .script_argument = 1}, 5, 4);
    map.add_npc({.activation = Activation::touch, .script = record, .script_argument = 10}, 4, 5);
    map.add_npc({.activation = Activation::step_on, .script = record, .script_argument = 100}, 5,
                6);
    Player player(game);
    const auto total_after = [&](int scancode) {
        player.walk(scancode);
        player.frames();
        return script_globals[0];
    };
    // The leader faces down here, toward the NPC that wants to be stepped on, and the key does not
    // start it. Walking up against the NPC that wants the key does nothing either.
    EXPECT_EQ(total_after(key::enter), 0);
    EXPECT_EQ(total_after(key::up), 0);
    EXPECT_EQ(total_after(key::enter), 1);
    EXPECT_EQ(total_after(key::left), 11);
    // The second argument refers to the NPC that was used: instance 1 is passed as -2, so that it
    // cannot be mistaken for an id.
    EXPECT_EQ(script_globals[1], -2);
    EXPECT_EQ(total_after(key::down), 111);

    // A request starts the NPC's script with no key press, though the leader is now two tiles away
    // on (5, 6). The NPC keeps its direction, unlike one that is spoken to.
    script_requests.npc = 1;
    npc_instances[0].dir = direction::left;
    player.frames(2);
    EXPECT_EQ(script_globals[0], 112);
    EXPECT_EQ(npc_instances[0].dir, direction::left);
}

TEST(NpcActivation, AChestGivesItsItemOnceAndChangesWhenItsBoxCloses) {
    Game game;
    const int found = game.boxes.add(make_box("Found it"));
    game.maps[0].add_npc({.text_box = found, .item = 1, .one_time_tag = 3}, 5, 6);
    // This NPC shares the chest's tile and waits for its tag: condition 1003 belongs to one-time
    // tag 3. It takes the chest's place once the tag is set.
    game.maps[0].add_npc({.condition1 = 1003}, 5, 6);
    Player player(game);
    player.tap(key::enter);
    // The chest stays as it is while its box is open, although it has been used. A positive id
    // marks an NPC that is present, and a negative one an NPC that is hidden.
    EXPECT_EQ(npc_instances[0].id, 1);
    player.dismiss_box();
    // The second press meets the NPC that replaced the chest, so the item count must stay at 1.
    player.tap(key::enter);
    EXPECT_EQ(npc_instances[0].id, -1);
    EXPECT_EQ(npc_instances[1].id, 2);
    EXPECT_EQ(count_item(1), 1);
}

TEST(NpcActivation, OneWalkingAwayIsCalledBack) {
    Player player(talking_game({make_box("Wait")}));
    NpcInstance& npc = npc_instances[0];
    npc_kind(npc).speed = 4;
    // The NPC is put 8 pixels to the right of its tile with 12 still to go. Called back at speed
    // 4, it needs two frames to return to x 100.
    npc.x = 108;
    npc.xgo = -12;
    player.tap(key::enter);
    player.frames(3);
    EXPECT_EQ(npc.x, 100);
    EXPECT_TRUE(player.shows("Wait"));
}

TEST(TextBoxes, AppearALineAFrameAndOnlyThenAnswerToTheKey) {
    // The text has three lines, the middle one blank, and a code that is replaced by the name of
    // hero 0.
    Game game = talking_game({make_box("Hi ${H0}\n\nthird")});
    game.sounds[0];
    game.general[gen_word::textbox_line_sound] = 1;
    Player player(game);
    player.tap(key::enter);
    EXPECT_EQ(npc_instances[0].dir, direction::up);
    ASSERT_TRUE(player.shows("Hi Hero"));
    EXPECT_EQ(player.find("Hi Hero")->y, 9);
    // This frame brings the blank line. The key pressed in it must not close the box, and nor must
    // the one in the next frame, which brings the third line.
    player.tap(key::enter);
    EXPECT_FALSE(player.shows("third"));
    player.tap(key::left);
    EXPECT_TRUE(player.shows("third"));

    player.dismiss_box();
    EXPECT_FALSE(player.shows("third"));
    // The left key was pressed while the box was open, and it must not move the leader later
    // either.
    EXPECT_EQ(leader_tile(), (Point{5, 5}));
    EXPECT_EQ(npc_instances[0].dir, direction::left);
    // Three lines appeared but only two sounds were played, as the blank line is silent.
    EXPECT_EQ(platform::scripted::speaker.sounds_played.size(), 2U);
}

TEST(TextBoxes, AChoiceSteersTheChain) {
    TextBox question = make_box("Well?", {.if_after = always, .after = 2});
    // Yes sets tag 10 and No clears it. The next box is 2, which gives way to box 3 when tag 10 is
    // set, so the answer decides between "Good" and "Pity".
    add_choice(question, "Yes", 10, "No", -10);
    Player player(talking_game({question, make_box("Pity", {.if_instead = 10, .instead = 3}),
                                make_box("Good", {.if_tags = always, .tag1 = 20, .tag2 = 1})}));
    player.tap(key::enter);
    player.dismiss_box();
    EXPECT_TRUE(player.shows("Good"));
    EXPECT_TRUE(tag_is_set(20));
    // Box 3 tries to set tag 1 as well as tag 20, but only tag 20 changes.
    EXPECT_FALSE(tag_is_set(1));
    player.dismiss_box();

    player.tap(key::enter);
    // The box has to be complete before the cursor answers to the arrow keys.
    player.frames(7);
    player.tap(key::down);
    // The normal colour shows that the cursor has left "Yes", so the next key chooses "No".
    EXPECT_EQ(player.colour_of("Yes"), ui_colors[ui::normal]);
    player.dismiss_box();
    EXPECT_TRUE(player.shows("Pity"));
}

TEST(TextBoxes, PerformTheirAfterActions) {
    Game game = talking_game({make_box("", {.if_battle = always,
                                            .formation = 0,
                                            .if_shop = always,
                                            .shop = 0,
                                            .if_heroes = always,
                                            .hero = 2,
                                            .if_after = always,
                                            .after = -1,
                                            .if_money = always,
                                            .money = -50,
                                            .if_door = always,
                                            .door = 0,
                                            .if_item = always,
                                            .item = 1,
                                            .swap_hero = -1,
                                            .lock_hero = -2})});
    // The script records the map it runs on. A negative after, as in the box above, names a script
    // instead of a box.
    game.add_script({set(global(0), command(Command::map_number))});
    game.heroes[1] = make_hero("Bo");
    game.formations[0] = make_formation({});
    game.general[gen_word::starting_gold] = 20;
    game.link_doors(0, 0, 0, 1, 3, 3);
    Player player(game);
    hero_stats[0].current[stat_id::hp] = 1;
    player.tap(key::enter);
    player.dismiss_box();
    // Global 0 becomes 1 only if the door to map 1 was taken before the script read the map
    // number. Run earlier, the script would have stored 0 and the wait would fail.
    ASSERT_TRUE(player.until([] { return script_globals[0] == 1; }));
    EXPECT_EQ(textbox_shown, 0);
    // The box takes 50 from a party that has 20, and the money stops at zero.
    EXPECT_EQ(gold, 0);
    EXPECT_EQ(count_item(1), 1);
    EXPECT_EQ(hero_stats[40].current[stat_id::hp], 100);
    EXPECT_EQ(hero_names[1], "Bo");
    EXPECT_TRUE(hero_locked(1));
}

TEST(TextBoxes, AnInnHealsOnlyAPartyThatPays) {
    // A negative shop number is an inn and its price, here 8.
    Game game = talking_game({make_box("A bed?", {.if_shop = always, .shop = -8})});
    game.general[gen_word::starting_gold] = 10;
    Player player(game);
    // The first stay costs 8 of the 10 coins and heals. The second cannot be paid with the 2 that
    // are left, so money and wounds stay as they were.
    for (const int hp_after : {100, 1}) {
        hero_stats[0].current[stat_id::hp] = 1;
        player.tap(key::enter);
        player.dismiss_box();
        player.tap(key::enter);
        player.settle();
        EXPECT_EQ(gold, 2);
        EXPECT_EQ(hero_stats[0].current[stat_id::hp], hp_after);
    }
}

TEST(TextBoxes, BringTheirOwnBackdropAndMusic) {
    TextBox box = make_box("Long ago");
    // Both numbers are one above the index: they stand for backdrops[1] and songs[1], just as the
    // map's music 1 stands for song 0.
    box.extras = {.backdrop = 2, .music = 2};
    box.flags = bits_of(textbox_flag::restores_music);
    Game game = talking_game({box});
    game.backdrops[1] = plain_backdrop(77);
    game.songs[1];
    game.maps[0].general[gmap_word::music] = 1;
    Player player(game);
    player.tap(key::enter);
    // The bottom left corner lies outside the text box, so it shows what is behind it.
    EXPECT_EQ(player.pixel(0, 199), 77);
    EXPECT_EQ(current_song, 1);
    player.dismiss_box();
    EXPECT_EQ(player.pixel(0, 199), plain_tile_colour(0));
    EXPECT_EQ(current_song, 0);
}

TEST(TextBoxes, ACycleOfStandInsIsCut) {
    Player player(talking_game({make_box("One", {.if_instead = always, .instead = 2}),
                                make_box("Two", {.if_instead = always, .instead = 1})}));
    player.tap(key::enter);
    // Box 1 gives way to box 2, which would give way to box 1 again. The search stops there, shows
    // box 2 and logs the loop once.
    EXPECT_TRUE(player.shows("Two"));
    EXPECT_THAT(log_lines(), ElementsAre("text box 2 leads back to text box 1"));
}

TEST(TextBoxes, AScriptInPlaceOfTheNextBoxEndsTheChain) {
    Game game = talking_game({make_box("One", {.if_after = always, .after = 2}),
                              make_box("Two", {.if_instead = always, .instead = -1})});
    game.add_script({inc(global(0))});
    Player player(game);
    player.tap(key::enter);
    player.dismiss_box();
    player.frames();
    EXPECT_EQ(textbox_shown, 0);
    EXPECT_EQ(script_globals[0], 1);
}

TEST(TextBoxes, AScriptStandingInForABoxStillTakesTheShownBoxsBackdropAndCursor) {
    TextBox question = make_box("Well?");
    question.extras.backdrop = 2;
    // The two answers carry tag 0. Only the position of the cursor matters here.
    add_choice(question, "Yes", 0, "No", 0);
    Game game = talking_game({question, make_box("", {.if_instead = always, .instead = -1})});
    game.add_script({inc(global(0))});
    game.backdrops[1] = plain_backdrop(77);
    Player player(game);
    player.tap(key::enter);
    player.frames(7);
    player.tap(key::down);
    // Both must differ from their starting values first, or the checks after the request would
    // prove nothing.
    ASSERT_EQ(choice_cursor, 1);
    ASSERT_EQ(player.pixel(0, 199), 77);

    // Box 2 is replaced by script 1, so no new box appears and "Well?" stays on the page. The
    // cursor and the backdrop are reset all the same, and the floor shows again in the corner.
    script_requests.text_box = 2;
    player.frames(2);
    EXPECT_EQ(script_globals[0], 1);
    EXPECT_TRUE(player.shows("Well?"));
    EXPECT_EQ(choice_cursor, 0);
    EXPECT_EQ(gen[gen_word::textbox_backdrop], 0);
    EXPECT_EQ(player.pixel(0, 199), plain_tile_colour(0));
}

} // namespace
