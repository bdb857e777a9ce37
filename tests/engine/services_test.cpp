// Texts, shares, the log and its boxes, the stacks, and editing by keyboard.
#include "engine/debug_log.h"
#include "engine/error_box.h"
#include "engine/key_editing.h"
#include "engine/keys.h"
#include "engine/numbers.h"
#include "engine/pacing.h"
#include "engine/stacks.h"
#include "engine/text.h"
#include "support/files.h"
#include "support/stage.h"

#include <gmock/gmock.h>

#include <climits>

using testing::ElementsAre;

namespace {

// Calls `edit` in the one frame in which these keys have just gone down.
void with_keys(const std::vector<int>& scancodes, const std::function<void()>& edit) {
    // The sleep gives the stage time to press the keys, and the second poll makes them new for
    // `edit`. An edit run before it would not see them.
    Stage stage([&] {
        keypoll();
        sleepresponsive(default_frame_ms);
        keypoll();
        edit();
    });
    for (const int scancode : scancodes)
        stage.press(scancode);
    EXPECT_TRUE(stage.until_finished());
}

TEST(Text, IsMadeFromNumbersAndOtherTexts) {
    // Capital letters in a time pattern give clock parts, small ones whole totals: 3725 seconds
    // are 01:02:05, or 62 minutes in all. An unknown code and a lone percent sign at the end
    // vanish. Filler is added whole, so "a" with "-=" ends up five wide, and an empty filler adds
    // nothing.
    const std::pair<std::string, const char*> cases[] = {
        {numbertext(0), " 0"},
        {numbertext(-12), "-12"},
        {numbertext16(65535), "-1"},
        {doubletext(3), " 3"},
        {singletext(-0.1F), "-0.1"},
        {timetext(3725, "%H:%M:%S"), "01:02:05"},
        {timetext(3725, "%h %m min %s"), "1 62 min 3725"},
        {timetext(360000, "%H 100%% %x%"), "100 100% "},
        {fit_text_width("Longsword", " ", 8), "Longswor"},
        {fit_text_width("a", "-=", 4), "a-=-="},
        {fit_text_width("a", "", 4), "a"},
        {trimmed("  a b "), "a b"},
        {trimmed("  "), ""},
        {lowercase("@AZ[\xC9"), "@az[\xC9"},
        {charcodeshift("a\xFF", 2), "c\x01"},
        {textescape("a*b?", "?*"), "a\\*b\\?"},
    };
    for (const auto& [made, expected] : cases)
        EXPECT_EQ(made, expected);
}

TEST(Text, ANumberIsMadeOfAllItsDigits) {
    // Characters between the digits are skipped, and a minus after the first digit has no effect.
    // Numbers wrap at 32 bits, so 4294967297, which is 2^32 + 1, gives 1.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"  -12", -12}, {"x1-2.3", 123}, {"-2147483648", INT_MIN}, {"4294967297", 1}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(text_to_int(text), number) << text;
}

// floor(whole × part / total) without a real division in between, so a full part is the whole.
TEST(Numbers, AShareIsExactAndRoundsDown) {
    struct Case {
        int whole, part, total, share;
    };
    // Rounding goes towards minus infinity: 87 × -3 / 10 gives -27, and 10000 × 5 / -3 gives
    // -16667. A total of 0 gives 0, and results beyond an int stop at its limits. The last case
    // needs a product wider than 32 bits.
    for (const Case test : {Case{87, 41, 41, 87},
                            {10000, 37, 37, 10000},
                            {87, 19, 57, 29},
                            {87, -3, 10, -27}, // -26.1
                            {10000, 5, -3, -16667},
                            {10000, -5, -3, 16666},
                            {87, 5, 0, 0},
                            {10000, INT_MAX, 1, INT_MAX},
                            {10000, INT_MIN, 1, INT_MIN},
                            {INT_MAX, INT_MAX, INT_MAX, INT_MAX}}) {
        EXPECT_EQ(floor_share(test.whole, test.part, test.total), test.share)
            << test.whole << " " << test.part << " " << test.total;
    }
}

TEST(DebugLog, AppendsLinesAndRepeatsAnIndexFaultOnlyForAnotherGame) {
    write_text("g_debug.txt", "old\r\n");
    EXPECT_TRUE(rangecheck(3, 0, 3, "use", "slot"));
    EXPECT_FALSE(rangecheck(4, 0, 3, "use", "slot"));
    // The upper limit of rangecheck() is itself valid, while indexcheck() takes a count, so 3 of 3
    // is already outside. The repeated fault is logged again after debuglogforget().
    EXPECT_TRUE(indexcheck(2, 3, "hero"));
    EXPECT_FALSE(indexcheck(3, 3, "hero"));
    EXPECT_FALSE(indexcheck(3, 3, "hero"));
    debuglogforget();
    indexcheck(3, 3, "hero");
    EXPECT_EQ(read_text("g_debug.txt"),
              "old\r\nuse: invalid slot 4\r\ninvalid hero 3\r\ninvalid hero 3\r\n");
}

TEST(ErrorBox, EscapeEndsTheProgramWithAFailure) {
    Stage stage([] { errorbox("No font"); });
    ASSERT_TRUE(stage.until_shown("Press ESC to cleanly close the program"));
    stage.tap(key::escape);
    ASSERT_TRUE(stage.until_finished());
    EXPECT_EQ(stage.exit_code(), 1);
    EXPECT_EQ(machine.output, "No font\n");
}

TEST(ErrorBox, ALoggedMessageWaitsForAnyKey) {
    Stage stage([] { debuglogbox("Disk full"); });
    stage.frames(5);
    EXPECT_TRUE(stage.shows("Disk full"));
    EXPECT_FALSE(stage.finished());
    // Escape just closes this box, so there is no exit code, unlike in errorbox().
    stage.tap(key::escape);
    ASSERT_TRUE(stage.until_finished());
    EXPECT_EQ(stage.exit_code(), std::nullopt);
    EXPECT_THAT(log_lines(), ElementsAre("Disk full"));
}

TEST(Stacks, TheValueStackGrowsAndNeverUnderflows) {
    valuestackcreate();
    // Cut to 16 bits this is 0x8000, or -32768. With 9000 values of four bytes on top, the size is
    // 2 + 36000 bytes.
    valuestackpush16(0x18000);
    for (int i = 1; i <= 9000; ++i)
        valuestackpush32(i * -40000);
    EXPECT_EQ(valuestacksize(), 36002);
    EXPECT_EQ(valuestackpeek(-9000), -40000);
    for (const int outside : {0, -9001, INT_MIN})
        EXPECT_EQ(valuestackpeek(outside), 0);
    for (int i = 9000; i >= 1; --i)
        ASSERT_EQ(valuestackpop32(), i * -40000);

    // Two bytes are left, too few for this pop. It logs an underflow, gives 0 and leaves them in
    // place for the 16-bit pop that follows.
    EXPECT_EQ(valuestackpop32(), 0);
    EXPECT_EQ(valuestackpop16(), -32768);
    EXPECT_EQ(valuestackpop16(), 0);
    EXPECT_EQ(valuestacksize(), 0);
    EXPECT_THAT(log_lines(), ElementsAre("underflow", "underflow"));
}

TEST(Stacks, TheIntStackMakesAsMuchRoomAsIsAsked) {
    IntStack stack;
    intstackcreate(stack);
    stack.values[stack.used++] = 7;
    // One value is in use. 1 + 506 fits into 508, but 1 + 507 would fill it exactly and already
    // grows it. Room is added in steps of 512, and 3000 takes four of them at once: 1020 + 2048 =
    // 3068.
    for (const auto& [count, room] : {std::pair{506, 508}, {507, 1020}, {3000, 3068}}) {
        intstackreserve(stack, count);
        EXPECT_EQ(std::ssize(stack.values), room);
    }
    EXPECT_EQ(stack.values[0], 7);
}

TEST(KeyEditing, AListsTopRowFollowsItsCursor) {
    // The rows run from 0 to 9, and a page size of 3 shows four of them, so the last top row is 6.
    // Single steps wrap around; page steps stop at the ends. Home on row 0 changes nothing and
    // reports no move.
    const struct {
        int scancode, cursor, top, new_cursor, new_top;
    } cases[] = {
        {key::down, 9, 6, 0, 0},    {key::up, 0, 0, 9, 6},   {key::page_down, 7, 4, 9, 6},
        {key::page_up, 7, 5, 4, 4}, {key::home, 0, 0, 0, 0}, {key::end, 2, 0, 9, 6},
    };
    for (const auto& move : cases) {
        MenuState state = {.cursor = move.cursor, .top = move.top, .last = 9, .page_size = 3};
        bool moved = false;
        with_keys({move.scancode}, [&] { moved = listcursormovestate(state); });
        EXPECT_EQ(std::pair(state.cursor, state.top), std::pair(move.new_cursor, move.new_top));
        EXPECT_EQ(moved, move.scancode != key::home);
    }
}

TEST(KeyEditing, Numbers) {
    // The rows run in order and share the clipboard: ctrl+C stores 42, which the next two paste,
    // the last one cut to 9. Where positive numbers are not allowed, a typed 3 becomes -3. An
    // arrow wraps at the ends and wins over a digit pressed with it. Nine more on -2000000000
    // stops at INT_MIN instead of overflowing.
    const struct {
        std::vector<int> keys;
        int low, high, before, after;
    } cases[] = {
        {{key::digit_5}, 0, 99, 12, 99},
        {{key::digit_0}, -999, 999, -12, -120},
        {{key::backspace}, 0, 99, 12, 1},
        {{key::minus}, -100, 100, 7, -7},
        {{key::keypad_plus}, -100, 100, 0, 0},
        {{key::minus}, 0, 100, 7, 7},
        {{key::digit_3}, -9, 0, 0, -3},
        {{key::right, key::digit_1}, 0, 9, 9, 0},
        {{key::left}, 0, 9, 0, 9},
        {{key::digit_9}, INT_MIN, INT_MAX, -2000000000, INT_MIN},
        {{key::ctrl, key::c}, 0, 99, 42, 42},
        {{key::right_shift, key::insert}, 0, 99, 0, 42},
        {{key::ctrl, key::v}, 0, 9, 0, 9},
    };
    for (const auto& edit : cases) {
        int value = edit.before;
        bool changed = false;
        with_keys(edit.keys,
                  [&] { changed = numberedit(value, edit.low, edit.high, key::left, key::right); });
        EXPECT_EQ(value, edit.after) << "key " << edit.keys[0] << " on " << edit.before;
        EXPECT_EQ(changed, edit.after != edit.before);
    }
}

TEST(KeyEditing, NumbersThatMayBeNone) {
    // 0 means none in both forms. plus_one holds the number plus 1, so typing 7 stores 8. In the
    // split form 1 stands for 5 and -1 for -2: typing 1 after a stored 2 turns 6 into 61, stored
    // as 57, and minus turns 6 into -6, stored as -5.
    const struct {
        int scancode, before, plus_one, split;
    } cases[] = {
        {key::digit_7, 0, 8, 3}, {key::backspace, 1, 0, 0}, {key::right, 0, 1, 1},
        {key::left, 1, 0, 0},    {key::digit_1, 2, 12, 57}, {key::minus, 2, 0, -5},
    };
    for (const auto& edit : cases) {
        int plus_one = edit.before;
        int split = edit.before;
        with_keys({edit.scancode}, [&] {
            numbereditplusone(plus_one, -1, 99, key::left, key::right);
            numbereditsplit(split, {5, 99, -2, -99}, key::left, key::right);
        });
        EXPECT_EQ(std::pair(plus_one, split), std::pair(edit.plus_one, edit.split));
    }
}

TEST(KeyEditing, Texts) {
    // The table has to exist before keys can be turned into characters.
    keychartablebuild();
    // One character at most is added per frame, so Z wins over slash, and tab adds none. Backspace
    // acts first, which makes room for the backslash even in a full text of three.
    const struct {
        std::vector<int> keys;
        std::string before, after;
    } cases[] = {
        {{key::left_shift, key::apostrophe}, "a", "a\""},
        {{key::tab, key::z, key::slash}, "a", "az"},
        {{key::space, key::q}, "a", "a "},
        {{key::q}, "abc", "abc"},
        {{key::backspace, key::backslash}, "abc", "ab\\"},
        {{key::backspace}, "", ""},
    };
    for (const auto& edit : cases) {
        std::string text = edit.before;
        bool changed = false;
        with_keys(edit.keys, [&] { changed = textentryupdate(text, 3); });
        EXPECT_EQ(text, edit.after);
        EXPECT_EQ(changed, edit.after != edit.before);
    }
}

} // namespace
