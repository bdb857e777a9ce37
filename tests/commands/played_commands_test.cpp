// The commands that wait, open a screen or start other scripts, run by scripts in the whole player.
#include "command_steps.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/party_state.h"
#include "gamedata/play_state.h"
#include "gamedata/saved_games.h"
#include "gamedata/script_state.h"
#include "gamedata/walkers.h"
#include "menus/menu_stack.h"
#include "script/instances.h"
#include "support/files.h"
#include "support/player.h"
#include "world/textbox.h"

#include <climits>
#include <filesystem>
#include <random>
#include <set>

namespace {

using namespace builder;
using namespace builder::script;
using testing::ElementsAre;

// Fixture for scripts played in a running game. A test fills game with data and scripts, then
// start() builds the player from it and runs one script for its first frame. The value under test
// travels through global 0: script_of() has the script write it there and result() reads it back.
// The tests here add all their scripts before their first start().
class PlayedCommands : public testing::Test {
protected:
    // Stands in global 0 until the script assigns it, so a script that is still held up by its
    // command can be told from one whose command gave 0. No result expected in these tests may
    // equal it.
    static constexpr int unfinished = -99;

    // A script that leaves the statement's value for result().
    int script_of(const Node& statement) {
        // The assignment runs only after the statement has given its value, so a command that
        // waits keeps global 0 untouched. Scripts are numbered from 1 in the order they are added,
        // which the tables below count on.
        return game.add_script({set(global(0), statement)});
    }

    // Runs the script's first frame.
    void start(int script) {
        // The player is built on the first call only, and later scripts run in the same game with
        // whatever the earlier ones left behind.
        if (!player) {
            player.emplace(game);
            player->settle();
        }
        // Written after the player is built and before the trigger, so that neither an older
        // result nor a failed trigger can pass for an answer.
        script_globals[0] = unfinished;
        // ASSERT_TRUE needs a function returning void and leaves only start(), not the test. The
        // caller then still finds the marker in global 0.
        ASSERT_TRUE(trigger_script(script, "test"));
        player->frames();
    }

    static int result() {
        return script_globals[0];
    }

    int result_of(int script) {
        start(script);
        return result();
    }

    // Declared before player, so it is destroyed after it.
    Game game;
    std::optional<Player> player;
};

// Each row gives a command, its argument and whether the script is held up by it. For example 4
// waits with -300, a reference to an NPC instance, but goes on at once with -301 or with 36, which
// name none.
TEST_F(PlayedCommands, WaitOnlyForWhatCanBeWaitedFor) {
    const struct {
        int id, argument;
        bool waits;
    } cases[] = {{1, 2, true},    {1, 0, false},    {2, 0, true},   {3, 3, true},  {3, 4, false},
                 {4, -300, true}, {4, -301, false}, {4, 36, false}, {9, 4, true},  {42, 0, true},
                 {244, 16, true}, {35, 0, false},   {61, 1, false}, {59, 0, true}, {174, 1, false}};
    // All scripts are added first, in the order of the table, so that row n is script n + 1 and
    // the loop below can simply count. A script added in between would shift the numbers.
    for (const auto& each : cases)
        script_of(command(each.id, each.argument));
    // Command 84 sets suspend bit 7. With it set, command 59 gives 0 at once, though the same
    // command waits in the table above.
    const int keys_suspended = script_of(do_({command(84), command(59)}));
    int script = 0;
    for (const auto& each : cases) {
        EXPECT_EQ(result_of(++script) == unfinished, each.waits) << each.id;
        if (each.waits) {
            EXPECT_EQ(current_instance().wait_argument, each.argument) << each.id;
        }
        // Ends a script that still waits, so that it does not linger into the next row.
        end_all_scripts();
    }
    EXPECT_EQ(result_of(keys_suspended), 0);
}

// Each request in the script is followed by commands that read the state it should have changed.
// If the script went on in the same step, it would still see the old map, place or inventory.
TEST_F(PlayedCommands, RequestsAreDoneBeforeTheScriptGoesOn) {
    game.maps[1].add_npc({.item = 1}, 1, 1);
    game.link_doors(1, 9, 9, 0, 2, 3);
    // 80 gives the map, 43 and 44 the hero's tile. After command 61 that is map 1 at 7, 8, so 1 *
    // 100 + 7 * 10 + 8 = 178; through the door it is map 0 at 2, 3, so 23.
    const int script = game.add_script({
        command(61, 1, 7, 8),
        set(global(1), command(80) * 100 + command(43, 0) * 10 + command(44, 0)),
        command(35, 0),
        set(global(2), command(82, 0)),
        command(15, 0),
        set(global(3), command(80) * 100 + command(43, 0) * 10 + command(44, 0)),
        set(global(4), command(16, -1) + command(16, 1)),
        set(global(5), command(16, 0)),
    });
    const int game_over = script_of(command(73));
    start(script);
    // Enter is tapped throughout to answer whatever the requests put on the screen. The limit
    // keeps a script that never ends from hanging the test; the globals then fail the check below.
    for (int frame = 0; frame < Stage::patience && nowscript >= 0; ++frame)
        player->tap(key::enter);
    EXPECT_THAT(std::vector(&script_globals[1], &script_globals[6]),
                ElementsAre(178, 1, 23, -2, 1));
    // Comes last because the player is finished afterwards.
    start(game_over);
    EXPECT_TRUE(player->until_finished());
}

// The callee waits a tick before it returns 9 - 2 = 7, so the caller must be held until the value
// is there and then adds 100. Called with 5 alone, it finds 0 in the second local and gives 5. A
// script number that does not exist gives -1.
TEST_F(PlayedCommands, RunByIdTakesScriptsAndTriggers) {
    const int difference = game.add_script({command(1, 1), return_(local(0) - local(1))}, 2);
    const int by_id = script_of(command(176, difference, 9, 2) + 100);
    const int by_trigger = script_of(command(176, game.add_trigger("minus", difference), 5));
    const int missing = script_of(command(176, 77));
    for (const auto& [script, value] : {std::pair{by_id, 107}, {by_trigger, 5}, {missing, -1}}) {
        start(script);
        // start() ran only the frame in which the callee began its wait.
        player->frames();
        EXPECT_EQ(result(), value);
    }
}

// The text box and the vehicle both name the counter script, as a negative number. Global 1 must
// end at 2, one run for each; a follow-up run twice would make it 3.
TEST_F(PlayedCommands, OneThatTriggersAScriptRunsOnce) {
    const int counter = game.add_script({inc(global(1))});
    const int box = game.boxes.add(make_box("Hi", {.if_after = always, .after = -counter}));
    game.vehicles[0] = make_vehicle({{vehicle_word::dismount_action, -counter}});
    game.maps[0].add_npc({.vehicle = 1}, 5, 6);
    // The results are added to 40 and 50 because the commands give 0, which alone would look like
    // a global that was never written.
    start(game.add_script({
        command(11, box),
        command(1, 1),
        set(global(2), 40 + command(86)),
        command(35, 0),
        command(1, 20),
        set(global(3), 50 + command(34)),
    }));
    EXPECT_EQ(textbox_number, box);
    EXPECT_TRUE(player->until([] { return nowscript < 0; }));
    EXPECT_THAT(std::vector(&script_globals[1], &script_globals[4]), ElementsAre(2, 40, 50));
    EXPECT_EQ(textbox_shown, 0);
    EXPECT_FALSE(riding());
}

TEST_F(PlayedCommands, LiteralsFadesAndErrors) {
    const int literals = game.add_script({command(251, 3, "Hello"), command(252, 3, ", you")});
    const int fade_out = script_of(command(75, 99, 0, 1));
    const int fade_in = script_of(command(76));
    const int errors = game.add_script({command(0), command(114, 4096), command(115, -1, 0)});
    start(literals);
    EXPECT_EQ(script_strings[3].text, "Hello, you");
    // Read after the first start(), since there is no player before it, and ahead of the fade out,
    // to compare with once the screen has faded in again.
    const Palette usual = player->palette();
    start(fade_out);
    // Levels go up to 64, so 99 is capped and gives 255, 0 gives 0 and 1 gives 7. The mask drops
    // the top byte, which is no part of the colour.
    EXPECT_EQ(player->palette()[9] & 0xFFFFFF, rgb(255, 0, 7));
    start(fade_in);
    EXPECT_EQ(player->palette(), usual);
    start(errors);
    // Commands 0, 114 and 115 take frames, as DoNoHarm lists them too. The keys let the script get
    // past each one to the next.
    player->tap({key::q, key::w, key::e, key::r, key::t, key::y});
    EXPECT_THAT(log_lines(), ElementsAre("Scripterr: encountered clean noop",
                                         "Scripterr: Cannot read global 4096. out of range",
                                         "Scripterr: Cannot write global -1. out of range"));
}

// A row with a null text must finish in its first frame, while the others stay open until a key is
// tapped. An empty text means that a screen opens but none of its words are checked.
TEST_F(PlayedCommands, ScreensOpenUnlessTheirSubjectIsMissing) {
    game.shops[0] = {"Stall", bits_of(ShopService::buy, ShopService::sell)};
    game.heroes[0].list_names[0] = "Magic";
    const struct {
        int id, argument;
        const char* text; // null: nothing opens
        int result = 0;
    } cases[] = {{37, 0, "Stall"},
                 {37, 1, nullptr},
                 {145, 0, "Which Hero?", -1},
                 {146, 1, nullptr},
                 {150, 0, "Level"},
                 {150, 1, nullptr},
                 {152, 0, "Magic"},
                 {152, 4, nullptr},
                 {154, 0, "-REMOVE-"},
                 {154, -1, nullptr},
                 {153, 0, "AUTOSORT"},
                 {151, 0, ""},
                 {157, 0, ""},
                 {158, 0, ""},
                 {155, 0, "CANCEL"},
                 {170, 1, "CANCEL"},
                 {146, 0, "Name the Hero"}};
    for (const auto& each : cases)
        script_of(command(each.id, each.argument));
    int script = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id);
        start(++script);
        if (each.text) {
            player->frames(3);
            // While the screen is up the script may not have gone on.
            EXPECT_EQ(result(), unfinished);
            EXPECT_TRUE(*each.text == '\0' || player->shows(each.text));
            // The screen of command 146 is left with enter; the others are cancelled, which gives
            // the script 0, or -1 for command 145.
            player->tap(each.id == 146 ? key::enter : key::escape);
            player->frames();
        }
        EXPECT_EQ(result(), each.result);
        remove_all_menus();
    }
}

// 170 and 234 with 0 only report the chosen slot, while 155 saves and 234 with 1 loads. Gold tells
// whether a load took place: 5 is saved, then 6 is set, and only a real load brings the 5 back.
TEST_F(PlayedCommands, SaveAndLoadScreensActOnlyWhenAsked) {
    const int ask_save = script_of(command(170, 0));
    const int save = script_of(command(155));
    const int ask_load = script_of(command(234, 0));
    const int load = script_of(command(234, 1));
    const int load_directly = script_of(command(174, 1));
    const auto choose = [this](int script) {
        start(script);
        player->frames(2);
        player->tap(key::enter);
        player->frames(2);
        return result();
    };
    // This script only stores 0. It is there to build the player, so that the values below are set
    // in a game already running.
    start(script_of(0));
    last_save_slot = 2; // where the cursor starts
    EXPECT_EQ(choose(ask_save), 2);
    EXPECT_FALSE(slot_used(1));
    last_save_slot = 1;
    gold = 5;
    EXPECT_EQ(choose(save), 1);
    EXPECT_EQ(run_command(167), 1);
    gold = 6;
    EXPECT_EQ(choose(ask_load), 1);
    EXPECT_EQ(gold, 6);
    for (const int script : {load, load_directly}) {
        gold = 6;
        // Loading ends the script before its assignment. The saved global 0 holds the marker as
        // well, because the save was made while the script was still waiting for its command.
        EXPECT_EQ(choose(script), unfinished);
        EXPECT_EQ(gold, 5);
        EXPECT_EQ(nowscript, -1);
        player->settle();
    }
    start(load);
    player->tap({key::up, key::right, key::enter}); // "Exit"
    EXPECT_TRUE(player->until_finished());
}

TEST_F(PlayedCommands, ASaveThatFailsIsNoSlotForTheScript) {
    const int save = script_of(command(155));
    start(script_of(0));
    // Done once the game is running, so that only the save meets the obstacle.
    std::filesystem::create_directory(save_file); // a file cannot take its place
    last_save_slot = 1;
    start(save);
    player->frames(2);
    player->tap(key::enter);
    EXPECT_TRUE(player->until_shown("Could not save"));
    player->tap(key::enter);
    player->frames(2);
    EXPECT_EQ(result(), 0);
    // Otherwise the directory would stay in the way of later saves. This line is reached even when
    // a check above fails, as those do not leave the test.
    std::filesystem::remove(save_file);
}

// Every pair of awkward values in the first two places, and random ones behind them.
Block hostile_calls(int id, std::mt19937& generator) {
    // Besides the extremes these sit at known borders: -300 is the last NPC reference and -301 is
    // past it, and 41 is one past the last party slot, 40. The 11 values make 121 pairs.
    constexpr std::array values{INT_MIN, -301, -300, -2, -1, 0, 1, 4, 41, 32768, INT_MAX};
    const auto any = [&] { return values[generator() % values.size()]; };
    Block calls;
    for (const int first : values)
        for (const int second : values)
            calls.push_back(
                {StatementKind::command, id, {first, second, any(), any(), any(), any()}});
    // The order matters because calls leave their effects behind. It also makes a shortened block
    // a mixture: unshuffled, its first eight calls would all begin with INT_MIN.
    std::shuffle(calls.begin(), calls.end(), generator);
    return calls;
}

// The sanitizers are the judge. What one command leaves behind stays for the next and for the map.
// The parameter, unless it is 0, also stands in all the words of gen and gmap that scripts reach.
class HostileCommands : public PlayedCommands, public testing::WithParamInterface<int> {
protected:
    void run_to_its_end(int script) {
        // Undoes what earlier commands did to the leader's hit points.
        hero_stats[0].current[stat_id::hp] = 100;
        if (GetParam() != 0) {
            std::fill(&gen[1], &gen[gen_word::last_scriptable + 1], GetParam());
            std::fill(&gmap[0], &gmap[gmap_word::last_scriptable + 1], GetParam());
            // A huge number here would name a script to be started by keys and steps, while the
            // loop below waits for no script to be left.
            gmap[gmap_word::on_key_script] = gmap[gmap_word::each_step_script] = 0;
        }
        // Follows the fill because the suspend bits are themselves a word of gen.
        set_suspended(Suspend::player, true);
        for (Menu& menu : open_menus)
            menu.flags.allows_gameplay = true;
        start(script);
        for (int frame = 0; nowscript >= 0 && frame < Stage::patience; ++frame) {
            // Arguments such as INT_MAX could make a wait outlast the loop, so every wait is cut
            // short.
            if (current_instance().state == ScriptState::waiting)
                current_instance().state = ScriptState::returning;
            // Three taps of escape leave most screens, and the fourth is enter for those that want
            // an answer.
            player->tap(frame % 4 == 3 ? key::enter : key::escape);
        }
    }
};

TEST_P(HostileCommands, DoNoHarm) {
    // None of the hostile values lies between 1000 and 1304, so a call that runs a script by
    // number cannot start one of these.
    constexpr int first_script = 1000;
    constexpr int last_id = 304;
    const std::set can_end_the_game{16, 73, 174, 234, 260};
    const std::set take_frames{0,   37,  75,  76,  114, 115, 145, 146, 150,
                               151, 152, 153, 154, 155, 157, 158, 170};
    std::mt19937 generator;
    game.maps[0].add_npc({.move_type = MoveType::wander, .speed = 4}, 1, 1);
    game.set_option(Option::caterpillar_party);
    for (int id = 0; id <= last_id; ++id) {
        Block calls = hostile_calls(id, generator);
        // Screens and fades cost frames, so only 8 of the 121 calls are kept for these commands.
        if (take_frames.contains(id))
            calls.erase(calls.begin() + 8, calls.end());
        game.scripts[first_script + id].root = do_(calls);
    }
    start(script_of(0));
    for (int id = 0; id <= last_id; ++id) {
        // Ids 0 to 304 less these five leave 300 scripts for each parameter.
        if (can_end_the_game.contains(id))
            continue;
        run_to_its_end(first_script + id);
        // Stops at the first failure, because the state is handed on and later ids would fail for
        // the same cause.
        ASSERT_EQ(nowscript, -1) << id;
        ASSERT_FALSE(player->finished()) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(WithGeneralData, HostileCommands, testing::Values(0, INT_MAX, INT_MIN));

} // namespace
