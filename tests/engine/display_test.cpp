// Pages, fades, the display backend and the command line that sets it up.
#include "engine/command_line.h"
#include "engine/display.h"
#include "engine/drawing.h"
#include "engine/mouse.h"
#include "support/files.h"
#include "support/stage.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using Arguments = std::vector<std::string>;

// Settings are reset first so that no option survives from an earlier case. Parsing has to come
// before videoopen, since display options are refused once the window is open.
void open_with(const Arguments& arguments) {
    display_settings = {};
    cmdlineparse(arguments);
    videoopen();
}

// A part of the window's picture, as a digit for each pixel.
std::vector<std::string> window_part(int left, int top, int width, int height) {
    // Rows line up only while the colours are below 10, as a larger number adds more than one
    // character. A position outside the picture throws.
    std::vector<std::string> rows(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows[y] +=
                std::to_string(machine.picture.at((top + y) * machine.window->width + left + x));
    return rows;
}

TEST(Pages, CopiesStayInsideABufferThatIsTooSmall) {
    page_buffers[2].fill(7);
    Bytes whole(64000), small(63999);
    pagetoarray(2, whole);
    EXPECT_THAT(whole, Each(7));
    pagetoarray(2, small);
    // Both copies stop after 63999 bytes, and the log names the last index, 63998. The digit after
    // "page" in the messages is not the page's number: this call fills page 3 and logs page1.
    pagefromarray(small, 3);
    EXPECT_EQ(page_buffers[3][63998], 7);
    EXPECT_THAT(log_lines(),
                ElementsAre("page2 buffer too small 63998", "page1 buffer too small 63998"));
}

TEST(Video, ReopeningClearsThePagesButKeepsThePendingPalette) {
    videoopen();
    page_buffers[3].fill(9);
    cliprectset(5, 5, 6, 6);
    paletteset({rgb(1, 2, 3)});
    videoclose();
    videoopen();
    EXPECT_THAT(page_buffers[3], Each(0));
    EXPECT_EQ(clip_rect.right, 319);
    // The palette set before closing has not been sent yet. The first pageshow sends it with the
    // top byte set to FF, and the second has nothing new to send.
    EXPECT_EQ(machine.palettes_set, 0);

    pageshow(1);
    pageshow(2);
    EXPECT_EQ(machine.palettes_set, 1);
    EXPECT_EQ(machine.palette[0], 0xFF010203);
    EXPECT_EQ(visible_page, 2);
}

TEST(Video, AFadeTakesThirtyTwoStepsOfEight) {
    videoopen();
    paletteset({0x7700FA64}); // red 0, green 250, blue 100
    std::vector<std::uint32_t> seen;
    machine.on_sleep = [&](int) { seen.push_back(machine.palette[0]); };
    // Each step moves every part by 8 and stops at its target. The first gives red 8, green 255
    // instead of 258 and blue 92; after 31 steps red is 248, and the last one is cut to 255.
    palettefadecolour(255, 255, 90);

    ASSERT_EQ(seen.size(), 32U);
    EXPECT_EQ(seen[0], 0xFF08FF5C);
    EXPECT_EQ(seen[30], 0xFFF8FF5A);
    // The top byte of the stored colour survives the fade, although the display is given FF there.
    EXPECT_EQ(screen_palette[0], 0x77FFFF5AU);
    // The extra one is the pending palette, which goes out once: the second fade adds just 32.
    EXPECT_EQ(machine.palettes_set, 1 + 32);
    EXPECT_EQ(machine.pictures_shown, 0);

    // Fading to the colours already shown still takes all 32 steps of 15 ms.
    palettefadepalette(Palette(screen_palette));
    EXPECT_EQ(machine.palettes_set, 1 + 64);
    EXPECT_EQ(machine.elapsed_ms, 64 * 15);
}

TEST(Display, OptionsDecideTheWindow) {
    // The offset is 10 lines times the zoom, and a zoom of 3 drops the border. Of repeated options
    // the last counts, an unusable zoom falls back to 2, and a -w behind an empty argument has no
    // effect.
    const struct {
        Arguments arguments;
        int width, height, offset, depth;
        bool fullscreen = false;
    } cases[] = {
        {{}, 640, 400, 0, 8},
        {{"-z", "1"}, 320, 200, 0, 8},
        {{"/zoom", "1x", "-b", "1"}, 320, 220, 10, 8},
        {{"-d", "32", "-z", "1"}, 320, 240, 10, 32},
        {{"-border", "1", "-depth", "24"}, 640, 440, 20, 24},
        {{"-z", "3", "-b", "1"}, 960, 600, 0, 8},
        {{"-b", "1", "-b", "0", "-d", "16"}, 640, 400, 0, 8},
        {{"-z", "1", "-z", "99999999999999999999"}, 640, 400, 0, 8},
        {{"-Z", "3", "-z"}, 640, 400, 0, 8},
        {{"-f", "", "-w"}, 640, 400, 0, 8, true},
        {{"-fullscreen", "/w"}, 640, 400, 0, 8},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.arguments));
        open_with(expected.arguments);
        // Refused because the window is open; the depth checked below must not have changed
        // either.
        EXPECT_FALSE(displayoptionset("depth", 32));
        EXPECT_EQ(machine.window->width, expected.width);
        EXPECT_EQ(machine.window->height, expected.height);
        EXPECT_EQ(machine.window->fullscreen, expected.fullscreen);
        EXPECT_EQ(display_settings.border_offset, expected.offset);
        EXPECT_EQ(display_settings.depth, expected.depth);
    }
}

TEST(Display, ThePageAndThePointerAreScaledBelowTheBorder) {
    open_with({"-b", "1"});
    putpixel(0, 0, 4, 0);
    putpixel(319, 199, 5, 0);
    pageshow(0);
    EXPECT_THAT(window_part(0, 19, 3, 4), ElementsAre("000", "440", "440", "000"));
    EXPECT_THAT(window_part(637, 417, 3, 4), ElementsAre("000", "055", "055", "000"));

    mousemove(10, 10);
    EXPECT_EQ(platform::read_pointer().x, 20);
    EXPECT_EQ(platform::read_pointer().y, 40);
    platform::report_position(7, 0);
    // The way back subtracts the border before dividing: 7 / 2 = 3 and (0 - 20) / 2 = -10, so a
    // pointer in the upper border has a negative row.
    EXPECT_EQ(displaymouseread().x, 3);
    EXPECT_EQ(displaymouseread().y, -10);
}

TEST(Display, TrueColourTakesANewPaletteWithTheNextPage) {
    open_with({"-z", "3", "-d", "32"});
    putpixel(1, 0, 1, 0);
    paletteset({0, rgb(16, 32, 48)});
    pageshow(0);
    // The picture holds finished colours here, not indices, so the fade leaves it alone until the
    // page is shown again. Page pixel 1 covers columns 3 to 5, which makes 2 and 3 the two sides
    // of its left edge.
    palettefadecolour(1, 1, 1);
    EXPECT_EQ(machine.true_colour.at(2 * 960 + 2), 0xFF000000);
    EXPECT_EQ(machine.true_colour.at(2 * 960 + 3), 0xFF102030);
    pageshow(0);
    EXPECT_EQ(machine.true_colour.at(2 * 960 + 3), 0xFF010101);
}

TEST(Display, SmoothingJoinsDiagonalsOnOddRowsAtZoomTwo) {
    open_with({"-s"});
    putpixel(2, 1, 1, 0);
    putpixel(1, 2, 1, 0);
    pageshow(0);
    EXPECT_THAT(window_part(1, 1, 6, 6),
                ElementsAre("000000", "000110", "001100", "011000", "000000", "000000"));
}

TEST(Display, WithoutADisplayTheProgramSaysSoAndFails) {
    machine.display = platform::Display::none;
    EXPECT_EQ(platform::scripted::run(videoopen), 1);
    EXPECT_THAT(machine.error_output, HasSubstr("no display could be opened"));
    // The version is printed without a window, so it works with no display and ends with code 0.
    EXPECT_EQ(platform::scripted::run([] { cmdlineparse({"-v"}); }), 0);
    EXPECT_THAT(machine.output, StartsWith("VELDRAKE wip 2"));
}

TEST(CommandLine, WhatIsNoOptionOrValueIsAPath) {
    const struct {
        Arguments arguments, paths;
    } cases[] = {
        {{"-z", "quest.rpg"}, {"quest.rpg"}},
        {{"-unknown", "7.rpg", "8.rpg"}, {"8.rpg"}},
        {{"-s", "1.rpg", "-w", "2.rpg"}, {"1.rpg", "2.rpg"}},
        {{"/z", "2", "/zoom/a.rpg", "/"}, {"/zoom/a.rpg", "/"}},
        {{"a", "b", "c", "d", "e", "f", "g", "h", "i"}, {"a", "b", "c", "d", "e", "f", "g", "h"}},
    };
    // An unknown option takes the next argument with it, while -s and -w leave theirs alone. A
    // slash alone or a longer path is no option, and the ninth path is dropped.
    for (const auto& [arguments, paths] : cases) {
        cmdlineparse(arguments);
        Arguments found;
        for (int number = 1; number <= cmdlineargcount(); ++number)
            found.push_back(cmdlinearg(number));
        EXPECT_EQ(found, paths);
        EXPECT_EQ(cmdlinearg(cmdlineargcount() + 1), "");
    }
}

TEST(CommandLine, HelpAndVersionAreShownUntilAKey) {
    // Help does not end the program by itself, so one call prints both texts before it waits.
    Stage stage([] { cmdlineparse({"-?", "/version"}); });
    EXPECT_THAT(
        machine.output,
        StartsWith("-? -help            Display this help screen\r\n"
                   "-v -version         Show version and build info\r\n"
                   "-f -fullscreen      Start in full-screen mode if possible\r\n"
                   "-w -windowed        Start in windowed mode (default)\r\n"
                   "-z -zoom [1|2|3]    Scale screen to 1x 2x or 3x normal size (2x default)\r\n"
                   "-b -border [0|1]    Add a letterbox border (default off)\r\n"
                   "-d -depth [8|24|32] Set color bit-depth (default 8-bit)\r\n"
                   "-s -smooth          Enable smoothing filter for zoom modes (default off)\r\n"
                   "VELDRAKE wip "));
    // Eight lines of options, then five of version text.
    EXPECT_EQ(std::count(machine.output.begin(), machine.output.end(), '\n'), 8 + 1 + 4);
    EXPECT_EQ(machine.window->height, 480);
    EXPECT_THAT(machine.picture, testing::Contains(1));
    stage.frames(50);
    stage.tap(key::x);
    EXPECT_TRUE(stage.until_finished(1));
    EXPECT_EQ(stage.exit_code(), 0);
}

} // namespace
