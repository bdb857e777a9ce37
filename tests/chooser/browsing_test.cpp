// The chooser by keyboard, and the road from it into a game and back.
#include "chooser/chooser.h"
#include "commands/command_ids.h"
#include "engine/command_line.h"
#include "engine/key_editing.h"
#include "engine/temp_folder.h"
#include "gamedata/palettes.h"
#include "gamedata/play_state.h"
#include "gamedata/script_state.h"
#include "platform/scripted/speaker.h"
#include "script/timers.h"
#include "support/files.h"
#include "support/player.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using platform::scripted::speaker;

namespace {

// Each test gets a new folder in/ and runs the chooser on it through open(). folder and picked
// live in the fixture so that a test can read them once the chooser has returned.
class Browsing : public testing::Test {
protected:
    Browsing() {
        fs::create_directories("in/beta/deep");
        for (const char* file : {"in/alpha.rpg", "in/Bravo.rpg", "in/.shy.rpg"})
            write_text(file, "");
        keychartablebuild();
    }

    // The lambda copies kind and fade_frame, as it may run after open() has returned, but reaches
    // folder and picked through this.
    Stage open(ChooserKind kind = ChooserKind::game, int fade_frame = 0) {
        return Stage([this, kind, fade_frame] {
            picked = file_chooser(kind, folder, "*.rpg", scratch_folder(), fade_frame);
        });
    }

    // Must stay above folder, which is initialised from it: members are initialised in the order
    // of their declaration.
    const std::string in = scratch_folder() + "in/";
    std::string folder = in;
    // Differs from the empty string that Escape gives, so a chooser still running cannot pass for
    // one left without a pick.
    std::string picked = "nothing yet";
};

bool cursor_is_on(const Stage& stage, std::string_view caption) {
    const std::optional<FoundText> mark = stage.find(">"), row = stage.find(caption);
    return mark && row && mark->y == row->y;
}

} // namespace

TEST_F(Browsing, GoesDownAndUpAndPicksAFile) {
    Stage stage = open();
    EXPECT_TRUE(cursor_is_on(stage, "alpha.rpg"));
    // Folders are listed above files, so Up from alpha.rpg reaches beta. Enter and Space both open
    // a folder.
    stage.tap({key::up, key::enter, key::down, key::space}); // into beta/deep/
    stage.frames();
    EXPECT_TRUE(stage.shows("deep/"));
    EXPECT_TRUE(stage.shows("Directory"));

    stage.tap(key::backspace);
    // The slash marks a row of the path. As an entry of beta/ the folder is still listed, but its
    // caption there has no slash.
    EXPECT_FALSE(stage.shows("deep/"));
    stage.tap({key::up, key::enter}); // the path's "in/"
    stage.tap({key::down, key::enter});
    EXPECT_EQ(picked, in + "Bravo.rpg");
    EXPECT_EQ(folder, in);
    // The caller named a folder, so that string is updated and the remembered one stays. With an
    // empty folder it is the other way round.
    EXPECT_EQ(chooser_last_folder, scratch_folder());
}

TEST_F(Browsing, LeavesAnUnreadableFolderAndStopsAtTheRoot) {
    folder = "/no such folder/nor this";
    Stage stage = open();
    // Two levels lie below the root, so four taps go on after there is no parent left.
    stage.tap(key::backspace, 4);
    stage.frames();
    EXPECT_TRUE(stage.shows("Root"));
    stage.tap(key::home);
    EXPECT_TRUE(stage.shows("Drive"));
    stage.tap({key::enter, key::escape});
    EXPECT_EQ(folder, "/");
}

TEST_F(Browsing, EscapePicksNothingButTheFolderIsRemembered) {
    folder = "";
    Stage stage = open();
    // An empty folder starts in the remembered one, here the scratch folder, whose last row is in.
    // End and Enter go down into it.
    stage.tap({key::end, key::enter, key::escape});
    EXPECT_EQ(picked, "");
    EXPECT_EQ(folder, "");
    EXPECT_EQ(chooser_last_folder, in);
}

TEST_F(Browsing, ShortcutsJumpShowHiddenFilesAndReadAgain) {
    Stage stage = open();
    // The search goes down from the cursor and ignores case: below alpha.rpg it meets Bravo.rpg,
    // though beta is listed too.
    stage.tap(key::b);
    EXPECT_TRUE(cursor_is_on(stage, "Bravo.rpg"));
    stage.tap(key::i); // round the end of the list
    stage.frames();
    EXPECT_TRUE(stage.shows("Directory"));
    stage.tap(key::b);
    EXPECT_TRUE(cursor_is_on(stage, "beta"));

    for (const bool shown : {true, false}) {
        stage.press(key::ctrl);
        stage.tap(key::h);
        stage.release(key::ctrl);
        EXPECT_EQ(stage.shows(".shy.rpg"), shown);
    }

    write_text("in/new.rpg", "");
    stage.tap(key::f5);
    EXPECT_TRUE(stage.shows("new.rpg"));
}

// A folder named without a root stands on a drive of its own, which can be taken away. Reading the
// list again then falls back to the drives, and the next frame describes the one under the cursor;
// only opening an entry keeps the message.
TEST_F(Browsing, AListReadAgainIsDescribedFromItsCursor) {
    const struct {
        const char* reading;
        std::function<void(Stage&)> keys;
        bool keeps_message;
    } cases[] = {
        {"at the start", nullptr, false},
        {"with hidden files",
         [](Stage& stage) {
             stage.press(key::ctrl);
             stage.tap(key::h);
             stage.release(key::ctrl);
         },
         false},
        {"with the drives", [](Stage& stage) { stage.tap(key::f5); }, false},
        {"in the parent", [](Stage& stage) { stage.tap(key::backspace); }, false},
        {"on opening", [](Stage& stage) { stage.tap(key::enter); }, true}, // the folder's own row
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.reading);
        // The round before removed the folder and may have changed the string, so both are set up
        // anew.
        fs::create_directories("stick/saves");
        folder = "stick/saves/";
        if (!test.keys)
            fs::remove_all("stick");
        Stage stage = open();
        if (test.keys) {
            // Proves that the first list came from the existing folder, so the failure belongs to
            // the keys tapped next.
            ASSERT_TRUE(stage.shows("Directory")); // on "saves/"
            fs::remove_all("stick");
            test.keys(stage);
        }
        stage.frames();
        EXPECT_EQ(stage.shows("Disk not readable"), test.keeps_message);
        EXPECT_EQ(stage.shows("Drive"), !test.keeps_message);
        EXPECT_TRUE(cursor_is_on(stage, "/"));
    }
}

TEST_F(Browsing, TheVersionLineTakesOneRowFromTheList) {
    for (int number = 10; number < 50; ++number)
        write_text(concat("in/z", number, ".rpg"), "");
    for (const auto& [kind, first_row] :
         {std::pair(ChooserKind::game, "z33"), std::pair(ChooserKind::any_file, "z32")}) {
        Stage stage = open(kind);
        // End puts the cursor on z49. A first row of z33 then means 17 rows in view, and z32 means
        // 18.
        stage.tap(key::end);
        const FoundText row = stage.find(first_row).value_or(FoundText());
        EXPECT_EQ(std::pair(row.x, row.y), std::pair(10, 20));
        EXPECT_EQ(stage.shows(shortversiontext()), kind == ChooserKind::game);
    }
}

TEST_F(Browsing, FadesInAtTheEndOfTheFrameAskedFor) {
    game_palette.fill(rgb(40, 50, 60));
    Stage stage = open(ChooserKind::game, 3);
    stage.frames();
    // The two checks bracket the fade: one that comes too early fails here, one that comes too
    // late fails below.
    EXPECT_NE(screen_palette, game_palette);
    stage.frames();
    EXPECT_EQ(screen_palette, game_palette);
}

namespace {

using namespace builder::script;

// Esc on the title leaves it. Both games use the same lump names and record numbers.
builder::Game titled_game(const std::string& name) {
    builder::Game game;
    game.long_name = name;
    game.set_option(Option::no_title_screen, false);
    game.songs[0] = builder::plain_song();
    game.maps[0].general[gmap_word::music] = 1;
    game.maps[0].add_npc({}, 7, 5);
    // The leader starts at (5, 5). Up is stopped by this wall at (5, 4); Left leads to the door at
    // (4, 5), which comes out at (1, 1).
    game.maps[0].at(5, 4).pass = builder::all_walls;
    game.link_doors(0, 4, 5, 0, 1, 1);
    return game;
}

// Lacks every lump that it can, so that whatever another game left behind would fill the gap.
builder::Game bare_game() {
    builder::Game game = titled_game("Bare");
    game.missing_lumps = {".dox", ".tap", ".kvp", "song0.mid", "uicolors.bin"};
    return game;
}

builder::Game loud_game() {
    // Graphics, colours, font and script state all get values of their own, so that whatever
    // outlives this game shows in the next visit.
    builder::Game game = titled_game("Loud");
    game.tilesets[0].page.fill(0, 0, page_width, page_height, 33);
    game.backdrops[0] = builder::plain_backdrop(77);
    game.palettes[0].fill(200);
    game.master_palettes[0].colours.fill(rgb(9, 9, 9));
    game.font.fill(-1);
    for (builder::Image& frame : game.pictures(SpriteKind::walkabout)[0].frames)
        frame.fill(0, 0, 10, 10, 15);
    game.general[gen_word::new_game_script] = game.add_script({
        set(global(7), 7),
        command(Command::set_timer, 0, 1000, 1),
    });
    return game;
}

struct Impression {
    Page chooser{}, title{}, map{};
    Palette palette{};
    Point tile;
    std::string song;
    int global_7 = 0, timer_count = 0;
    std::vector<std::string> log;

    // Being defaulted, it compares every member, so a field added later is compared as well.
    bool operator==(const Impression&) const = default;
};

enum class Listed { first, second };

// From the chooser into one of two games, two steps, and back by way of its title.
Impression visit(Player& player, Listed game, std::initializer_list<int> debug_keys = {}) {
    Impression seen;
    // No tap for the first game: this relies on the chooser coming back with its cursor on the
    // first one, not on the game just left.
    player.tap(key::down, game == Listed::second ? 1 : 0);
    seen.chooser = shown_page();
    // From here on the log holds the lines of this visit alone, which makes two visits comparable.
    clear_log();

    player.tap(key::enter);
    player.frames(3);
    seen.title = shown_page();
    player.tap(key::enter);
    player.settle();
    player.walk(key::up);   // into the wall
    player.walk(key::left); // onto the door, in a game that has its doors
    seen.map = shown_page();
    seen.palette = screen_palette;
    seen.tile = leader_tile();
    seen.song = speaker.song;
    seen.global_7 = script_globals[7];
    seen.timer_count = script_timers[0].count;
    seen.log = log_lines();

    // Tapped after everything is recorded, so what these keys switch cannot alter this visit, but
    // would show in the next if it were kept.
    player.tap(debug_keys);
    quit_request = QuitRequest::quit;
    player.frames(3);
    player.tap(key::escape);
    // The next visit taps its keys at once, so the chooser has to be back on the screen before
    // this one ends.
    EXPECT_TRUE(player.until_shown(shortversiontext()));
    return seen;
}

builder::Lumps files_in(const std::string& folder) {
    builder::Lumps files;
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
        files[file.path().filename()] = read_bytes(file.path());
    return files;
}

} // namespace

TEST(ChoosingGames, AGameLooksTheSameAfterAnotherAsBeforeIt) {
    // Bare sorts before Loud just as 1.rpg does before 2.rpg, so Listed holds whether captions or
    // file names decide.
    ASSERT_TRUE(bare_game().write_archive("1.rpg"));
    ASSERT_TRUE(loud_game().write_archive("2.rpg"));
    Player player(std::vector<std::string>{});

    const Impression before = visit(player, Listed::first);
    const Impression loud = visit(player, Listed::second, {key::f4, key::f11, key::grave});
    const Impression after = visit(player, Listed::first);

    // These checks show that Loud really ran its script and used its door. Otherwise the
    // comparison of before and after would prove little.
    EXPECT_EQ(loud.global_7, 7);
    EXPECT_EQ(loud.tile, (Point{1, 1}));
    EXPECT_NE(loud.song, "");
    EXPECT_EQ(before.tile, (Point{4, 5}));
    EXPECT_EQ(after.tile, before.tile);
    EXPECT_EQ(after.log, before.log);
    EXPECT_TRUE(after == before);
}

TEST(ChoosingGames, AFolderKeepsItsLumpsAndNoTemporaryFolderRemains) {
    ASSERT_TRUE(titled_game("Archive").write_archive("1.rpg"));
    ASSERT_TRUE(titled_game("Folder").write_folder("2.rpgdir"));
    const builder::Lumps lumps = files_in("2.rpgdir");
    Player player(std::vector<std::string>{});

    constexpr Listed archive = Listed::first, folder = Listed::second;
    // Covers the change from archive to folder and back, and a folder opened twice in a row.
    for (const Listed game : {archive, folder, archive, folder, folder})
        visit(player, game);
    // Seen to exist while the program runs, so its absence at the end means that it was removed.
    EXPECT_TRUE(fs::exists(temp_folder));
    player.tap(key::escape);

    EXPECT_EQ(player.exit_code(), 0);
    EXPECT_TRUE(files_in("2.rpgdir") == lumps);
    EXPECT_FALSE(fs::exists(temp_folder));
}

TEST(ChoosingGames, TheCloseButtonEndsTheProgram) {
    Player player(std::vector<std::string>{});
    player.close_window();
    EXPECT_EQ(player.exit_code(), 0);
    EXPECT_FALSE(fs::exists(temp_folder));
}
