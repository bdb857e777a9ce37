/*
 * Queues the key and button changes that the window reports, and moves them into the state only as
 * readers take them. Position and wheel go straight into the pointer, so a reader sees just their
 * latest values. Each function holds the one lock throughout, so reporting and reading may happen
 * on different threads.
 */
#include "platform/input.h"

#include <deque>
#include <mutex>

namespace platform {

namespace {

struct KeyChange {
    int scancode;
    bool down;
};

std::mutex guard; // of everything below
KeySet keys;
std::deque<KeyChange> key_changes;
Pointer pointer;
std::deque<int> button_changes;

} // namespace

KeySet read_keys(const KeySet& held_back) {
    const std::scoped_lock lock(guard);
    KeySet changed;
    for (; !key_changes.empty(); key_changes.pop_front()) {
        const auto [scancode, down] = key_changes.front();
        if (keys[scancode] == down)
            continue;
        // Stops instead of skipping, so later changes of other keys wait as well. A press, release
        // and press of one key take three calls.
        if (changed[scancode] || (down && held_back[scancode]))
            break;
        keys[scancode] = down;
        changed[scancode] = true;
    }
    return keys;
}

Pointer read_pointer() {
    const std::scoped_lock lock(guard);
    if (!button_changes.empty()) {
        pointer.buttons = button_changes.front();
        button_changes.pop_front();
    }
    return pointer;
}

void report_key(int scancode, bool down) {
    const std::scoped_lock lock(guard);
    if (scancode >= 0 && scancode < static_cast<int>(keys.size()))
        key_changes.push_back({scancode, down});
}

void report_buttons(int buttons) {
    const std::scoped_lock lock(guard);
    button_changes.push_back(buttons);
}

void report_position(int x, int y) {
    const std::scoped_lock lock(guard);
    pointer.x = x;
    pointer.y = y;
}

void report_wheel(int steps) {
    const std::scoped_lock lock(guard);
    pointer.wheel += steps;
}

void forget_input() {
    const std::scoped_lock lock(guard);
    keys.reset();
    key_changes.clear();
    pointer = {};
    button_changes.clear();
}

} // namespace platform
