#include "engine/keys.h"

#include "engine/display.h"
#include "engine/hooks.h"
#include "engine/mouse.h"
#include "engine/numbers.h"
#include "engine/pacing.h"
#include "engine/page_viewer.h"
#include "platform/sampler.h"
#include "platform/window.h"

#include <array>
#include <optional>

namespace {

constexpr int sample_ms = 25;
constexpr int any_key_wait_ms = 50;
constexpr int new_key_wait_ms = 100;
// More samples than this without a poll mean a fade or a load, not just a slow frame.
constexpr int max_samples_per_poll = 8;
constexpr int new_press = key_bit::pressed | key_bit::fresh;

struct Key {
    int state = 0; // key_bit
    int held = 0;  // polls for which it has been down
};
using KeyStates = std::array<Key, scancode_count>;

// Shared with the keyboard thread, under input_lock.
KeyStates sampled_keys;
int samples_since_poll = 0;

// The main thread's own.
KeyStates polled_keys;
bool close_request = false;
bool close_request_seen = false;
std::optional<int> arrow_repeat_phase; // the repeat bit that all arrows share during this poll
int default_repeat_wait = 8;
int default_repeat_rate = 1;

// A poll reports one press of a key, so a second tap has to wait until the first was polled. While
// nothing polls they merge instead: impatient taps during a fade must not play back after it.
platform::KeySet keys_awaiting_poll() {
    platform::KeySet waiting;
    if (samples_since_poll < max_samples_per_poll) {
        ++samples_since_poll;
        for (int scancode = 0; scancode < scancode_count; ++scancode)
            waiting[scancode] = (sampled_keys[scancode].state & key_bit::fresh) != 0;
    }
    return waiting;
}

// The keyboard thread's body: the sampler runs it every sample_ms, holding input_lock.
void keythreadloop() {
    const platform::KeySet down = displaykeyscan(keys_awaiting_poll());
    for (int scancode = 0; scancode < scancode_count; ++scancode) {
        Key& sampled = sampled_keys[scancode];
        if (down[scancode])
            sampled.state |= key_bit::down | (sampled.held == 0 ? new_press : 0);
        else
            sampled = {sampled.state & new_press, 0};
    }
    mousesample();
}

void take_sampled_keys() {
    const std::scoped_lock lock(platform::input_lock);
    for (int scancode = 0; scancode < scancode_count; ++scancode) {
        Key& sampled = sampled_keys[scancode];
        if ((sampled.state & key_bit::down) != 0)
            ++sampled.held;
        polled_keys[scancode] = sampled;
        sampled.state &= key_bit::down;
    }
    samples_since_poll = 0;
}

bool is_arrow(int scancode) {
    return scancode == key::up || scancode == key::down || scancode == key::left ||
           scancode == key::right;
}

bool is_modifier(int scancode) {
    return scancode == key::ctrl || scancode == key::alt || scancode == key::left_shift ||
           scancode == key::right_shift;
}

// One round of a wait for a key.
int poll_for_key(bool modifiers_count) {
    keypoll();
    leaveifclosed();
    for (int scancode = key::escape; scancode <= key::last; ++scancode)
        if ((modifiers_count || !is_modifier(scancode)) && key_pressed(scancode))
            return scancode;
    return key::none;
}

} // namespace

void keythreadstart() {
    keythreadstop();
    sampled_keys = {};
    polled_keys = {};
    samples_since_poll = 0;
    mouseforgetclicks();
    platform::start_sampler(keythreadloop, sample_ms);
}

void keythreadstop() {
    platform::stop_sampler();
}

void keypoll() {
    // Some polls only discard old presses, so a close request stays until keyval has reported it.
    close_request = platform::poll_window() || (close_request && !close_request_seen);
    close_request_seen = false;
    take_sampled_keys();
    arrow_repeat_phase.reset();
    pageviewerkeys();
}

int keyval(int scancode, int wait, int rate) {
    if (scancode == key::window_close) {
        close_request_seen = true;
        return close_request ? 1 : 0;
    }
    if (!is_index(scancode, scancode_count))
        return 0;

    auto [state, held] = polled_keys[scancode];
    if (is_arrow(scancode) && arrow_repeat_phase)
        return (state & ~key_bit::pressed) | (state > 0 ? *arrow_repeat_phase : 0);

    wait = wait != 0 ? wait : default_repeat_wait;
    rate = maxvalue(rate != 0 ? rate : default_repeat_rate, 1);
    if (held < wait)
        return state;
    if ((held - wait - 1) % rate == 0)
        state |= key_bit::pressed;
    if (is_arrow(scancode))
        arrow_repeat_phase = state & key_bit::pressed;
    return state;
}

int first_key_pressed(int first, int last) {
    for (int scancode = first; scancode <= last; ++scancode)
        if (key_pressed(scancode))
            return scancode;
    return key::none;
}

void keyclear(int scancode) {
    if (!is_index(scancode, scancode_count))
        return;
    polled_keys[scancode] = {};
    const std::scoped_lock lock(platform::input_lock);
    sampled_keys[scancode].held = 0;
}

void keyrepeatset(int wait, int rate) {
    default_repeat_wait = wait;
    default_repeat_rate = rate;
}

void leaveifclosed() {
    if (key_down(key::window_close))
        engine_hooks.leave_program(false);
}

int keywaitany() {
    keypoll();
    for (;;) {
        if (const int scancode = poll_for_key(true); scancode != key::none)
            return scancode;
        sleepresponsive(any_key_wait_ms);
    }
}

int keywaitnew(bool modifiers_count) {
    keypoll();
    for (;;) {
        setwait(new_key_wait_ms);
        if (const int scancode = poll_for_key(modifiers_count); scancode != key::none)
            return scancode;
        dowait();
    }
}
