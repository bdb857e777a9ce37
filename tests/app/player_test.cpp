// The program from its command line to its exit: finding the game, the title, saving, losing.

#include "commands/command_ids.h"
#include "engine/command_line.h"
#include "engine/pacing.h"
#include "engine/temp_folder.h"
#include "gamedata/play_state.h"
#include "gamedata/saved_games.h"
#include "gamedata/script_state.h"
#include "rules/sounds.h"
#include "rules/tags.h"
#include "support/files.h"
#include "support/player.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace builder;
using namespace builder::script;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Arguments = std::vector<std::string>;

namespace {

// Fills the title's backdrop with colour 77, which reaches_title looks for. The music word counts
// from one, so 1 means song 0, while the backdrop word counts from zero. The bare subscript
// creates the song.
Game game_with_title() {
    Game game;
    game.set_option(Option::no_title_screen, false);
    game.backdrops[1] = plain_backdrop(77);
    game.general[gen_word::title_backdrop] = 1;
    game.general[gen_word::title_music] = 1;
    game.songs[0];
    return game;
}

bool reaches_title(Player& player) {
    return player.until([&] { return player.pixel(0, 0) == 77; }, 10);
}

// Each run is given a missing file first and must go on to the next argument. F2 saves and F12
// takes a screenshot, so the two files show which stem was used. A relative and a full path, and a
// folder ending in a slash or a dot, must lead to the same one.
TEST(StartUp, PlaysArchivesAndFoldersAndKeepsTheirFilesBesideThem) {
    std::filesystem::create_directories("v1.2");
    Game().write_archive("v1.2/Quest.RPG");
    Game().write_folder("v1.2/folder");
    const std::pair<std::string, std::string> cases[] = {
        {"v1.2/Quest.RPG", "v1.2/Quest"},
        {scratch_folder() + "v1.2/Quest.RPG", "v1.2/Quest"},
        {"v1.2/folder/", "v1.2/folder"},
        {scratch_folder() + "v1.2/folder/.", "v1.2/folder"},
    };
    for (const auto& [argument, stem] : cases) {
        Player player(Arguments{"missing.rpg", argument});
        player.tap({key::f2, key::f12});
        player.close_window();
        EXPECT_EQ(player.exit_code(), 0);
        EXPECT_FALSE(direxists(temp_folder));
        // Headers of 14 + 40 bytes, 256 palette entries of 4 bytes and 320 × 200 pixels make
        // 65078.
        EXPECT_EQ(filelength(stem + "0000.bmp"), 65078) << argument;
        // With the save removed, the next run of the same game has to write its own. The
        // screenshot stays, so the folder's second run must number its picture 0001.
        EXPECT_TRUE(std::filesystem::remove(stem + ".sav")) << argument;
    }
    const Bytes second = read_bytes("v1.2/folder0001.bmp");
    ASSERT_EQ(second.size(), 65078U);
    // The second bytes of the bitmap header's two colour counts, where 256 would put a 1. A count
    // of zero stands for the full palette.
    EXPECT_EQ(second[47] | second[51], 0);
    EXPECT_TRUE(fileexists("v1.2/folder/game.gen"));
    EXPECT_THAT(machine.error_output, HasSubstr("missing.rpg"));
    EXPECT_THAT(log_lines(), Contains(HasSubstr("missing.rpg")));
    EXPECT_THAT(log_lines(), Contains("Playing game Quest.RPG (Test Game) 01-02-2011 09:08:07"));
    EXPECT_EQ(machine.title, "Test Game");
}

TEST(StartUp, FindsTheGameNamedLikeTheProgram) {
    Game named;
    // Set in quest.rpg alone, so the gold tells which game was opened although other.rpg is on the
    // command line.
    named.general[gen_word::starting_gold] = 7;
    named.write_archive("quest.rpg");
    Game().write_archive("other.rpg");
    std::filesystem::create_directory("empty");
    machine.program_path = scratch_folder() + "quest";
    Player player(Arguments{"empty", "other.rpg"}); // a folder ends the search
    EXPECT_EQ(gold, 7);
}

TEST(StartUp, AProgramNamedGameLooksForNoGameOfItsName) {
    Game().write_archive("GAME.rpg");
    machine.program_path = scratch_folder() + "Game";
    // With no argument and no game taken, the program shows its version text instead of starting
    // to play.
    Player player(Arguments{});
    EXPECT_TRUE(player.until_shown(shortversiontext()));
}

TEST(StartUp, ADamagedArchiveGivesTheErrorBox) {
    Game().write_archive("whole.rpg");
    Bytes cut = read_bytes("whole.rpg");
    cut.resize(cut.size() - 3);
    // Nothing at all, 500 bytes that are no archive, and a real archive short of its last 3 bytes.
    // The log is cleared for each, so that no case passes on another's message.
    for (const Bytes& content : {Bytes(), text_bytes(std::string(500, 'x')), cut}) {
        write_bytes("bad.rpg", content);
        clear_log();
        Player player(Arguments{"bad.rpg"});
        EXPECT_TRUE(player.shows("Press ESC to cleanly close the program"));
        EXPECT_THAT(log_lines(), Contains(testing::ContainsRegex("missing|cut short")));
        player.tap(key::space, 400); // playing on does no harm
        player.close_window();
        EXPECT_TRUE(player.until_finished());
    }
}

TEST(StartUp, WarnsOfAGameThatIsTooNew) {
    Game game;
    game.general[gen_word::format_version] = 7;
    Player player(game);
    EXPECT_TRUE(player.shows("Unsupported RPG File"));
    player.tap(key::space);
    player.walk(key::up, 2);
    // The warning only holds the game up: after it the leader can walk up from row 5.
    EXPECT_LT(leader_tile().y, 5);
}

TEST(GameLoop, ReturnsToTheTitleAndStartsAfresh) {
    Game game = game_with_title();
    // Counts the new games. After the second start global 0 must be 1, not 2, which shows that the
    // globals were cleared in between.
    game.general[gen_word::new_game_script] = game.add_script({inc(global(0))});
    Player player(game);
    ASSERT_TRUE(reaches_title(player));
    EXPECT_EQ(current_song, 0);
    player.tap(key::x);
    player.settle();
    // This tag and the half-finished step below are leftovers that the next game must not inherit.
    set_tag(2040, true);
    player.tap(key::right);
    quit_request = QuitRequest::quit; // in the middle of a step

    ASSERT_TRUE(reaches_title(player));
    player.tap(key::enter);
    player.frames(10);
    EXPECT_EQ(script_globals[0], 1);
    EXPECT_FALSE(tag_is_set(2040));
    EXPECT_EQ(leader_position(), (Point{100, 100}));

    game_over_flag = true;
    ASSERT_TRUE(reaches_title(player));
    player.tap(key::escape);
    EXPECT_EQ(player.exit_code(), 0);
}

// A quit has faded the screen already, or ends the program at once; leaving the title fades it.
TEST(GameLoop, LeavingANamedGameFadesOnlyWhenNoQuitWasAsked) {
    constexpr int fade_steps = 32;
    {
        Player player(game_with_title());
        ASSERT_TRUE(reaches_title(player));
        // Taken once the title is up, so that palettes set on the way there are not counted.
        const int before = machine.palettes_set;
        player.tap(key::escape);
        ASSERT_TRUE(player.until_finished());
        EXPECT_EQ(machine.palettes_set - before, fade_steps);
    }
    Player player{Game()};
    const int before = machine.palettes_set;
    quit_request = QuitRequest::quit;
    ASSERT_TRUE(player.until_finished());
    EXPECT_EQ(machine.palettes_set - before, 0);
    EXPECT_EQ(player.exit_code(), 0);
}

TEST(GameLoop, WithoutATitleReturnsToTheLoadMenuOnlyIfThereIsASave) {
    Game game;
    game.set_option(Option::no_load_menu, false);
    Player player(game);
    writesaveslot(1);
    game_over_flag = true;
    ASSERT_TRUE(player.until_shown("New Game"));
    player.tap({key::down, key::enter});
    player.settle();

    // With the only save gone, the same loss has no menu to return to and ends the program.
    erase_save_slot(1);
    game_over_flag = true;
    ASSERT_TRUE(player.until_finished(2));
}

TEST(GameLoop, TheDeathScriptKeepsTheGameGoing) {
    Game game;
    game.general[gen_word::death_script] = game.add_script({inc(global(0))});
    Player player(game);
    game_over_flag = true;
    // The flag is raised once, and the script must run once in these five frames, not once in
    // each.
    player.frames(5);
    EXPECT_FALSE(player.finished());
    EXPECT_EQ(script_globals[0], 1);
}

TEST(FrameLoop, TheOnKeyScriptLeavesAKeyToTheScriptThatWaitsForIt) {
    Game game;
    game.maps[0].general[gmap_word::on_key_script] = game.add_script({inc(global(0))});
    game.general[gen_word::new_game_script] = game.add_script({command(Command::wait_for_key, 99)});
    Player player(game);
    player.tap(key::x);
    // The waiting script takes this first key, so the on-key script has not run. Once nobody
    // waits, a key held for three frames starts it on each of them.
    player.frames(2);
    EXPECT_EQ(script_globals[0], 0);
    player.hold(key::x, 3);
    EXPECT_EQ(script_globals[0], 3);
}

TEST(FrameLoop, AMenuStopsTheWorld) {
    Game game;
    game.maps[0].add_npc({.move_type = MoveType::pace, .speed = 1}, 1, 1);
    Player player(game);
    player.tap(key::escape);
    // Noted with the menu open. The three presses that follow must move neither the pacing NPC nor
    // the leader, for whom the same key would be a step.
    const int y = npc_instances[0].y;
    player.tap(key::down, 3);
    EXPECT_TRUE(player.shows("Items"));
    EXPECT_EQ(npc_instances[0].y, y);
    EXPECT_EQ(leader_position(), (Point{100, 100}));
}

TEST(DebugKeys, QuickSaveAndLoad) {
    Game game;
    // Stores the script's argument in a global; the -1 expected at the end is what a quick load
    // passes.
    game.general[gen_word::load_game_script] = game.add_script({set(global(0), local(0))}, 1);
    Player player(game);
    gold = 5;
    player.tap(key::f3); // nothing is saved yet
    EXPECT_EQ(gold, 5);

    player.walk(key::right, 2);
    player.tap(key::f2);
    gold = 0;
    player.walk(key::down);
    player.tap(key::f3);
    player.frames(2);
    EXPECT_EQ(gold, 5);
    EXPECT_EQ(leader_tile(), (Point{7, 5}));
    // Two steps right took the leader from 100 to 140, with the next walker five entries behind it
    // at 120. The followers' trail must come back from the save too, not just the leader.
    EXPECT_EQ(trail_x[5], 120);
    EXPECT_EQ(script_globals[0], -1);
}

TEST(DebugKeys, WorkUnlessTheGameForbidsThem) {
    Game game;
    game.tag_names[2] = "Met the king";
    game.maps[0].general[gmap_word::name_frames] = 15;
    Player player(game);
    player.tap({key::f4, key::equals, key::equals, key::f7});
    EXPECT_TRUE(player.shows("levelup bug enabled"));
    player.press(key::ctrl);
    player.tap(key::keypad_plus);
    player.release(key::ctrl);
    EXPECT_EQ(player.colour_of("2  Met the king"), ui_colors[ui::highlight]);
    EXPECT_EQ(frame_ms, 56);

    // The camera subject is a trail entry, five apart for each walker: three presses reach 15 and
    // a fourth goes back to 0.
    player.tap(key::f5, 3);
    EXPECT_EQ(gen[gen_word::camera_subject], 15);
    player.tap(key::f5);
    EXPECT_EQ(gen[gen_word::camera_subject], 0);
    player.tap(key::f9);
    EXPECT_TRUE(player.until_shown("gmap(0)", 2));
    player.tap(key::escape);

    // Set while the game runs and obeyed at once: F2 then writes no save.
    set_game_option(Option::no_debug_keys, true);
    player.tap(key::f2);
    EXPECT_FALSE(fileexists("game.sav"));
}

} // namespace
