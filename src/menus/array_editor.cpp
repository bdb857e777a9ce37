/*
 * Shows one element of an array on a debug screen and lets keys change the index, the value or
 * single bits. The input and drawing functions given to run_screen work on one ArrayEditor, whose
 * span refers to the caller's words: a change takes effect at once, and leaving does not undo it.
 * The row chosen with up and down decides what the other keys edit.
 */
#include "menus/array_editor.h"

#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/key_editing.h"
#include "engine/keys.h"
#include "engine/numbers.h"
#include "engine/words.h"
#include "menus/screen_loop.h"

#include <cstdint>

namespace {

constexpr int index_row = 0;
constexpr int value_row = 1;
constexpr int bits_row = 2;

// Each bit has the key of its hexadecimal digit.
constexpr std::array<int, bits_per_word> bit_keys{
    key::digit_0, key::digit_1, key::digit_2, key::digit_3, key::digit_4, key::digit_5,
    key::digit_6, key::digit_7, key::digit_8, key::digit_9, key::a,       key::b,
    key::c,       key::d,       key::e,       key::f,
};

struct ArrayEditor {
    std::span<int> words;
    std::string_view label;
    int last_index = 0;
    int index = 0;
    int row = index_row;
};

// The editor is const, but its span still gives write access to the words. On this row the D key
// flips bit 13, whatever the others hold.
void edit_bits(const ArrayEditor& editor) {
    for (int bit = 0; bit < bits_per_word; ++bit)
        if (key_pressed(bit_keys[bit]))
            setbit(editor.words, editor.index, bit, !readbit(editor.words, editor.index, bit));
}

Next editor_input(ArrayEditor& editor) {
    if (key_pressed(key::escape))
        return Next::leave;
    if (key_pressed(key::up))
        editor.row = maxvalue(editor.row - 1, index_row);
    if (key_pressed(key::down))
        editor.row = minvalue(editor.row + 1, bits_row);

    // The limits keep the index inside the words, on which the value row, the bits row and the
    // drawing all rely.
    if (editor.row == index_row)
        numberedit(editor.index, 0, editor.last_index, key::left, key::right);
    else if (editor.row == value_row)
        numberedit(editor.words[editor.index], INT16_MIN, INT16_MAX, key::left, key::right);
    else
        edit_bits(editor);
    return Next::stay;
}

void draw_editor(const ArrayEditor& editor) {
    const int value = editor.words[editor.index];
    std::string bits;
    // Lowest bit first, the reverse of the usual notation, to match the row of key digits drawn
    // below. A value of 5 shows as 1010000000000000.
    for (int bit = 0; bit < bits_per_word; ++bit)
        bits += has_bit(value, bit) ? '1' : '0';
    // In the order of the row constants, which serve as indexes into this array when the lines are
    // drawn.
    const std::array lines{concat(editor.label, '(', editor.index, ')'),
                           concat("value =", numbertext(value)), bits};

    textoutlined("DEBUG MODE", 120, 50, ui_colors[ui::heading], draw_page);
    centerbox(160, 100, 140, 60, box_style::panel, draw_page);
    for (int row = index_row; row <= bits_row; ++row)
        textaround(lines[row], 160, 80 + 10 * row, choice_colour(row == editor.row), draw_page);
    textoutlined("0123456789ABCDEF", 96, 110, ui_colors[ui::selected_unavailable], draw_page);
}

} // namespace

void debug_array_editor(std::span<int> words, std::string_view label, int last_index) {
    // A last_index beyond the span is cut down to its final element: 99 with 50 words becomes 49.
    ArrayEditor editor{words, label, minvalue(last_index, static_cast<int>(words.size()) - 1)};
    run_screen({.input = [&] { return editor_input(editor); },
                .draw = [&] { draw_editor(editor); },
                .counts_play_time = false},
               Page{});
}
