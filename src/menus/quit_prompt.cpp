// The question whether to quit, answered by walking the leader to "Yes" or "No".
#include "engine/controls.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/numbers.h"
#include "gamedata/global_texts.h"
#include "gamedata/palettes.h"
#include "gamedata/play_state.h"
#include "gamedata/walkers.h"
#include "menus/screen_loop.h"
#include "menus/screens.h"
#include "rules/walkabouts.h"

#include <cstdlib>

namespace {

// Distances from the middle, in pixels.
constexpr int stride = 5;
constexpr int answer_lit_beyond = 20; // from here the use key takes it
constexpr int answer_taken_beyond = 50;

struct QuitPrompt {
    int offset = 0; // negative: toward "Yes"
    int facing = direction::down;
    bool quits = false;

    std::string question = globaltext(text_id::quit_playing);
    std::string yes = globaltext(text_id::quit_yes);
    std::string no = globaltext(text_id::quit_no);
};

// Tests the offset before moving the walker, so an answer is taken one frame after its distance is
// reached. With left held from the start, the offset falls by 5 a frame to -55 in frame 11, and
// frame 12 leaves with quits set.
Next quit_input(QuitPrompt& prompt) {
    walker_frame[leader] = wrap_into(walker_frame[leader] + 1, walk_frame_count);
    // Cancel is tested first and leaves quits false, however near to "Yes" the leader stands.
    if (control_pressed(control::cancel))
        return Next::leave;

    // The use key only lowers the distance needed: at an offset of 20 it does nothing, at 25 it
    // takes the answer.
    const int limit = control_pressed(control::use) ? answer_lit_beyond : answer_taken_beyond;
    if (std::abs(prompt.offset) > limit) {
        prompt.quits = prompt.offset < 0;
        return Next::leave;
    }
    if (control_held(control::left)) {
        prompt.offset -= stride;
        prompt.facing = direction::left;
    }
    // Not an else: both directions held cancel out, and the leader faces right.
    if (control_held(control::right)) {
        prompt.offset += stride;
        prompt.facing = direction::right;
    }
    return Next::stay;
}

void draw_quit_prompt(const QuitPrompt& prompt) {
    centerbox(160, 95, 200, 42, box_style::plain, draw_page);
    draw_walker(leader, walkabout_picture(prompt.facing, walker_frame[leader]), 150 + prompt.offset,
                90, draw_page);
    textaround(prompt.question, 160, 80, ui_colors[ui::heading], draw_page);
    textoutlined(prompt.yes, 96, 70, choice_colour(prompt.offset < -answer_lit_beyond), draw_page);
    textendingat(prompt.no, 256, 70, choice_colour(prompt.offset > answer_lit_beyond), draw_page);
}

} // namespace

void quit_prompt() {
    QuitPrompt prompt;
    // Gives both pages the same picture to start from, as run_overlay draws over them without
    // restoring.
    pagecopy(show_page, draw_page);
    run_overlay(
        {.input = [&] { return quit_input(prompt); }, .draw = [&] { draw_quit_prompt(prompt); }});
    // Written for either answer, so declining also resets an earlier request.
    quit_request = prompt.quits ? QuitRequest::quit : QuitRequest::none;
    if (prompt.quits)
        fadescreenout(0, 0, 0);
    drop_pending_input();
}
