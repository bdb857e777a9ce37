#include "script/debugger.h"

#include "engine/keys.h"
#include "engine/numbers.h"
#include "engine/pages.h"
#include "engine/video.h"
#include "script/debugger_view.h"
#include "script/stack.h"

#include <optional>

namespace {

constexpr int level_bits = 3;

enum class StepMode {
    off,
    statement,    // to the next statement that is ready to run, once the target is reached
    target,       // no further than the target
    other_script, // until another instance is current
};

// Nothing stops above the target instance, nor deeper inside it than the target depth.
struct Step {
    StepMode mode = StepMode::off;
    std::optional<int> target_instance;
    std::optional<int> target_depth;
    int started_in = 0;
};

Step step;
DebugView view;
int previous_top = -1;

// The last frame without the overlay: a stop is drawn over this, not over stale text.
std::optional<Page> clean_picture;

// True while the target is still ahead.
bool short_of_target() {
    return nowscript > *step.target_instance ||
           (step.target_depth && current_instance().depth > *step.target_depth);
}

bool is_ready_to_run(const StatementFrame& statement) {
    return statement.argc > 0 && statement.argn >= statement.argc &&
           !is_flow(statement, Flow::if_else);
}

bool step_is_complete(StepReason reason) {
    if (step.mode == StepMode::other_script)
        return nowscript != step.started_in;
    if (step.target_instance) {
        if (nowscript < *step.target_instance)
            return true;
        if (short_of_target())
            return false;
        step.target_instance.reset();
    }
    return step.mode == StepMode::target || reason != StepReason::statement ||
           is_ready_to_run(current_instance().statement);
}

void end_step() {
    step = {};
    script_debug_mode &= level_bits;
}

void begin_step(const Step& new_step, bool stop_at_for_tests) {
    step = new_step;
    script_debug_mode = with_bit(script_debug_mode, debug_bit::statements, true);
    script_debug_mode = with_bit(script_debug_mode, debug_bit::for_tests, stop_at_for_tests);
}

void select_instance(int index) {
    const int selected = clampvalue(index, 0, maxvalue(nowscript, 0));
    if (selected != view.selected || nowscript < 0 ||
        view.first_local >= script_instances[selected].local_count)
        view.first_local = 0;
    view.selected = selected;
}

void follow_top_instance() {
    select_instance(view.selected >= previous_top ? nowscript : view.selected);
    previous_top = nowscript;
}

// False for a key that ends the stop.
bool handle_view_key(int scancode) {
    switch (scancode) {
    case key::v:
        view.mode = static_cast<DebugViewMode>(
            wrapstep(static_cast<int>(view.mode), 0, static_cast<int>(DebugViewMode::globals), 1));
        return true;
    case key::page_up:
    case key::page_down:
        view.first_local = 0;
        select_instance(view.selected + (scancode == key::page_up ? 1 : -1));
        return true;
    case key::minus:
    case key::keypad_minus:
        scroll_debug_view(view, -1);
        return true;
    case key::equals:
    case key::keypad_plus:
        scroll_debug_view(view, 1);
        return true;
    default:
        return false;
    }
}

void handle_leaving_key(int scancode) {
    // Over and out step in the current script; the selected instance only gives the depth.
    const int depth = script_instances[view.selected].depth;
    switch (scancode) {
    case key::s:
        begin_step({StepMode::statement}, true);
        break;
    case key::f: // over
        begin_step({StepMode::statement, nowscript, depth}, true);
        break;
    case key::u: // out
        begin_step({StepMode::statement, nowscript, depth - 1}, false);
        break;
    case key::w:
        begin_step({StepMode::target, view.selected}, false);
        break;
    case key::n:
        begin_step({.mode = StepMode::other_script, .started_in = nowscript}, false);
        break;
    case key::f10:
        script_debug_mode = debug_level::off;
        break;
    default:
        return; // the game may have it
    }
    keyclear(scancode);
}

void run_stop() {
    const Page shown = page_buffers[show_page];
    int scancode = key::none;
    do {
        page_buffers[show_page] = clean_picture ? *clean_picture : shown;
        draw_debug_view(view, true, show_page);
        pageshow(show_page);
        scancode = keywaitany();
    } while (handle_view_key(scancode));
    handle_leaving_key(scancode);
    page_buffers[show_page] = shown;
}

} // namespace

void cycle_script_debug_mode() {
    end_step();
    script_debug_mode = wrapstep(script_debug_mode, debug_level::off, debug_level::advanced, 1);
}

void debugger_step_hook(StepReason reason) {
    // Without its bit a step is left over from before the debugger was last switched off.
    const bool stepping = has_bit(script_debug_mode, debug_bit::statements);
    if (stepping && nowscript < 0 && step.mode != StepMode::other_script) {
        end_step();
    } else if (!stepping || step_is_complete(reason)) {
        end_step();
        script_debugger(false);
    }
}

void script_debugger(bool overlay_only) {
    follow_top_instance();
    const bool advanced = script_debug_mode >= debug_level::advanced;
    if (advanced && !overlay_only) {
        run_stop();
        return;
    }
    clean_picture = page_buffers[draw_page];
    draw_debug_view(view, advanced, draw_page);
}
