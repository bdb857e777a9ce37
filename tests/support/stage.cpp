/*
 * Runs a procedure on a thread of its own and passes a turn back and forth, so that the test and
 * the procedure do not run at the same time. The procedure is paused from inside its sleeps:
 * on_sleep takes the first suitable sleep after a new poll as the end of a frame, asks
 * should_pause_, and hands the turn to the test. Calls such as frames and until replace that
 * question and hand the turn back through run_until. The locking in the hand-over also makes each
 * side's writes visible to the other.
 */
#include "support/stage.h"

#include "engine/controls.h"
#include "engine/display.h"
#include "engine/keys.h"
#include "engine/music.h"
#include "engine/ui_colors.h"

#include <gtest/gtest.h>

#include <numeric>
#include <utility>

namespace {

void prepare_engine() {
    displayoptionset("zoom", 1); // presenting is then a plain copy
    if (control_keys == decltype(control_keys){})
        controlsdefault();
    // Colour n gets the value n, so texts drawn in different interface colours can be told apart
    // by colour_of.
    if (ui_colors == UIColorSet{})
        std::iota(ui_colors.begin(), ui_colors.end(), 0);
    platform::forget_input();
    keythreadstart();
}

bool is_fade_step(int milliseconds) {
    return milliseconds == fade_step_ms || milliseconds == song_fade_step_ms;
}

} // namespace

// The first question is answered with yes, so the constructor returns after one frame. Starting
// from the current poll count keeps sleeps before the first keypoll from passing for a frame.
Stage::Stage(std::function<void()> procedure)
    : should_pause_([] { return true; }), polls_at_last_frame_(machine.polls) {
    prepare_engine();
    machine.on_sleep = [this](int milliseconds) { on_sleep(milliseconds); };

    std::unique_lock lock(mutex_);
    thread_ = std::thread([this, procedure = std::move(procedure)] {
        exit_code_ = platform::scripted::run(procedure);
        // The end is announced under the lock and also gives the turn to the test, which wakes
        // whether the procedure paused or finished.
        const std::scoped_lock ending(mutex_);
        finished_ = true;
        turn_ = Turn::test;
        turn_changed_.notify_one();
    });
    turn_changed_.wait(lock, [this] { return turn_ == Turn::test; });
}

// stopping_ is set before the hand-over, so a paused procedure wakes in on_sleep and calls stop
// instead of running on. The sleep hook is cleared only after the join, as the thread may use it
// until then.
Stage::~Stage() {
    stopping_ = true;
    if (!finished_)
        hand_over(Turn::program);
    thread_.join();
    machine.on_sleep = nullptr;
}

// Returns when the other side hands back.
void Stage::hand_over(Turn to) {
    std::unique_lock lock(mutex_);
    turn_ = to;
    turn_changed_.notify_one();
    turn_changed_.wait(lock, [this, to] { return turn_ != to; });
}

void Stage::on_sleep(int milliseconds) {
    // Sleeps of the test itself, or of code that it calls directly, are not the procedure's.
    if (turn_ == Turn::test)
        return;
    // A key tapped during a fade would be discarded by the screen that opens after it.
    if (is_fade_step(milliseconds) || machine.polls == polls_at_last_frame_)
        return;
    // Noted before the question is asked, so further sleeps in the same frame neither count nor
    // ask again.
    polls_at_last_frame_ = machine.polls;
    if (!should_pause_())
        return;
    hand_over(Turn::test);
    if (stopping_)
        platform::scripted::stop();
    platform::scripted::sample_now();
}

void Stage::run_until(std::function<bool()> should_pause) {
    should_pause_ = std::move(should_pause);
    if (!finished_)
        hand_over(Turn::program);
}

void Stage::frames(int count) {
    // For a count of 2, the first frame lowers it to 1 and runs on, and the second lowers it to 0
    // and pauses. A count of zero or less runs nothing.
    if (count > 0)
        run_until([&count] { return --count == 0; });
}

// A condition that already holds costs no frame. After that it is checked on the procedure's
// thread at the end of each frame. A procedure that ends does so without asking, so the condition
// gets one last check on the state it left.
bool Stage::until(const std::function<bool()>& condition, int limit) {
    bool met = condition();
    if (!met && limit > 0)
        run_until([&] { return (met = condition()) || --limit == 0; });
    return met || (finished_ && condition());
}

bool Stage::until_shown(std::string_view text, int limit) {
    return until([&] { return shows(text); }, limit);
}

bool Stage::until_finished(int limit) {
    return until([this] { return finished_; }, limit);
}

void Stage::press(int scancode) {
    platform::report_key(scancode, true);
}

void Stage::release(int scancode) {
    platform::report_key(scancode, false);
}

void Stage::tap(int scancode, int times) {
    for (int done = 0; done < times; ++done) {
        EXPECT_FALSE(finished_) << "Key " << scancode << " was tapped after the procedure ended.";
        press(scancode);
        release(scancode);
        frames(1);
    }
}

void Stage::tap(std::initializer_list<int> scancodes) {
    for (const int scancode : scancodes)
        tap(scancode);
}

void Stage::hold(int scancode, int frame_count) {
    press(scancode);
    frames(frame_count);
    release(scancode);
}

void Stage::close_window() {
    machine.close_requested = true;
    frames(1);
}

bool Stage::shows(std::string_view text) const {
    return find(text).has_value();
}

std::optional<FoundText> Stage::find(std::string_view text) const {
    return find_text(shown_page(), text);
}

int Stage::colour_of(std::string_view text) const {
    const auto found = find(text);
    return found ? found->colour : -1;
}

int Stage::pixel(int x, int y) const {
    return shown_page().at(y * page_width + x);
}

Palette Stage::palette() const {
    Palette colours = machine.palette;
    // Rebuilt from the three components, so that entries compare equal to a plain rgb() value
    // whatever else they hold.
    for (std::uint32_t& colour : colours)
        colour = rgb(red_of(colour), green_of(colour), blue_of(colour));
    return colours;
}

void Stage::save_image(const std::string& file) const {
    ::save_image(file, shown_page(), palette());
}
