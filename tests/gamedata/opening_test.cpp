// Opening a game, upgrading it, and clearing up after it.
#include "builder/game.h"
#include "engine/paths.h"
#include "engine/temp_folder.h"
#include "engine/text.h"
#include "gamedata/game_paths.h"
#include "gamedata/lump_folder.h"
#include "gamedata/names.h"
#include "gamedata/open_game.h"
#include "gamedata/palettes.h"
#include "gamedata/passcode.h"
#include "support/files.h"
#include "support/game_fixture.h"
#include "support/stage.h"

#include <filesystem>

using namespace testing;

namespace {

using Opening = LumpFolder;

// Reduces the log to the upgrade's own messages. The prefix "rpgfix:" is seven characters long, so
// substr(7) leaves the bare text that the tests below compare.
std::vector<std::string> upgrade_notes() {
    std::vector<std::string> notes;
    for (const std::string& line : log_lines())
        if (line.starts_with("rpgfix:"))
            notes.push_back(line.substr(7));
    return notes;
}

TEST_F(Opening, SaveFileLiesBesideTheGame) {
    // The first three spellings name the same folder and the last an archive. All four must give
    // g.sav, but an archive is played from temp/playing.tmp while a folder is played where it
    // lies.
    for (const std::string path : {"g", "g/", "g/.", "g.rpg"}) {
        set_game_file(scratch_folder() + path);
        EXPECT_EQ(save_file, scratch_folder() + "g.sav") << path;
        EXPECT_EQ(work_folder, scratch_folder() + (path == "g.rpg" ? "temp/playing.tmp" : "g"));
    }
}

TEST_F(Opening, BaseNameStaysInsideTheWorkingFolder) {
    // Only the text before the line break counts, and it is lower-cased, so the first case gives
    // quest. A name of nine characters, or one with a path separator or dots that lead upwards, is
    // refused, and the folder's own name, g, is used instead.
    for (const auto& [line, base] : {std::pair{"Quest\r\nmore", "g/quest"},
                                     {"ninechars", "g/g"},
                                     {"../x", "g/g"},
                                     {"..\\x", "g/g"},
                                     {"..", "g/g"}}) {
        write_text("g/archinym.lmp", line);
        set_game_prefix();
        EXPECT_EQ(game_base_path, base) << line;
    }
}

TEST_F(Opening, CleaningTakesOnlyTemporaryFilesFromAGameFolder) {
    // Whether or not the flag has caught up with the folder.
    for (const bool in_place : {true, false}) {
        // The extension decides what goes from the game folder: a.tmp and b.bmd are deleted, while
        // the file called plain tmp has no extension and stays. In the temp folder everything
        // goes, hidden files and the contents of playing.tmp included.
        for (const char* file : {"g/demo.gen", "g/a.tmp", "g/b.bmd", "g/tmp", "temp/5.kvx",
                                 "temp/.hidden", "temp/playing.tmp/other.gen"})
            write_text(file, "x");
        playing_folder_in_place = in_place;
        cleanworkfolders();
        EXPECT_THAT(folder_contents("g"),
                    ElementsAre(Key("archinym.lmp"), Key("demo.gen"), Key("tmp")));
        EXPECT_THAT(folder_contents("temp"), IsEmpty());
        EXPECT_THAT(folder_contents("temp/playing.tmp"), IsEmpty());
    }
}

TEST(OpeningArchives, CurrentGameIsUnpackedLoggedAndLeftAsItIs) {
    builder::Game game;
    game.add_script({});
    open_test_game(game);
    // Taken before opening, so that the last check can show that playing from an archive writes
    // nothing back to it.
    const Bytes archive = read_bytes("game.rpg");
    open_game_data();
    EXPECT_THAT(log_lines(), ElementsAre("Playing game game.rpg (Test Game) 01-02-2011 09:08:07"));
    EXPECT_EQ(machine.title, "Test Game");
    EXPECT_THAT(folder_contents(temp_folder),
                ElementsAre(Key(StartsWith("1.kv")), Key("dt1.tmp"), Key("for.tmp")));
    EXPECT_TRUE(read_bytes("game.rpg") == archive);
}

TEST(OpeningArchives, SecondGameShowsNothingOfTheFirst) {
    builder::Game first;
    first.add_script({}, 0, "first");
    // Makes the first game's font differ from the built-in one. Otherwise the font check on the
    // second game would pass even if the old font had stayed loaded.
    first.font[260] = 0x1234;
    first.general[gen_word::starting_gold] = 500;
    open_test_game(first);
    // Loading map data, a script name and hero frames fills the state that could leak into the
    // next game. Without these steps the checks at the end would prove nothing.
    load_map_general(0);
    EXPECT_EQ(scriptdisplayname(1, 0), "first");
    EXPECT_TRUE(load_sprite_frames(SpriteKind::hero, 0));

    builder::Game damaged;
    // Each of these lumps would normally overwrite something the first game loaded. With them
    // absent, only an explicit reset can remove the old values.
    damaged.missing_lumps = {".fnt", ".gen", ".pt0", ".dt1", "plotscr.lst"};
    ASSERT_TRUE(damaged.write_archive("second.rpg"));
    const Bytes archive = read_bytes("second.rpg");
    set_game_file("second.rpg");
    // The stage lets opening pause for key presses, so the test can look at the state while a
    // message box is waiting. By then the font must already be the built-in one.
    Stage stage(open_game_data);
    EXPECT_FALSE(stage.finished());
    EXPECT_EQ(font_array, builtin_font);
    // Each Enter dismisses a box. The limit of 20 makes an endless series of boxes fail the
    // assertion below instead of hanging the test.
    for (int box = 0; box < 20 && !stage.finished(); ++box)
        stage.tap(key::enter);
    ASSERT_TRUE(stage.finished());

    EXPECT_EQ(gen[gen_word::starting_gold], 0);
    EXPECT_FALSE(map_tileset);
    EXPECT_EQ(scriptdisplayname(1, 0), "[id 1]");
    EXPECT_FALSE(load_sprite_frames(SpriteKind::hero, 0));
    EXPECT_FALSE(fileexists(enemy_working_copy()));
    EXPECT_TRUE(read_bytes("second.rpg") == archive); // although it was upgraded from version 0
}

// A folder with one map and two of most things, in the form of any old version. Unset words of its
// records hold -1, so that clearing shows.
class Upgrade : public LumpFolder {
protected:
    Upgrade() {
        videoopen();
    }

    static void write_old_game(int version, WordRuns general = {}) {
        // Clears out lumps left by an earlier call. Tests call this several times, and a lump made
        // by a previous upgrade would otherwise hide the step that makes it.
        std::filesystem::remove_all("g");
        general.insert({{34, {1, 1, 1, 1, 0, 1}}, {59, {3}}, {79, {2}}, {95, {version}}});
        general.insert({{101, {0xFF}}, {94, {-1}}});
        const auto unset = [](int count) { return std::vector<int>(count, -1); };
        write_text("g/archinym.lmp", "demo");
        write_bytes("g/demo.gen", bsave(words_with(361, general)));
        write_bytes("g/demo.fnt", bsave(unset(1024)));
        write_bytes("g/demo.mas", bsave({63, 0, 1}));
        write_words("g/demo.say", unset(400));
        write_bytes("g/demo.dor", bsave(words_with(6000, {{300, {7}}})));
        // After the two size words come the tile bytes 158, 157, 158 and 0. A map of 2 by 1 needs
        // only two of them, so the upgrade from version 0 or 1 drops the last word, turns 158 into
        // 206 and leaves 157 alone.
        write_bytes("g/demo.t00", bsave({2, 1, 158 + 157 * 256, 158}));
        write_bytes("g/demo.d00", bsave(words_with(1000, {{0, {1}}, {203, {4}}, {601, {5}}})));
        write_words("g/demo.dt0", std::vector<int>(636));
        write_words("g/demo.dt1", unset(320));
        write_words("g/demo.dt6", unset(80));
        write_words("g/demo.for", unset(80));
        write_words("g/demo.map", unset(40));
        write_words("g/demo.stf", unset(1600));
        // Commas and line breaks both separate names, and an empty line still takes a number:
        // Theme is 0, Inn 1, song 2 has no name and Boss is 3.
        write_text("g/demo.sng", "Theme,Inn\r\n\r\nBoss\r\n");
        write_text("g/demo.5", "song");
        // Before version 5 the palettes are a bsave file, afterwards bare words that begin with
        // eight header words. Old word 15 therefore ends up at 8 + 15 = 23, and both forms must
        // give the same 24 words once upgraded.
        if (version < 5)
            write_bytes("g/demo.pal", bsave(words_with(800, {{15, {9}}})));
        else
            write_words("g/demo.pal", words_with(24, {{0, {4444, 1}}, {23, {9}}}));
        // Leaves only the messages of the opening that follows for upgrade_notes to find.
        clear_log();
    }
};

TEST_F(Upgrade, TakesEveryVersionThroughItsLaterStepsOnce) {
    for (int version = 0; version <= 5; ++version) {
        SCOPED_TRACE(version);
        write_old_game(version);
        open_game_data();
        const std::vector<int> general = read_bsave("g/demo.gen");
        ASSERT_EQ(general.size(), 500);
        EXPECT_THAT(gen, ElementsAreArray(slice(general, 0, 361)));
        EXPECT_EQ(general[95], 6);

        // Version 0 clears bytes 731 to 798. The bytes on either side are checked too, since a
        // range that is off by one would destroy data that must keep its 255.
        const Bytes boxes = read_bytes("g/demo.say");
        EXPECT_THAT((Bytes{boxes[730], boxes[731], boxes[798], boxes[799]}),
                    ElementsAre(255, version == 0 ? 0 : 255, version == 0 ? 0 : 255, 255));

        EXPECT_EQ(font_array == builtin_font, version <= 1);
        EXPECT_TRUE(read_bytes("g/demo.fnt") == bsave({font_array.begin(), font_array.end()}));
        if (version <= 1) {
            EXPECT_EQ(read_words("g/demo.dox"), words_with(6000, {{300, {7}}}));
            EXPECT_EQ(slice(read_words("g/demo.tap"), 580, 20),
                      words_with(20, {{0, {112, 0, 5, 3, 5, 4}}, {11, {3, 1, 3, 1}}}));
            EXPECT_EQ(read_bytes("g/demo.t00"), bsave({2, 1, 206 + 157 * 256}));
        }
        if (version <= 2) {
            // These are words 26 to 39. The last six held 1, 1, 1, 1, 0, 1 in the old game, so the
            // step replaces values that are already there as well as filling unset ones.
            EXPECT_THAT(slice(general, 26, 14), ElementsAre(40, 149, 79, 29, 119, 149, 99, 14, 200,
                                                            59, 500, 1000, 99, 999));
        }
        const std::vector<int> attack_words{1, -1, -5, 0x1F, 0, 0x800};
        // Attack records are 40 words long, so word 58 is word 18 of attack 1. Later versions must
        // not run this step, and there the words do not match.
        EXPECT_EQ(slice(read_words("g/demo.dt6"), 58, 6) == attack_words, version <= 3);
        EXPECT_EQ(general[101], version <= 3 ? 0x3F : 0xFF);
        EXPECT_EQ(read_words("g/demo.pal"), words_with(24, {{0, {4444, 1}}, {23, {9}}}));
        // Words 74 and 75 are words 34 and 35 of the second 40-word record. They are cleared, and
        // their neighbours keep -1.
        EXPECT_THAT(slice(read_words("g/demo.for"), 73, 4), ElementsAre(-1, 0, 0, -1));

        // Opening an upgraded game again must change no byte of any lump, as every step is meant
        // for one run only.
        const auto upgraded = folder_contents("g");
        clear_log();
        open_game_data();
        EXPECT_TRUE(folder_contents("g") == upgraded);
        EXPECT_THAT(upgrade_notes(), ElementsAre(_, "add vehicle data"));
    }
}

TEST_F(Upgrade, AddsTheLumpsThatAreMissingAndEnlargesRecords) {
    write_old_game(6);
    // With no archinym.lmp the base name comes from the folder, so the folder is renamed to demo
    // to match its lumps.
    filedeleteifexists("g/archinym.lmp");
    std::filesystem::rename("g", "demo");
    set_game_file("demo");
    // A tiny archive with one lump: the name, a zero to end it, four size bytes with the high half
    // first (0, 0, 2, 0 is 2), then the two data bytes, which read back as the word 8.
    write_bytes("veldrake.new", joined({text_bytes("VELDRAKE.VEH"), {0, 0, 0, 2, 0, 8, 0}}));
    open_game_data();

    // Map records grow from 20 to 22 words. Words 20 and 21 are the zeros added to the first
    // record, and word 22 starts the second, still at -1.
    EXPECT_THAT(slice(read_words("demo/demo.map"), 19, 4), ElementsAre(-1, 0, 0, -1));
    EXPECT_THAT(read_text("demo/archinym.lmp"), StartsWith("demo\r\nVELDRAKE"));
    EXPECT_THAT(read_words("demo/demo.veh"), ElementsAre(8));
    EXPECT_EQ(gen[gen_word::last_vehicle], 2);
    EXPECT_THAT(read_words("demo/binsize.bin"), ElementsAre(122, 84, 32, 34, 44, 48, 64, 96, 400));
    EXPECT_EQ(read_bytes("demo/attack.bin"), Bytes(244));
    EXPECT_EQ(slice(read_words("demo/demo.dt1"), 176, 38), words_with(38, {{0, {-1}}, {37, {-1}}}));
    EXPECT_EQ(filelength("demo/demo.stf"), 4200);
    EXPECT_EQ(gen[gen_word::last_song], 5);
    // The file demo.5 makes 5 the last song, though only four numbers are covered by the name
    // list. Six records of 32 bytes make 192.
    EXPECT_EQ(filelength("demo/songdata.bin"), 192);
    EXPECT_EQ(songname(1, false) + songname(3, false), "InnBoss");
    // The header gives 4 and 768 as little-endian words, then come 256 colours of three bytes. Old
    // levels are stretched from 63 to 255: 63 becomes 255, 1 becomes 7 and 0 stays 0.
    EXPECT_EQ(read_bytes("demo/palettes.bin"), joined({{4, 0, 0, 3, 255, 0, 7}, Bytes(765)}));
    EXPECT_THAT(slice(read_words("demo/uicolors.bin"), 96, 48), ElementsAreArray(legacyuicolors));

    EXPECT_EQ(read_words("demo/menus.bin"), words_with(23, {{14, {1}}, {20, {14}}}));
    const std::vector<int> items = read_words("demo/menuitem.bin");
    ASSERT_EQ(items.size(), 9 * 32);
    // Slots run on from 0 to 8 while the screen numbers have gaps, so the two are counted apart.
    // Only screens 7 and 8 have word 28 set.
    for (int slot = 0; const int screen : {0, 1, 2, 3, 6, 7, 8, 10, 11}) {
        const int hidden = screen == 7 || screen == 8;
        EXPECT_EQ(slice(items, 32 * slot, 32),
                  words_with(32, {{0, {1}}, {21, {slot, 1, screen}}, {28, {hidden}}}));
        ++slot;
    }
    EXPECT_EQ(gen[gen_word::last_menu_item], 8);
    EXPECT_THAT(upgrade_notes(),
                IsSupersetOf({"Auto-Updating obsolete RPG file", "demo.map record size = 44"}));
}

TEST_F(Upgrade, AppliesEachFixWhoseBitIsClear) {
    // Attack 0 stuns; attack 1 sets the stun counter to a percentage. A newer editor wrote them.
    const auto write_game = [] {
        write_old_game(6);
        // Records of 130 bytes are longer than the 122 that an upgrade gives by itself. They must
        // keep that length, so attack 1 starts at word 65 of attack.bin.
        write_words("g/binsize.bin", {130});
        write_words("g/demo.dt6", words_with(80, {{18, {14}}, {45, {5}}, {58, {14}}}));
        write_words("g/attack.bin", words_with(130, {{117, {1, 1, 1, 1, 1, 1, 1, 1, 1}}}));
    };
    write_game();
    // With all bits set, each fix counts as done and the lumps must stay as they are.
    write_words("g/fixbits.bin", {0xFF});
    const auto before = folder_contents("g");
    open_game_data();
    for (const char* lump : {"attack.bin", "demo.dt0", "demo.dt1", "demo.d00"})
        EXPECT_TRUE(folder_contents("g")[lump] == before.at(lump)) << lump;
    EXPECT_THAT((std::array{gen[59], gen[82], gen[177]}), ElementsAre(3, 0, 0));

    // Writing the game afresh also removes fixbits.bin. Its absence counts as no bit set, so the
    // fixes run and the file is created with 0xFF.
    write_game();
    open_game_data();
    EXPECT_THAT(read_words("g/fixbits.bin"), ElementsAre(0xFF));
    // Nine ones were written from word 117 on. Words 118 to 124 are cleared, while the ones at
    // both ends stay.
    EXPECT_EQ(read_words("g/attack.bin"), words_with(130, {{25, {4096}}, {117, {1}}, {125, {1}}}));
    EXPECT_THAT(slice(read_words("g/demo.dt0"), 318 + 297, 4), ElementsAre(24, 0, -20, 0));
    EXPECT_THAT(slice(read_words("g/demo.dt1"), 181, 4), ElementsAre(-1, 0, 0, -1));
    EXPECT_THAT((std::array{gen[59], gen[82], gen[177]}), ElementsAre(0, 254, 1));
    // Word 203 is the last one in use within the first columns of 200, and belongs to entry 3.
    // Entries up to 3 therefore keep their 0, and entry 4 is the first to be marked unused with
    // -1.
    EXPECT_THAT(slice(read_bsave("g/demo.d00"), 0, 5), ElementsAre(1, 0, 0, 0, -1));

    write_game();
    // One non-zero hand position, here the last of hero 1, shows that the hands have been placed.
    // The defaults are then withheld from all heroes, hero 0 with its zeros included.
    const std::vector<int> placed_hands = words_with(636, {{618, {1}}});
    write_words("g/demo.dt0", placed_hands);
    open_game_data();
    EXPECT_EQ(read_words("g/demo.dt0"), placed_hands);
}

TEST_F(Upgrade, ReachesTheLastMapPastUnusedMapNumbers) {
    // Word 0 makes 100 the highest map number, but only maps 0 and 100 have files. The fix must
    // pass over the gap and not stop at the first map it cannot find.
    write_old_game(6, {{0, {100}}});
    write_bytes("g/100.d", bsave(std::vector<int>(1000)));
    open_game_data();
    EXPECT_THAT(slice(read_bsave("g/100.d"), 0, 3), ElementsAre(0, -1, -1));
}

TEST_F(Upgrade, CarriesThePasscodeThroughItsThreeForms) {
    // The letters are stored three higher than they read, and words 98 and 99 both hold 3, which
    // fits the shift as well as the length.
    write_old_game(2, {{5, {'k' + 3, 'e' + 3, 'y' + 3}}, {98, {3, 3}}});
    open_game_data();
    EXPECT_EQ(gen[5], 256);
    EXPECT_EQ(passcoderead(), "key");

    write_old_game(5);
    open_game_data();
    EXPECT_EQ(passcoderead(), "");
}

TEST_F(Upgrade, RewritesALumpUnderItsOwnLetterCase) {
    write_old_game(0);
    for (const auto& [name, bytes] : folder_contents("g"))
        std::filesystem::rename("g/" + name, "g/" + uppercase(name));
    open_game_data();
    EXPECT_EQ(read_bsave("g/DEMO.GEN")[95], 6);
    for (const auto& [name, bytes] : folder_contents("g"))
        EXPECT_TRUE(name == uppercase(name) || !fileexists("g/" + uppercase(name))) << name;
}

TEST_F(Upgrade, StopsAtALumpItCannotWriteAndGoesOnNextTime) {
    write_old_game(3);
    const Bytes palettes = read_bytes("g/demo.pal");
    // The step from 3 to 4 succeeds and the palette step after it fails. The version must be
    // stored after each step, so that the next opening resumes at 4. The test needs a user who is
    // bound by file permissions.
    std::filesystem::permissions("g/demo.pal", std::filesystem::perms::owner_read);
    open_game_data();
    EXPECT_EQ(upgrade_notes().back(), "A lump could not be upgraded");
    EXPECT_EQ(gen[gen_word::format_version], 4);
    EXPECT_EQ(read_bytes("g/demo.pal"), palettes);

    std::filesystem::permissions("g/demo.pal", std::filesystem::perms::owner_all);
    open_game_data();
    EXPECT_EQ(gen[gen_word::format_version], 6);
    EXPECT_EQ(read_words("g/demo.dt6")[18], 1); // a second pass over the attacks would clear it
}

TEST_F(Upgrade, LeavesAFolderAloneWhoseGeneralDataItCannotUse) {
    for (const bool read_only : {true, false}) {
        write_old_game(3);
        if (read_only)
            std::filesystem::permissions("g/demo.gen", std::filesystem::perms::owner_read);
        else
            std::filesystem::resize_file("g/demo.gen", 100);
        // Taken after the general data were locked or cut short, so that it records the very state
        // which must survive.
        const auto before = folder_contents("g");
        open_game_data();
        EXPECT_THAT(upgrade_notes(),
                    ElementsAre(_, read_only ? "g not writable" : "general data damaged",
                                "Making no attempt to upgrade"));
        EXPECT_TRUE(folder_contents("g") == before);
    }
}

TEST_F(Upgrade, IsBoundedByTheLumpsWhateverTheGeneralDataClaim) {
    for (const int filler : {32767, -32768}) {
        SCOPED_TRACE(filler);
        write_old_game(3);
        std::vector<int> general(361, filler);
        // The version is the one word that must stay true, as it selects the steps to run. The
        // other words claim absurdly many or negative counts.
        general[95] = 3;
        write_bytes("g/demo.gen", bsave(general));
        open_game_data();
        EXPECT_EQ(gen[gen_word::format_version], 6);
        EXPECT_THAT(read_words("g/fixbits.bin"), ElementsAre(0xFF));
        // The hero and enemy lumps keep their 636 and 320 words, and the short log shows that no
        // step ran on, message by message, through records that do not exist.
        EXPECT_EQ(filelength("g/demo.dt0"), 1272);
        EXPECT_EQ(filelength("g/demo.dt1"), 640);
        EXPECT_LT(log_lines().size(), 100);
    }
}

} // namespace
