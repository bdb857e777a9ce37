/*
 * Paints the chooser from a ChooserState: the folder line at the top, the visible rows, and the
 * information line below them. draw_chooser composes a whole frame on draw_page and leaves
 * presenting it to its caller. The reading notice and the progress bar change show_page directly,
 * on top of what was presented last. Vertical positions come from top and rows, so the information
 * line moves with the number of rows.
 */
#include "chooser/chooser_drawing.h"

#include "engine/command_line.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/pages.h"
#include "engine/ui_colors.h"
#include "engine/video.h"
#include "platform/clock.h"

namespace {

constexpr int row_height = 9;
constexpr int bar_characters = 38;
constexpr int max_progress = 308;
constexpr double progress_pause_seconds = 0.025;

// Indexes into ui_colors.
struct RowColours {
    int text, background;
};

RowColours row_colours(RowKind kind) {
    switch (kind) {
    case RowKind::drive:
        return {ui::normal, ui::highlight};
    case RowKind::root:
    case RowKind::path_element:
        return {ui::panel_border, ui::unavailable};
    case RowKind::subfolder:
        return {ui::panel_border, ui::background};
    case RowKind::file:
        return {ui::normal, ui::background};
    case RowKind::unselectable:
        break;
    }
    return {ui::unavailable, ui::background};
}

// With top at 5, entry 7 lands at (7 - 5) * 9 + 20 = 38. Nothing is clipped here, so callers pass
// entries from top onwards.
int row_y(const ChooserState& state, int index) {
    return (index - state.top) * row_height + 20;
}

// As rows is one less than the entries shown, the last row starts at rows * 9 + 20 and the box 11
// pixels further down. With rows at 17 these are 173 and 184.
int info_box_y(const ChooserState& state) {
    return state.rows * row_height + 31;
}

void draw_boxed_line(const std::string& text, int y) {
    boxstyled(4, y, 312, 14, box_style::panel - 1, draw_page);
    textoutlined(text, 8, y + 3, ui_colors[ui::heading], draw_page);
}

void draw_version_line() {
    boxfill(0, 190, page_width, 10, ui_colors[ui::unavailable], draw_page);
    textoutlined(shortversiontext(), 8, 190, ui_colors[ui::normal], draw_page);
}

void draw_row(const ChooserEntry& entry, int y) {
    const RowColours colours = row_colours(entry.kind);
    std::string caption = entry.caption;
    // Padding makes a coloured background run as a bar of equal width behind short captions.
    // Longer captions are left uncut.
    if (ui_colors[colours.background] != 0 && text_length(caption) < bar_characters)
        caption.resize(bar_characters, ' ');
    textcolours(ui_colors[colours.text], ui_colors[colours.background]);
    textdraw(caption, 10, y, draw_page);
}

} // namespace

void draw_chooser(const ChooserState& state) {
    draw_boxed_line(state.folder, 3);
    draw_boxed_line(state.info, info_box_y(state));
    if (state.kind == ChooserKind::game)
        draw_version_line();

    textcolours(ui_colors[ui::heading], 0);
    textdraw(">", 0, row_y(state, state.cursor), draw_page);
    // The bound is inclusive because rows is one less than the count shown. A short list ends at
    // last(), which is -1 for an empty one, so nothing is drawn then.
    for (int index = state.top; index <= minvalue(state.top + state.rows, state.last()); ++index)
        draw_row(state.entries[index], row_y(state, index));
}

void blank_chooser_info(const ChooserState& state) {
    // One pixel inside the box on each side, so its border survives.
    boxfill(5, info_box_y(state) + 1, 310, 12, ui_colors[ui::panel_fill], show_page);
}

void show_chooser_reading(const ChooserState& state) {
    blank_chooser_info(state);
    textoutlined("Reading...", 8, info_box_y(state) + 3, ui_colors[ui::heading], show_page);
    pageshow(show_page);
}

void chooser_progress_step(ChooserState& state) {
    if (!state.built)
        return;
    // At 308 the mark covers x 313 and 314, the last columns of the blanked area. Further steps
    // redraw it there.
    state.progress = minvalue(state.progress + 1, max_progress);
    // Only the newest piece is drawn, one pixel beyond the one before. The bar is the sum of these
    // pieces, so show_page must keep them between steps.
    boxfill(state.progress + 5, info_box_y(state) + 2, 2, 5, ui_colors[ui::panel_border],
            show_page);

    // Presenting takes far longer than reading an entry, so steps in quick succession share one.
    if (platform::timer_seconds() < state.next_progress_time)
        return;
    pageshow(show_page);
    // The clock is read again so that the pause counts from the end of presenting.
    state.next_progress_time = platform::timer_seconds() + progress_pause_seconds;
}
