// Paths, files, lump archives and the temporary folder.
#include "engine/drives.h"
#include "engine/files.h"
#include "engine/lumps.h"
#include "engine/paths.h"
#include "engine/temp_folder.h"
#include "engine/text.h"
#include "platform/process.h"
#include "support/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

namespace {

// The length is passed as raw bytes and not compared with the data, so a test can write a size
// that is wrong or negative.
Bytes entry(std::string_view name, const Bytes& length, const Bytes& data = {}) {
    return joined({text_bytes(name), {0}, length, data});
}

// The size is two words, the high one first, each with its low byte first: five bytes of data give
// 0, 0, 5, 0. The high word is fixed at 0 here, so larger lumps need entry().
Bytes lump(std::string_view name, std::string_view data) {
    return entry(name, word_bytes({0, text_length(data)}), text_bytes(data));
}

std::vector<std::string> files_in(const std::string& folder) {
    return filenamesmatching(folder + "/*.*", file_attribute::all_files);
}

// Unpacks into a fresh folder "out".
void unpack(const Bytes& archive, const std::string& mask = "") {
    // Without a fresh folder and an empty log, files and messages of one case in a loop would leak
    // into the next.
    fs::remove_all("out");
    dircreate("out");
    clear_log();
    write_bytes("game.rpg", archive);
    lumpextract("game.rpg", mask, "out");
}

// The first line of /proc/self/io holds a label and the number of bytes this process got from read
// calls. Seeking adds nothing to it.
std::int64_t bytes_read_by_process() {
    std::string label;
    std::int64_t count = 0;
    std::ifstream("/proc/self/io") >> label >> count;
    return count;
}

// A dot counts only in the last part of the path. After a trailing slash the name and extension
// are empty, yet the stem loses both slash and extension: "a/quest.rpgdir/" gives "a/quest".
TEST(Paths, AreTakenApart) {
    const struct {
        std::string path, folder, name, extension, stem;
    } cases[] = {
        {"/games/my.quest.rpg", "/games", "my.quest.rpg", "rpg", "/games/my.quest"},
        {"quest", "", "quest", "", "quest"},
        {"v1.2/quest", "v1.2", "quest", "", "v1.2/quest"},
        {"a/quest.rpgdir/", "a/quest.rpgdir", "", "", "a/quest"},
        {"", "", "", "", ""},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(pathdirectory(expected.path), expected.folder);
        EXPECT_EQ(pathfilename(expected.path), expected.name);
        EXPECT_EQ(pathextension(expected.path), expected.extension);
        EXPECT_EQ(pathnoextension(expected.path), expected.stem);
    }
}

// A star at the end may stand for nothing, so "a" fits "a**", but "abc" fails "a**c". In "axbxb"
// the star must run past the first b, because the mask has to use up the whole name.
TEST(Paths, AnInnerStarTakesAtLeastOneCharacter) {
    const struct {
        const char *name, *mask;
        bool matches;
    } cases[] = {
        {"x", "", true},          {"a.txt", "*.txt", true}, {".txt", "*.txt", false},
        {"map", "map*", true},    {"ab", "a*b", false},     {"axbxb", "a*b", true},
        {"axbx", "a*b", false},   {"Map", "map", false},    {"map1", "map?", true},
        {"map", "map?", false},   {"maps", "map", false},   {"a", "a**", true},
        {"a.b.cd", "*.*d", true}, {"abc", "a**c", false},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(wildcardmatch(expected.name, expected.mask), expected.matches)
            << expected.name << " against " << expected.mask;
    }
}

TEST(Files, OnlyRegularFilesExistAndOnlyOddFailuresAreLogged) {
    // Opening a pipe that has no writer would block, so a check that opens the path before looking
    // at its type would hang here.
    mkfifo("pipe", 0600);
    dircreate("folder");
    for (const char* path : {"", "missing", "pipe", "folder", "/dev/zero"})
        EXPECT_FALSE(fileexists(path)) << path;
    EXPECT_THAT(log_lines(), IsEmpty());

    fs::create_symlink("loop", "loop");
    EXPECT_FALSE(filereadable("loop"));
    EXPECT_THAT(log_lines(), ElementsAre(concat("Error ", ELOOP, " reading loop")));

    EXPECT_FALSE(filewritable("missing/new"));
    // Asking whether a new file is writable also creates it.
    EXPECT_TRUE(filewritable("new"));
    EXPECT_TRUE(fileexists("new"));
}

TEST(Files, ACopyReplacesItsDestinationButNeverEmptiesItsSource) {
    write_text("source", "new");
    write_text("copy", "longer than that");
    EXPECT_TRUE(filecopy("source", "copy"));
    EXPECT_FALSE(filecopy("missing", "copy"));
    EXPECT_EQ(read_text("copy"), "new");
    // Both spellings name one file, so comparing the path strings is not enough: emptying the
    // destination first would lose the text.
    filecopy("source", "./source");
    EXPECT_EQ(read_text("source"), "new");
}

TEST(Files, LinesEndEitherWay) {
    write_text("list", "one\r\n\ntwo\nthree");
    EXPECT_THAT(filereadlines("list", 9), ElementsAre("one", "", "two", "three"));
    EXPECT_THAT(filereadlines("list", 1), ElementsAre("one"));
}

// Names come in byte order: the dot before B, and B before a. The pipe, the link to nothing and
// the name with a line break are left out; the last would look like two entries in a list of one
// name per line. A link to a folder counts as a folder.
TEST(Files, ListingsGoByKindAndIgnoreLetterCase) {
    for (const char* name : {"B.RPG", "a.rpg", ".c.rpg", "plain", "x\ny.rpg", "sub/f", ".dot/f"})
        write_text(concat("in/", name), "");
    mkfifo("in/pipe.rpg", 0600);
    fs::create_symlink("nothing", "in/broken.rpg");
    fs::create_symlink("sub", "in/link");

    using namespace file_attribute;
    const auto listed = [](const char* mask, int attribute) {
        filelisttofile(mask, attribute, "list");
        return read_text("list");
    };
    EXPECT_EQ(listed("in/*.rpg", visible_files), "B.RPG\r\na.rpg\r\n");
    EXPECT_EQ(listed("in/*.Rpg", visible_files | hidden), ".c.rpg\r\nB.RPG\r\na.rpg\r\n");
    EXPECT_EQ(listed("in/*.*", all_files), ".c.rpg\r\nB.RPG\r\na.rpg\r\nplain\r\n");
    EXPECT_EQ(listed("in/*.*", folder), ".dot\r\nlink\r\nsub\r\n");
    EXPECT_EQ(listed("in/*.*", visible_folders), "link\r\nsub\r\n");
    EXPECT_EQ(listed("nowhere/*.*", all_files), "");
}

TEST(Files, APatchFollowsALinkAndKeepsPermissions) {
    dircreate("store");
    dircreate("game");
    // The link leads nowhere yet, and its target is relative to "game". The first patch creates
    // that target and fills the gap before position 2 with zeros; the second changes byte 0 alone,
    // which gives 5, 0, 7.
    fs::create_symlink("../store/real.sav", "game/a.sav");
    ASSERT_TRUE(filepatchatomically("game/a.sav", {{2, {7}}}));
    fs::permissions("store/real.sav", fs::perms(0640));
    ASSERT_TRUE(filepatchatomically("game/a.sav", {{0, {5}}}));

    EXPECT_TRUE(fs::is_symlink("game/a.sav"));
    EXPECT_EQ(read_bytes("store/real.sav"), (Bytes{5, 0, 7}));
    EXPECT_EQ(fs::status("store/real.sav").permissions(), fs::perms(0640));
}

TEST(Files, APatchReplacesNothingThatItCannotOrMayNotChange) {
    write_text("in/locked", "old");
    fs::permissions("in/locked", fs::perms(0444));
    mkfifo("in/pipe", 0600);
    fs::create_symlink("loop", "in/loop");
    for (const char* path : {"in/locked", "in/pipe", "in/loop", "in/missing/save"})
        EXPECT_FALSE(filepatchatomically(path, {{0, {1}}})) << path;
    // A temporary file left behind by a failed patch would be listed here. The pipe and the
    // looping link are not regular files, so they do not appear.
    EXPECT_THAT(files_in("in"), ElementsAre("locked"));
    EXPECT_EQ(read_text("in/locked"), "old");
}

TEST(Lumps, AreUnpackedUnderLowerCaseNames) {
    // This size is stored as high word 1 and low word 0x8002. The low word has its top bit set, so
    // reading it as a signed number would give a wrong length.
    const Bytes large(0x18002, 9);
    const std::string longest(50, 'n');
    unpack(joined({entry("BIG.DAT", {0x01, 0x00, 0x02, 0x80}, large), lump(longest, "x"),
                   lump("Empty", "")}));
    EXPECT_THAT(files_in("out"), ElementsAre("big.dat", "empty", longest));
    EXPECT_EQ(read_bytes("out/big.dat"), large);
    EXPECT_THAT(log_lines(), IsEmpty());

    unpack({});
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST(Lumps, AMaskWithoutWildcardsStopsAtItsLump) {
    // The last lump is named "/", which cannot be a file name. The empty log after "B.Y" shows
    // that reading ended before it, while "*.X" has to go on past B.Y to reach C.X.
    const Bytes archive =
        joined({lump("A.X", "1"), lump("B.Y", "2"), lump("C.X", "3"), lump("/", "")});
    unpack(archive, "B.Y");
    EXPECT_THAT(files_in("out"), ElementsAre("b.y"));
    EXPECT_THAT(log_lines(), IsEmpty());
    unpack(archive, "*.X");
    EXPECT_THAT(files_in("out"), ElementsAre("a.x", "c.x"));
}

TEST(Lumps, ACorruptEntryIsLoggedAndEndsTheUnpacking) {
    // With the bare entry "b" the archive has 7 + 6 + 7 = 20 bytes, so a size of 21 is refused.
    // The bytes FF FF FA FF make 0xFFFFFFFA, which is -6. Lump a is already written and stays; c
    // is not reached.
    const std::pair<Bytes, const char*> cases[] = {
        {lump(std::string(51, 'n'), "x"), "corrupt lump file: lump name too long"},
        {lump("..\\UP", "x"), "unsafe lump name ..\\up"},
        {lump("../up", "x"), "unsafe lump name ../up"},
        {lump("..", "x"), "unsafe lump name .."},
        {lump(".", "x"), "unsafe lump name ."},
        {lump("", "x"), "unsafe lump name "},
        {entry("b", {0, 0, 21, 0}), "corrupt lump size21 exceeds source size20"},
        {entry("b", {0xFF, 0xFF, 0xFA, 0xFF}), "corrupt lump size-6 is negative"},
    };
    for (const auto& [corrupt, message] : cases) {
        unpack(joined({lump("a", "1"), corrupt, lump("c", "3")}));
        EXPECT_THAT(files_in("out"), ElementsAre("a")) << message;
        EXPECT_THAT(log_lines(), ElementsAre(message));
    }
}

// A size of 5 passes the check against the whole archive of 8 bytes, but just two bytes follow the
// header. They are kept and the loss is logged.
TEST(Lumps, ALumpCutShortKeepsWhatThereIs) {
    unpack(entry("a", {0, 0, 5, 0}, {1, 2}));
    EXPECT_EQ(read_bytes("out/a"), (Bytes{1, 2}));
    EXPECT_THAT(log_lines(), ElementsAre("corrupt lump file: lump a is cut short"));
}

TEST(Lumps, AreNeverWrittenThroughALinkAndAFailureIsLogged) {
    write_text("outside", "mine");
    // This makes out/b a folder, so lump b cannot be written and c is not tried. unpack() would
    // delete this setup, hence the direct call below.
    write_text("out/b/in_the_way", "");
    fs::create_symlink("../outside", "out/a");
    write_bytes("game.rpg", joined({lump("a", "1"), lump("b", "2"), lump("c", "3")}));
    lumpextractall("game.rpg", "out/");
    EXPECT_EQ(read_text("outside"), "mine");
    EXPECT_EQ(read_text("out/a"), "1");
    EXPECT_FALSE(fileexists("out/c"));
    EXPECT_THAT(log_lines(), ElementsAre("could not write lump out/b"));
}

TEST(Lumps, FindingOneSkipsTheDataOfTheOthers) {
    write_bytes("game.rpg", joined({lump("big", std::string(30000, 'x')), lump("LAST.TXT", "1")}));
    // Two searches and a fetch together must read less than 2000 bytes, though "big" alone has
    // 30000, so its data has to be passed over by seeking.
    const std::int64_t before = bytes_read_by_process();
    EXPECT_TRUE(lumpfind("game.rpg", "Last.*"));
    EXPECT_FALSE(lumpfind("game.rpg", "other"));
    lumpfetch("game.rpg", "last.txt", "");
    EXPECT_LT(bytes_read_by_process() - before, 2000);
    EXPECT_EQ(read_text("last.txt"), "1");
}

TEST(Lumps, AreFetchedFromAFolderWhateverTheirCase) {
    write_text("game/BROWSE.TXT", "name");
    dircreate("out");
    lumpfetch("game", "browse.txt", "out");
    lumpfetch("game", "missing.txt", "out");
    EXPECT_THAT(files_in("out"), ElementsAre("browse.txt"));
    EXPECT_EQ(read_text("out/browse.txt"), "name");
}

TEST(Lumps, BuildingSkipsMissingFilesAndLongNames) {
    // A length of 0x10002 needs both size words, 1 and 2. The extension runs from the first dot
    // and includes it: "a.b.cd" has 5, one more than ".dat". The missing file is skipped without a
    // log line.
    const Bytes large(0x10002, 7);
    write_bytes("in/eightchr.dat", large);
    write_text("in/a.b.cd", "x");
    write_text("list", "missing\r\na.b.cd\r\neightchr.dat\r\n");
    lumpbuild("list", "game.rpg", "in/");
    EXPECT_EQ(read_bytes("game.rpg"), entry("EIGHTCHR.DAT", {1, 0, 2, 0}, large));
    EXPECT_THAT(log_lines(), ElementsAre("name too long: a.b.cd", " name = 1, ext = 5"));
}

TEST(TempFolder, LiesInTheFirstWritablePlace) {
    // The variables name folders that do not exist yet, so /tmp is used first. As the folders then
    // appear one by one, the newest wins: TEMP goes before TMP, and TMP before TMPDIR.
    for (const char* variable : {"TMPDIR", "TMP", "TEMP"})
        setenv(variable, variable, 1);
    EXPECT_THAT(tempfoldername(), StartsWith("/tmp/veldrake"));
    for (const char* folder : {"TMPDIR", "TMP", "TEMP"}) {
        dircreate(folder);
        EXPECT_THAT(tempfoldername(),
                    MatchesRegex(concat(folder, "/veldrake20110102090807\\.[0-9]{1,3}\\.tmp/")));
        // Asking for a name leaves nothing behind, neither the folder itself nor a trial file.
        EXPECT_TRUE(fs::is_empty(folder));
    }
}

TEST(TempFolder, IsPrivateAndNeverSomebodyElses) {
    setenv("TEMP", ".", 1);
    dircreate("trap");
    temp_folder = tempfoldername();
    const std::string taken = temp_folder;
    // The trailing slash has to go, because a link cannot be created under such a name. The link
    // occupies the prepared name, so following it would put the files in "trap"; another name must
    // be chosen.
    fs::create_symlink("trap", pathdirectory(taken));

    ASSERT_TRUE(tempfoldercreate());
    const std::string made = temp_folder;
    EXPECT_NE(made, taken);
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);

    // Asked again it stays the same, also after it has been removed.
    EXPECT_TRUE(tempfoldercreate());
    dirremove(made);
    EXPECT_TRUE(tempfoldercreate());
    EXPECT_EQ(temp_folder, made);
    EXPECT_TRUE(direxists(made));
}

TEST(Drives, AreLabelledByTheirFolder) {
    dircreate("STICK");
    EXPECT_EQ(driveroots().at(0), "/");
    EXPECT_FALSE(driveremovable("/"));
    EXPECT_EQ(drivevolumelabel("/"), "");
    EXPECT_EQ(drivevolumelabel(scratch_folder() + "STICK/"), "STICK");
    EXPECT_EQ(drivevolumelabel(scratch_folder() + "GONE/"), "<not ready>");
}

TEST(Programs, GetTheirArgumentsUntouched) {
    // The whole string reaches touch as one argument. A shell in between would split it at the
    // semicolon and expand the rest.
    EXPECT_TRUE(platform::run_program("/usr/bin/touch", {"a; $b *"}));
    EXPECT_TRUE(fileexists("a; $b *"));
    EXPECT_FALSE(platform::run_program("/bin/false", {}));
    EXPECT_FALSE(platform::run_program("./missing", {}));
}

} // namespace
