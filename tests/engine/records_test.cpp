// Word arrays, and moving them to and from files.
#include "engine/pages.h"
#include "engine/records.h"
#include "engine/words.h"
#include "support/files.h"
#include "support/stage.h"

#include <gmock/gmock.h>

#include <climits>

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Words = std::vector<int>;

TEST(Words, BitsCountFromAnElementAndStayInside) {
    Words words(3);
    // Bit 17 from element 0 is bit 1 of element 1. Bit 31 from element 1 is the top bit of element
    // 2, which then reads -32768 as a signed 16-bit value.
    setbit(words, 0, 17, true);
    setbit(words, 1, 31, true);
    EXPECT_THAT(words, ElementsAre(0, 2, -32768));
    EXPECT_TRUE(readbit(words, 2, 15));
    setbit(words, 2, 15, false);

    setbit(words, 1, 32, true);
    EXPECT_FALSE(readbit(words, 1, -15));
    EXPECT_THAT(words, ElementsAre(0, 2, 0));
    EXPECT_THAT(log_lines(), ElementsAre("setbit overflow: ub 2, w 1, b 32, v 1",
                                         "readbit overflow: ub 2, w 1, b -15"));
}

TEST(Words, HoldTwoBytesLowOneFirst) {
    Words words(3, 0x1122);
    // The literal is split because b, c and d would otherwise continue the hex number. Byte 1 is
    // the high half of element 0. The byte after the text becomes zero, so the last element is
    // 0x64 and not 0x1164.
    stringtoarray("\x80"
                  "bcd",
                  words, 1);
    EXPECT_THAT(words, ElementsAre(0x8022 - 0x10000, 0x6362, 0x64));

    arraysetbyte(words, 2, 300);
    EXPECT_EQ(words[1], 0x632C);
    EXPECT_THAT(log_lines(),
                ElementsAre("Warning: 300 is not an 8-bit number. Discarding bits: 467"));

    // Six characters from byte 1 reach one byte past the three elements; that byte reads as zero.
    std::string text(6, '?');
    arraytostring(words, 1, text);
    EXPECT_EQ(text, std::string("\x80,cd\0\0", 6));

    stringtoarray("past the end", words, 6);
    // The second argument is the last index to fill, not a count, and it is cut to the array.
    arrayfill(words, 1, 9);
    EXPECT_THAT(words, ElementsAre(9, 9, 0x64));
    arrayfill(words, INT_MAX, 1);
    EXPECT_THAT(words, Each(1));
}

TEST(Records, AreLoadedWholeOrNotAtAll) {
    // The 11 bytes hold one whole record of six, so record 1 is cut short and the array stays as
    // it was. A missing file instead zeroes the elements asked for, here two.
    write_bytes("lump", {1, 0, 0xFE, 0xFF, 3, 1, 4, 0, 5, 0, 6});
    Words words(3, 9);
    for (const int index : {1, -2, INT_MAX})
        EXPECT_FALSE(loadrecordfile(words, "lump", 3, index));
    EXPECT_THAT(words, Each(9));
    EXPECT_TRUE(loadrecordfile(words, "lump", 3, 0));
    EXPECT_THAT(words, ElementsAre(1, -2, 259));

    EXPECT_FALSE(loadrecordfile(words, "gone", 2, 4));
    EXPECT_THAT(words, ElementsAre(0, 0, 259));
    EXPECT_THAT(log_lines(), ElementsAre("File not found loading record 4 from gone"));
}

TEST(Records, OneTooLargeForItsArrayIsStillPassedWhole) {
    write_words("lump", {1, 2, 3, 4});
    File file("lump", FileMode::read);
    Words words(2);
    // The third word has no room but is still read from the file, so the next load starts at the
    // fourth.
    EXPECT_TRUE(loadrecord(words, file, 3, 0));
    EXPECT_TRUE(loadrecord(words, file, 1, current_position));
    EXPECT_THAT(words, ElementsAre(4, 2));
    EXPECT_THAT(log_lines(), ElementsAre("loadrecord: 3 ints will not fit in 2 element array"));
}

TEST(Records, SavingKeepsTheOthersAndGrowsTheFile) {
    write_words("lump", {1, 2});
    // Record 2 starts at word 4; the gap before it is filled with zeros and 0x10004 is cut to 4.
    // wordsstore() counts its offset in bytes, so 2 is the second word.
    saverecordfile(Words{-3, 0x10004, 5}, "lump", 2, 2);
    EXPECT_TRUE(wordsstore("lump", 2, Words{7}));
    EXPECT_THAT(read_words("lump"), ElementsAre(1, 7, 0, 0, -3, 4));

    Words words(3, 9);
    EXPECT_FALSE(wordsload("gone", 0, words));
    EXPECT_THAT(words, Each(9));
    // Byte 10 is the last word of the file. What lies past the end is filled with zeros and the
    // load still succeeds.
    EXPECT_TRUE(wordsload("lump", 10, words));
    EXPECT_THAT(words, ElementsAre(4, 0, 0));
}

TEST(Records, AnArrayTargetMayHaveAnOddSize) {
    write_bytes("lump", {0, 0, 0, 1, 0x80, 0xFF, 9});
    Words words(3, 0x777);
    // Records have three bytes here. Record 1 is 01 80 FF: 0x8001 reads as -32767, and the odd
    // byte gets a zero high half, giving 255.
    recordbufferset(words, 3, -1);
    recordload("lump", 1, 0);
    recordload("gone", 0, 0);
    EXPECT_THAT(words, ElementsAre(-32767, 255, 0x777));
    recordstore("lump", 0, 0);
    EXPECT_THAT(read_bytes("lump"), ElementsAre(1, 0x80, 0xFF, 1, 0x80, 0xFF, 9));
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST(Records, APageTargetFollowsTheWorkPageAndEndsWithIt) {
    write_bytes("lump", joined({Bytes(400, 1), Bytes(400, 2)}));
    recordbufferset({}, 400, 1);
    // The work page is looked up at the transfer, so setting it after the target still counts. Row
    // 199 starts at 63680, so 320 of the 400 bytes fit and the rest must not spill into page 3.
    work_page = 2;
    recordload("lump", 1, 199);
    EXPECT_EQ(page_buffers[2][199 * 320 - 1], 0);
    EXPECT_EQ(page_buffers[2].back(), 2);
    EXPECT_THAT(page_buffers[3], Each(0));
    recordstore("copy", 0, 198);
    EXPECT_EQ(read_bytes("copy"), joined({Bytes(320, 0), Bytes(80, 2)}));
}

TEST(Records, APageFileHoldsFourPlanes) {
    Bytes file(128000);
    // Page 1 starts at 64000 and a plane has 16000 bytes, one for every fourth pixel: byte 5 of
    // plane 2 is pixel 4 × 5 + 2 = 22.
    file[64000 + 2 * 16000 + 5] = 7;
    write_bytes("pages", file);
    pageloadfile("pages", 1, 2);
    pageloadfile("gone", 0, 2);
    EXPECT_EQ(page_buffers[2][4 * 5 + 2], 7);
    pagesavefile("copy", 1, 2);
    EXPECT_EQ(read_bytes("copy"), file);
}

TEST(Bsave, TheLengthIsRoundedToWords) {
    // Odd lengths are not simply rounded up or down: 1 gives 1, 7 gives 3 and 9 gives 5. 32767 is
    // limited by the six elements, and 32768 loads nothing.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1},     {7, 3},    {8, 4},
                                         {9, 5}, {32767, 6}, {32768, 0}};
    for (const auto& [length, count] : cases) {
        write_bytes("lump", joined({{0xFD}, word_bytes({0, 0, length}), Bytes(20, 0xFF)}));
        Words words(6);
        bsaveread("lump", words, "unused");
        Words expected(count, -1);
        expected.resize(6);
        EXPECT_EQ(words, expected) << "length " << length;
    }
}

TEST(Bsave, IsWrittenAnewWithItsHeader) {
    bsavewrite("lump", Words{0x0201}, 5);
    EXPECT_THAT(read_bytes("lump"), ElementsAre(0xFD, 0x99, 0x99, 0, 0, 5, 0, 1, 2, 0, 0, 1));
    // The length is in bytes, so 3 takes one and a half elements. Nothing of the longer file
    // before it remains.
    bsavewrite("lump", Words{0x0201, 0x0403, 5}, 3);
    EXPECT_THAT(read_bytes("lump"), ElementsAre(0xFD, 0x99, 0x99, 0, 0, 3, 0, 1, 2, 3));
}

TEST(Bsave, AMissingFileOrWrongMarkerShowsTheErrorBox) {
    // The marker is wrong but the data is loaded all the same, which gives 5; with the missing
    // file the array keeps its 9.
    write_bytes("odd", {0, 0, 0, 0, 0, 2, 0, 5, 0});
    for (const auto& [file, word] : {std::pair{"gone", 9}, {"odd", 5}}) {
        Words words = {9};
        Stage stage([&, name = file] { bsaveread(name, words, "No good"); });
        ASSERT_TRUE(stage.until_shown("No good"));
        stage.tap(key::space);
        ASSERT_TRUE(stage.until_finished());
        EXPECT_EQ(words[0], word);
    }
}

TEST(Fields, CountPositionsFromOne) {
    File file("lump", FileMode::replace);
    filewrite16(file, 2, -2);
    filewrite8(file, current_position, 200);
    filewrite8(file, -2, 1);
    EXPECT_THAT(read_bytes("lump"), ElementsAre(0, 0xFE, 0xFF, 200));
    // Position 2 is the second byte. A negative position reads 0 without moving the file, so the
    // last read still gets the fourth byte.
    EXPECT_EQ(fileread16(file, 2), -2);
    EXPECT_EQ(fileread16(file, -2), 0);
    EXPECT_EQ(fileread8(file), 200);
}

TEST(Fields, CountedTextsAlwaysFillTheirWidth) {
    File file("lump", FileMode::replace);
    filewritetext16(file, 3,
                    "\xE9"
                    "bcde");
    filewritetext8(file, 3, "x");
    EXPECT_THAT(read_bytes("lump"), ElementsAre(3, 0, 0xE9, 0, 'b', 0, 'c', 0, 1, 0, 'x', 0, 0));

    // A count of -1 gives an empty text and 9 is cut to the width of 2. The full width is passed
    // over in both cases, or the next field would start in the wrong place. Of 0x100 + 'c' the low
    // byte is kept.
    write_words("texts", {-1, 'a', 'b', 9, 0x100 + 'c', 'd', 1, 'e' + 0x100 * 'f'});
    file = File("texts", FileMode::read);
    EXPECT_EQ(filereadtext16(file, 2), "");
    EXPECT_EQ(filereadtext16(file, 2), "cd");
    EXPECT_EQ(filereadtext8(file, 2), "e");
}

} // namespace
