/*
 * Turns the key presses of the current poll into changes to a cursor, a text or a number. Typed
 * numbers go through numberedit; the variants for stored values translate to the plain number, let
 * it work there and translate back. Text depends on key_chars, so keychartablebuild has to run
 * before anything but a space can be typed.
 */
#include "engine/key_editing.h"

#include "engine/keys.h"
#include "engine/numbers.h"
#include "engine/text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

bool shift_down() {
    return key_down(key::left_shift) || key_down(key::right_shift);
}

// 1, -1 or 0, by which of the two keys is pressed.
int step_asked(int less_key, int more_key) {
    if (more_key != key::none && key_pressed(more_key))
        return 1;
    return less_key != key::none && key_pressed(less_key) ? -1 : 0;
}

// The result may lie far outside the bounds.
std::int64_t with_typed_keys(int value, int low, int high) {
    // Capping at this size leaves room in 64 bits for the next digit, however many keys are
    // pressed in one poll.
    constexpr std::int64_t beyond_any_int = 1LL << 32;
    std::int64_t size = std::abs(std::int64_t{value});
    if (key_pressed(key::backspace))
        size /= 10;
    for (int scancode = key::digit_1; scancode <= key::digit_0; ++scancode) {
        // The tenth key stands for 0, hence the remainder. On 12, the key for 3 gives 12 * 10 + 3
        // = 123.
        if (key_pressed(scancode))
            size = std::min(size * 10 + (scancode - key::digit_1 + 1) % 10, beyond_any_int);
    }

    int sign = sign_of(value);
    const bool sign_key = key_pressed(key::minus) || key_pressed(key::equals) ||
                          key_pressed(key::keypad_minus) || key_pressed(key::keypad_plus);
    if (sign_key && low < 0 && high > 0)
        sign = -sign;
    // The sign comes from the old value, and 0 has none. Where high is 0, digits therefore count
    // as negative: in -50..0, typing 5 on 0 gives -5.
    return low < 0 && (sign < 0 || high == 0) ? -size : size;
}

bool copy_asked() {
    return (key_down(key::ctrl) && (key_pressed(key::insert) || key_pressed(key::c))) ||
           (shift_down() && key_down(key::del));
}

bool paste_asked() {
    return (shift_down() && key_pressed(key::insert)) ||
           (key_down(key::ctrl) && key_pressed(key::v));
}

std::string typed_character() {
    if (key_pressed(key::space))
        return " ";
    for (int scancode = key::digit_1; scancode <= key::slash; ++scancode) {
        const int character = key_chars[scancode][shift_down() ? 1 : 0];
        if (character != 0 && key_pressed(scancode))
            return character_text(character);
    }
    return "";
}

// With upward_first 10, a stored 3 is the number 12; with downward_first -5, a stored -2 is -6.
// split_stored undoes this and gives 0 for a number in the gap between the runs.
int split_number(int stored, const SplitRange& range) {
    if (stored == 0)
        return 0;
    return stored > 0 ? range.upward_first + stored - 1 : range.downward_first + stored + 1;
}

int split_stored(int number, const SplitRange& range) {
    if (number >= range.upward_first)
        return number - range.upward_first + 1;
    return number <= range.downward_first ? number - range.downward_first - 1 : 0;
}

} // namespace

bool listcursormove(int& cursor, int& top, int first, int last, int page_size) {
    const int old_cursor = cursor;
    const int old_top = top;
    if (key_pressed(key::up))
        cursor = wrapstep(cursor, first, last, -1);
    if (key_pressed(key::down))
        cursor = wrapstep(cursor, first, last, 1);
    if (key_pressed(key::page_up))
        cursor = maxvalue(cursor - page_size, first);
    if (key_pressed(key::page_down))
        cursor = minvalue(cursor + page_size, last);
    if (key_pressed(key::home))
        cursor = first;
    if (key_pressed(key::end))
        cursor = last;
    // Scrolls just far enough to show the cursor. With a page_size of 9 and top at 0, moving to
    // row 12 makes top 3.
    top = clampvalue(top, cursor - page_size, cursor);
    return cursor != old_cursor || top != old_top;
}

bool listcursormovestate(MenuState& state) {
    return listcursormove(state.cursor, state.top, state.first, state.last, state.page_size);
}

bool textentryupdate(std::string& text, int max_length) {
    const std::string old_text = text;
    if (key_pressed(key::backspace) && !text.empty())
        text.pop_back();
    if (text_length(text) < max_length)
        text += typed_character();
    return text != old_text;
}

bool numberedit(int& value, int low, int high, int less_key, int more_key) {
    const int old_value = value;
    if (const int step = step_asked(less_key, more_key)) {
        value = wrapstep(value, low, high, step);
    } else {
        value = round_down(with_typed_keys(value, low, high));
        if (copy_asked())
            number_clipboard = value;
        if (paste_asked())
            value = number_clipboard;
    }
    // Typed and pasted numbers may lie outside the bounds, so the clamp comes last. The clipboard
    // gets the number from before it.
    value = clampvalue(value, low, high);
    return value != old_value;
}

bool numbereditplusone(int& stored, int low, int high, int less_key, int more_key) {
    const int old_stored = stored;
    int number = stored - 1;
    // From none, number is -1, and a typed 5 would follow its 1 to make 15. Starting from 0 gives
    // 5, stored as 6.
    if (stored == 0 && first_key_pressed(key::digit_1, key::digit_0) != key::none)
        number = 0;
    numberedit(number, low, high, less_key, more_key);
    // Backspace on the number 0 would leave 0, so that case becomes none here. Larger numbers lose
    // a digit: 12 becomes 1, stored as 2.
    stored = key_pressed(key::backspace) && old_stored <= 1 ? 0 : number + 1;
    return stored != old_stored;
}

bool numbereditsplit(int& stored, const SplitRange& range, int less_key, int more_key) {
    const int old_stored = stored;
    int number = split_number(stored, range);
    if (const int step = step_asked(less_key, more_key)) {
        // Stepping the stored value jumps the gap between the two runs.
        stored = wrapstep(stored, split_stored(range.downward_last, range),
                          split_stored(range.upward_last, range), step);
    } else if (key_pressed(key::backspace) && in_range(stored, -1, 1)) {
        // Needed where a run starts at 0, since dividing 0 by 10 would leave the number as it was.
        stored = 0;
    } else if (numberedit(number, range.downward_last, range.upward_last, key::none, key::none)) {
        stored = split_stored(number, range);
    }
    return stored != old_stored;
}

void keychartablebuild() {
    struct KeyRow {
        int first_scancode;
        std::string_view plain, shifted;
    };
    constexpr std::array<KeyRow, 4> rows = {{
        {key::digit_1, "1234567890-=", "!@#$%^&*()_+"},
        {key::q, "qwertyuiop[]", "QWERTYUIOP{}"},
        {key::a, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
        {key::backslash, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    }};
    for (const KeyRow& row : rows) {
        // Scancodes run on along a row, so digit_1 + 2 gets '3' and '#'. The loop counts plain
        // only, so shifted must be as long.
        for (int i = 0; i < text_length(row.plain); ++i)
            key_chars[row.first_scancode + i] = {row.plain[i], row.shifted[i]};
    }
}
