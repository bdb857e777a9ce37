/*
 * Builds the debugger's screen as coloured lines of text and draws them over a page, below two
 * bars for the use of the script cache and the heap. The details for the chosen mode are made
 * first, and the list of instances gets the lines that are left. Everything is read afresh from
 * the script state at each call; the view holds only the mode, the selection and the scroll
 * positions. Apart from scroll_debug_view, nothing here changes the view.
 */
#include "script/debugger_view.h"

#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/numbers.h"
#include "engine/pages.h"
#include "engine/ui_colors.h"
#include "gamedata/names.h"
#include "gamedata/script_state.h"
#include "script/cache.h"
#include "script/instances.h"
#include "script/statement_text.h"
#include "script/wait_ids.h"

namespace {

using Lines = std::vector<DebugLine>;

constexpr int line_height = 9;
constexpr int line_length = page_width / character_width;
constexpr int screen_lines = 21;
constexpr int statement_lines = 6;
constexpr int locals_per_row = 3, local_rows = 4;
constexpr int globals_per_row = 4, global_rows = 5;
constexpr int scroll_step = 12;
// With 4 * 5 = 20 cells on show, the last page covers globals 1005 to 1024.
constexpr int last_first_global = 1005;

// Appends the text at that column, or as soon after it as there is room.
void put_at(std::string& line, int column, std::string_view text) {
    // An empty line ignores the column. Otherwise at least one space is added and nothing is cut:
    // at column 6, a line of 7 characters is padded to 8.
    if (!line.empty())
        line.resize(maxvalue(column, text_length(line) + 1), ' ');
    line += text;
}

void add_grid(Lines& lines, const std::vector<std::string>& cells, int per_row) {
    for (int i = 0; i < std::ssize(cells); ++i) {
        if (i % per_row == 0)
            lines.push_back({"", ui::hint});
        put_at(lines.back().text, i % per_row * (line_length / per_row), cells[i]);
    }
}

// When the nest is too long, its innermost end.
Lines statement_view() {
    if (nowscript < 0)
        return {{"Advanced debug mode: no scripts", ui::hint}};
    const std::string text = script_statement_text(all_instances);
    // Rounds up, so a partly filled line counts: 85 characters at 40 a line make 3 lines.
    const int count = (text_length(text) + line_length - 1) / line_length;
    Lines lines;
    for (int line = maxvalue(count - statement_lines, 0); line < count; ++line)
        lines.push_back({text.substr(line * line_length, line_length), ui::hint});
    return lines;
}

std::string locals_title(const ScriptInstance& instance) {
    if (instance.local_count == 0)
        return "Has no variables";
    // The placeholder for an unknown count is 999, which would make the subtraction below
    // negative.
    if (instance.argument_count == unknown_argument_count)
        return concat(instance.local_count, " local variables and arguments:");
    // local_count includes the arguments: 5 locals with 2 arguments read as 3 variables and 2
    // arguments.
    return concat(instance.local_count - instance.argument_count, " local variables and ",
                  instance.argument_count, " arguments:");
}

Lines locals_view(const DebugView& view) {
    if (nowscript < 0)
        return {};
    const ScriptInstance& instance = script_instances[view.selected];
    Lines lines = {{concat("Return value = ", instance.return_value), ui::heading},
                   {locals_title(instance), ui::heading}};
    std::vector<std::string> cells;
    // The last page may be short, so the end stops at the script's own locals; the heap beyond
    // them is not this script's to show.
    const int end = minvalue(view.first_local + locals_per_row * local_rows, instance.local_count);
    for (int local = view.first_local; local < end; ++local)
        cells.push_back(concat(local_var_name(local, instance.argument_count), "=",
                               script_heap[instance.heap_base + local]));
    add_grid(lines, cells, locals_per_row);
    return lines;
}

Lines globals_view(const DebugView& view) {
    Lines lines = {{"Global variables:", ui::heading}};
    std::vector<std::string> cells;
    // There is no bound check here: scroll_debug_view keeps first_global low enough.
    const int end = view.first_global + globals_per_row * global_rows;
    for (int global = view.first_global; global < end; ++global)
        cells.push_back(concat(global, "=", script_globals[global]));
    add_grid(lines, cells, globals_per_row);
    return lines;
}

Lines detail_lines(const DebugView& view) {
    if (view.mode == DebugViewMode::locals)
        return locals_view(view);
    return view.mode == DebugViewMode::globals ? globals_view(view) : statement_view();
}

std::string wait_text(int command, int argument) {
    switch (command) {
    case wait_id::ticks:
        return concat("wait(", argument, ")");
    case wait_id::all:
        return "waitforall";
    case wait_id::hero:
        return concat("waitforhero(", argument, ")");
    case wait_id::npc:
        return concat("waitfornpc(", argument, ")");
    case wait_id::key:
        return concat("waitforkey(", argument, ")");
    case wait_id::scancode:
        return concat("waitscancode(", argument, ")");
    case wait_id::camera:
        return "waitforcamera";
    case wait_id::textbox:
        return "waitfortextbox";
    default:
        return concat("Cmd ", command, " caused wait");
    }
}

std::string state_text(int index) {
    const ScriptInstance& instance = script_instances[index];
    const StatementFrame& statement = instance.statement;
    // Tested first, so a suspended script does not show what it was waiting for or calling.
    if (instance.suspended)
        return "Suspended";
    if (instance.state == ScriptState::waiting)
        return wait_text(statement.value, instance.wait_argument);
    // The called script sits directly above its caller, hence index + 1.
    if (instance.state == ScriptState::calling)
        return concat("Called #", index + 1,
                      statement.kind == StatementKind::command ? " by ID" : "");
    // Offsets 6 and 12, added to the row's column 23, put the numbers under State, CmdKn and CmdID
    // at 23, 29 and 35.
    std::string numbers = concat(static_cast<int>(instance.state));
    put_at(numbers, 6, concat(static_cast<int>(statement.kind)));
    put_at(numbers, 12, concat(statement.value));
    return numbers;
}

std::string instance_row(int index) {
    const ScriptInstance& instance = script_instances[index];
    const std::string state = state_text(index);
    std::string row = concat(index);
    // Cut to 14 characters, a name from column 2 ends before column 16 and leaves a gap before the
    // depth at 17.
    put_at(row, 2, scriptdisplayname(instance.id, by_script_id).substr(0, 14));
    put_at(row, 17, concat(instance.depth));
    // A long state starts further left so that it ends at the right edge: 20 characters on a line
    // of 40 start at column 20. put_at still keeps it clear of the depth.
    put_at(row, minvalue(23, line_length - text_length(state)), state);
    return row;
}

// The topmost instance first, unless that would leave the selected one out.
Lines instance_list(const DebugView& view, bool advanced, int room) {
    Lines lines = {{"# Name           Depth State CmdKn CmdID", ui::heading}};
    const int rows = room - 1;
    // With 5 rows, instance 2 selected and 30 on top, the list starts at 6 and ends with the
    // selected one. With no scripts it starts at -1 and only the heading remains.
    const int first = minvalue(nowscript, view.selected + rows - 1);
    for (int index = first; index >= 0 && index > first - rows; --index)
        lines.push_back(
            {instance_row(index), advanced && index == view.selected ? ui::selected : ui::heading});
    return lines;
}

void draw_usage_bar(int used, int capacity, int y, int colour, int page) {
    // Floating point keeps the product from overflowing an int; half the capacity fills half the
    // page width.
    const int width = round_even(static_cast<long double>(used) * page_width / capacity);
    boxfill(0, y, width, 2, ui_colors[colour], page);
}

} // namespace

void scroll_debug_view(DebugView& view, int direction) {
    const int step = direction * scroll_step;
    // Globals are clamped, so the last step may be shorter: 996 goes to 1005. A step of 12 moves
    // less than the 20 on show, so pages overlap.
    if (view.mode == DebugViewMode::globals)
        view.first_global = clampvalue(view.first_global + step, 0, last_first_global);
    else if (view.mode == DebugViewMode::locals && nowscript >= 0 &&
             is_index(view.first_local + step, script_instances[view.selected].local_count))
        view.first_local += step;
}

std::vector<DebugLine> debug_view_lines(const DebugView& view, bool advanced) {
    const Lines details = advanced ? detail_lines(view) : Lines();
    // The details take 6 lines at most, which leaves the list at least 15 of the 21, its heading
    // included.
    Lines lines = instance_list(view, advanced, screen_lines - static_cast<int>(details.size()));
    lines.insert(lines.end(), details.begin(), details.end());
    return lines;
}

void draw_debug_view(const DebugView& view, bool advanced, int page) {
    boxfill(0, 0, page_width, 4, ui_colors[ui::background], page);
    draw_usage_bar(loaded_script_words, script_cache_words, 0, ui::selected, page);
    draw_usage_bar(script_heap_used(), script_heap_size, 2, ui::selected_alternate, page);

    const Lines lines = debug_view_lines(view, advanced);
    // Counted up from the bottom, so the last line always ends at the page's lower edge and a
    // short list leaves the top of the picture free.
    int y = page_height - line_height * static_cast<int>(lines.size());
    for (const DebugLine& line : lines) {
        textoutlined(line.text, 0, y, ui_colors[line.colour], page);
        y += line_height;
    }
}
