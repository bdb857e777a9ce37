// What the chooser lists, in which order, and what it says about each entry.
#include "builder/archive.h"
#include "builder/audio.h"
#include "chooser/listing.h"
#include "chooser/previews.h"
#include "engine/music.h"
#include "engine/pages.h"
#include "engine/temp_folder.h"
#include "engine/text.h"
#include "engine/ui_colors.h"
#include "platform/scripted/speaker.h"
#include "support/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using platform::scripted::speaker;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// Fills a ChooserState by hand and builds its list once, with no chooser running. An existing temp
// folder is no error, so a test may call this repeatedly.
ChooserState listed(ChooserKind kind, const std::string& mask, const std::string& folder = "in/") {
    fs::create_directory("temp");
    temp_folder = scratch_folder() + "temp/";
    ChooserState state;
    state.kind = kind;
    state.mask = mask;
    state.temp = temp_folder;
    state.folder = scratch_folder() + folder;
    state.rows = 16;
    chooser_build_list(state);
    return state;
}

ChooserState listed_games(const std::string& folder = "in/") {
    return listed(ChooserKind::game, "*.rpg", folder);
}

// "caption: information line" for all that the folder holds; "!" marks what cannot be picked.
std::vector<std::string> contents(ChooserState state) {
    std::vector<std::string> lines;
    // Describing works on the row under the cursor and leaves its text in info, so the cursor is
    // moved over every row. state is a copy, and the caller's cursor stays where the build put it.
    for (state.cursor = 0; state.cursor <= state.last(); ++state.cursor) {
        const ChooserEntry& entry = state.entries[state.cursor];
        const bool refused = entry.kind == RowKind::unselectable;
        // Leaves out the drives and the rows of the path, which depend on where the test runs.
        if (!refused && entry.kind != RowKind::file && entry.kind != RowKind::subfolder)
            continue;
        chooser_describe_entry(state);
        lines.push_back(concat(refused ? "!" : "", entry.caption, ": ", state.info));
    }
    return lines;
}

// A length word and 38 bytes of text. Longer text is cut and shorter text filled with '#', which
// would show up in a caption if the reader went past the stored length.
Bytes caption_record(std::string text, int stored_length) {
    text.resize(38, '#');
    return joined({word_bytes({stored_length}), text_bytes(text)});
}

builder::Lumps captions(const std::string& name, const std::string& description) {
    // The length stored is that of the whole text: a name of 50 characters says 50, though its
    // record holds 38.
    return {{"browse.txt", joined({caption_record(name, text_length(name)),
                                   caption_record(description, text_length(description))})}};
}

void write_game(const std::string& path, const builder::Lumps& lumps) {
    write_bytes(path, builder::archive_bytes(lumps));
}

void write_bitmap_header(const std::string& path, int width, int height, int bits) {
    // The words given fill 30 bytes with the marker; the resize adds zeros up to 54, the size of
    // both headers. No pixels follow.
    Bytes bytes = joined(
        {text_bytes("BM"), word_bytes({0, 0, 0, 0, 54, 0, 40, 0, width, 0, height, 0, 1, bits})});
    bytes.resize(54);
    write_bytes(path, bytes);
}

std::int64_t bytes_read_by_process() {
    std::string label;
    // Stays -1 if the file cannot be opened, which the caller takes as a reason to skip.
    std::int64_t count = -1;
    std::ifstream("/proc/self/io") >> label >> count;
    return count;
}

} // namespace

TEST(ChooserListing, FoldersComeBeforeGamesAndEachSortsByItsCaption) {
    for (const char* folder : {"in/b", "in/A", "in/work.tmp", "in/.hidden", "in/.secret.rpgdir"})
        fs::create_directories(folder);
    // The target is relative to the link's own folder, so this points to in/A.
    fs::create_directory_symlink("A", "in/link");
    write_text("in/c.rpg", "");
    write_text("in/B.RPG", "");
    write_text("in/.shy.rpg", "");
    write_text("in/notes.txt", "");
    write_game("in/a.rpg", captions(std::string(50, 'z'), "Long"));
    write_game("in/nameless.rpg", captions("", "No name"));
    // A negative length counts as no name, so the file name becomes the caption. The record of the
    // description is absent, which leaves that empty.
    write_game("in/negative.rpg", {{"browse.txt", caption_record("Unseen", -1)}});
    write_bytes("in/z.RpgDir/BROWSE.TXT", captions("b", "Unpacked").at("browse.txt"));

    ChooserState state = listed_games();
    EXPECT_THAT(contents(state),
                ElementsAre("A: Subdirectory", "b: Subdirectory", "link: Subdirectory",
                            "b: Unpacked", "B.RPG: ", "c.rpg: ", "nameless.rpg: No name",
                            "negative.rpg: ", std::string(38, 'z') + ": Long"));
    // The cursor starts on the first game, past the subfolders. That is z.RpgDir, because its
    // caption "b" sorts before "B.RPG".
    EXPECT_EQ(state.entries[state.cursor].file_name, "z.RpgDir");
    EXPECT_TRUE(fs::is_empty("temp"));

    state.hidden_too = true;
    chooser_build_list(state);
    EXPECT_THAT(contents(state),
                testing::IsSupersetOf({".hidden: Subdirectory", ".secret.rpgdir: ", ".shy.rpg: "}));
}

TEST(ChooserListing, GamesOfOneNameComeInTheOrderOfTheCaptionSort) {
    // Listed as a, x, y: the first pass swaps y to the front, and x is not swapped past it.
    write_game("in/a.rpg", captions("Zed", "Last"));
    write_game("in/x.rpg", captions("Quest", "Ex"));
    write_game("in/y.rpg", captions("Quest", "Why"));

    // A stable sort would keep x ahead of y and give "Quest: Ex" first.
    EXPECT_THAT(contents(listed_games()), ElementsAre("Quest: Why", "Quest: Ex", "Zed: Last"));
}

TEST(ChooserListing, OddEntriesNeitherHangItNorBorrowADescription) {
    const Bytes whole = builder::archive_bytes(captions("First", "Mine alone"));
    write_bytes("in/a.rpg", whole);
    // Cuts the header inside its size: ten bytes of name, the closing zero and two of the four
    // size bytes.
    write_bytes("in/b-cut.rpg", Bytes(whole.begin(), whole.begin() + 13));
    // The high word comes first, so -1 and -6 together make -6. The header is 6 bytes long, and a
    // reader that went by this size would return to its start for ever.
    write_bytes("in/c-negative.rpg", joined({text_bytes("X"), {0}, word_bytes({-1, -6})}));
    // Holds no zero byte, so the name of its first lump has no end.
    write_text("in/d-text.rpg", std::string(100, 'x'));
    write_bytes("in/line\nbreak.rpg", whole);
    fs::create_symlink("nowhere", "in/broken.rpg");
    fs::create_symlink("/dev/zero", "in/device.rpg");
    fs::create_directory("in/e.rpgdir");
    // Opening a pipe to read waits for a writer, and there is none here: the test would hang if
    // the listing opened it.
    ASSERT_EQ(mkfifo("in/pipe.rpg", 0600), 0);
    ASSERT_EQ(mkfifo("in/e.rpgdir/browse.txt", 0600), 0);
    // Captions left by an earlier game. 0.rpg has none of its own and sorts first, so it would be
    // the one to show them.
    write_bytes("temp/browse.txt", captions("Stale", "Left over").at("browse.txt"));
    write_text("in/0.rpg", "");

    EXPECT_THAT(contents(listed_games()),
                ElementsAre("0.rpg: ", "b-cut.rpg: ", "c-negative.rpg: ", "d-text.rpg: ",
                            "e.rpgdir: ", "First: Mine alone"));
}

TEST(ChooserListing, ReadsNoneOfAGamesData) {
    // 64 MiB. The high word is 1024 and the low word 0, which is why the header can give the low
    // one as a plain 0.
    constexpr int lump_bytes = 0x4000000;
    const Bytes header = joined({text_bytes("BIG.TIL"), {0}, word_bytes({lump_bytes >> 16, 0})});
    write_bytes("in/big.rpg", header);
    // Extends the file with zeros, so the big lump need not be written. The captions go behind it
    // and are found only by getting past it.
    fs::resize_file("in/big.rpg", header.size() + lump_bytes);
    const Bytes tail = builder::archive_bytes(captions("Big", "Very"));
    std::ofstream("in/big.rpg", std::ios::app) << std::string(tail.begin(), tail.end());

    const std::int64_t before = bytes_read_by_process();
    if (before < 0)
        GTEST_SKIP() << "this system does not count what a process reads";
    EXPECT_THAT(contents(listed_games()), ElementsAre("Big: Very"));
    // The limit is 671088 bytes, far more than headers and captions take, but far less than the
    // lump.
    EXPECT_LT(bytes_read_by_process() - before, lump_bytes / 100);
}

TEST(ChooserListing, EndsAt256EntriesAndShowsProgressFromTheSecondBuildOn) {
    for (int number = 0; number < 320; ++number)
        fs::create_directories(concat("in/", number, ".tmp")); // read, but not listed
    for (int number = 0; number < 300; ++number)
        write_text(concat("in/", number, ".rpg"), "");
    ui_colors[ui::panel_border] = 9;
    const auto bar_at = [](int x) { return page_buffers[show_page][177 * page_width + x] == 9; };

    ChooserState state = listed_games();
    // The 300 games alone exceed the limit, and the rows of the path count towards the 256 as
    // well.
    EXPECT_EQ(state.last(), 255);
    EXPECT_FALSE(bar_at(6));

    chooser_build_list(state);
    // The bar is complete when the build ends: it covers x from 6 to 314, and the pixels beside it
    // are untouched.
    EXPECT_THAT((std::array{bar_at(5), bar_at(6), bar_at(314), bar_at(315)}),
                ElementsAre(false, true, true, false));
}

TEST(ChooserListing, PathStartsAtItsVolumeWhichMayBeTakenAway) {
    fs::create_directories("stick/saves");
    const std::string volume = scratch_folder() + "stick/";
    ChooserState state = listed_games("stick/saves/");
    // Both drives begin the folder's path. The longer one has to win, so that the path reads
    // volume, saves/ and does not start at "/".
    state.entries = {{RowKind::drive, "/", "/", ""}, {RowKind::drive, volume, volume, ""}};
    state.drive_count = 2;

    chooser_build_list(state);
    ASSERT_EQ(state.last(), 3);
    EXPECT_EQ(state.entries[1].caption, volume + " stick");
    EXPECT_EQ(state.entries[2].caption, volume + " stick");
    EXPECT_EQ(state.entries[3].caption, "saves/");
    EXPECT_EQ(state.cursor, 3);

    // With the volume gone just the two drives remain, the folder is emptied, and info carries the
    // message.
    fs::remove_all("stick");
    chooser_build_list(state);
    EXPECT_EQ(state.info, "Disk not readable");
    EXPECT_FALSE(state.refresh_info);
    EXPECT_EQ(state.last(), 1);
    EXPECT_EQ(state.folder, "");
}

TEST(ChooserListing, TheWayToMyDocumentsIsOneRow) {
    const ChooserState state = listed_games("My Documents/games/");
    // One row for everything down to My Documents/ and one for games/. The first keeps the full
    // path as its file_name.
    ASSERT_EQ(state.last(), state.drive_count + 1);
    EXPECT_EQ(state.entries[state.drive_count].caption, "My Documents/");
    EXPECT_EQ(state.entries[state.drive_count].file_name, scratch_folder() + "My Documents/");
    EXPECT_EQ(state.entries.back().caption, "games/");
}

TEST(ChooserListing, PicturesAndPalettesAreCheckedByTheirHeaders) {
    write_bitmap_header("in/a.bmp", 320, 200, 4);
    write_bitmap_header("in/b.bmp", 321, 200, 4);
    write_bitmap_header("in/c.bmp", 320, 200, 8);
    write_bitmap_header("in/d.bmp", 16, 16, 24);
    write_text("in/e.bmp", "no picture");
    write_bytes("in/f.mas", {0xFD, 0x0D, 0x9E, 0, 0, 0, 6, 63});
    write_bytes("in/g.MAS", {0xFD, 0xD9, 0x9E, 0, 0, 0, 6});
    write_bytes("in/h.mas", {0xFD, 0x0D, 0x9E});

    const std::string a = "a.bmp: 320*200 pixels, 4-bit color";
    const std::string b = "b.bmp: 321*200 pixels, 4-bit color";
    const std::string c = "c.bmp: 320*200 pixels, 8-bit color";
    const std::string d = "d.bmp: 16*16 pixels, 24-bit color";
    // Rows that can be picked come before the refused ones. e.bmp has no bitmap header and is left
    // out entirely, except under any_file, which checks nothing.
    const std::pair<ChooserKind, std::vector<std::string>> cases[] = {
        {ChooserKind::any_file, {"a.bmp: ", "b.bmp: ", "c.bmp: ", "d.bmp: ", "e.bmp: "}},
        {ChooserKind::picture, {a, "!" + b, "!" + c, "!" + d}},
        {ChooserKind::backdrop, {c, "!" + a, "!" + b, "!" + d}},
        {ChooserKind::master_palette,
         {"c.bmp: 8-bit color BMP", d, "f.mas: MAS format", "g.MAS: MAS format (TintKit)",
          "!a.bmp: 4-bit color BMP", "!b.bmp: 4-bit color BMP", "!h.mas: Not a valid MAS file"}},
    };
    // The mask stays "*.bmp" throughout; the .mas files are added by the master_palette kind
    // itself.
    for (const auto& [kind, expected] : cases)
        EXPECT_THAT(contents(listed(kind, "*.bmp")), ElementsAreArray(expected));
}

TEST(ChooserListing, SongsAndSoundsAreCheckedAndPlayed) {
    write_text("in/a.bam", "CBMF");
    write_text("in/b.mid", "MThd");
    write_text("in/c.xm", "Extended Module: ");
    write_bytes("in/e.wav", builder::plain_sound().bytes);
    ASSERT_EQ(std::system("oggenc --quiet -o in/d.ogg in/e.wav"), 0);
    write_text("in/f.mp3", "anything");
    // Lacks the space that ends the marker in c.xm, and is refused for that.
    write_text("in/g.xm", "Extended Module:");
    write_text("in/h.bam", "MThd");
    const std::string in = scratch_folder() + "in/";
    const std::string mp3_refused = "!f.mp3: madplay & oggenc required. See README";
    audioopen();

    EXPECT_THAT(contents(listed(ChooserKind::song, "")),
                ElementsAre("a.bam: ", "b.mid: ", "c.xm: ", "d.ogg: ", mp3_refused,
                            "!g.xm: Not a valid music file", "!h.bam: Not a valid music file"));
    // Describing a row plays it, so the songs appear in list order without the refused ones. The
    // .bam reaches the speaker as a .bmd file.
    EXPECT_THAT(speaker.songs_played,
                ElementsAre(testing::EndsWith(".bmd"), in + "b.mid", in + "c.xm", in + "d.ogg"));
    EXPECT_THAT(speaker.song, IsEmpty());

    // The mask takes one character, a dot and an extension with an m in it. c.xm is reported as no
    // BAM file and yet can be picked, whereas h.bam is refused.
    EXPECT_THAT(contents(listed(ChooserKind::old_song, "?.*m*")),
                testing::IsSupersetOf({"a.bam: ", "c.xm: c.xm is not a valid BAM file",
                                       "!h.bam: h.bam is not a valid BAM file"}));

    EXPECT_THAT(contents(listed(ChooserKind::sound_effect, "")),
                ElementsAre("d.ogg: ", "e.wav: ", mp3_refused));
    EXPECT_THAT(speaker.sounds_played, ElementsAre(in + "d.ogg", in + "e.wav"));
    EXPECT_EQ(effectslotfind(-1), no_effect_slot);
}

TEST(ChooserListing, WithTheConvertersAnMp3CanBePickedButIsNotPlayed) {
    // It is enough that files with the converters' names exist: these hold plain text and could
    // not convert anything.
    for (const char* file : {"in/f.mp3", "madplay", "support/oggenc"})
        write_text(file, "anything");
    audioopen();
    EXPECT_THAT(contents(listed(ChooserKind::song, "")),
                ElementsAre("f.mp3: Cannot preview MP3, try importing"));
    EXPECT_THAT(speaker.songs_played, IsEmpty());
}
