/*
 * Turns SDL key events into numbered key codes and passes each change on to report_key. Several
 * physical keys can map to one code, so the set of keys held down is kept here, and a code's state
 * is worked out from that whole set and not from the single event.
 */
#include "platform/sdl/keyboard.h"

#include "platform/input.h"

#include <algorithm>
#include <map>
#include <set>

namespace platform {

namespace {

// clang-format off
#define KEY(name, code) {SDL_SCANCODE_##name, code}
// Keyed by physical position, not by the character a layout gives. Keys that set 1 tells apart
// only by a prefix byte share a code here, such as the two Ctrl keys at 29, or the up arrow and
// keypad 8 at 72.
const std::map<SDL_Scancode, int> set1_codes = {
    KEY(ESCAPE, 1),
    KEY(1, 2), KEY(2, 3), KEY(3, 4), KEY(4, 5), KEY(5, 6), KEY(6, 7), KEY(7, 8), KEY(8, 9),
    KEY(9, 10), KEY(0, 11), KEY(MINUS, 12), KEY(EQUALS, 13), KEY(BACKSPACE, 14),
    KEY(TAB, 15), KEY(Q, 16), KEY(W, 17), KEY(E, 18), KEY(R, 19), KEY(T, 20), KEY(Y, 21),
    KEY(U, 22), KEY(I, 23), KEY(O, 24), KEY(P, 25), KEY(LEFTBRACKET, 26), KEY(RIGHTBRACKET, 27),
    KEY(RETURN, 28), KEY(KP_ENTER, 28), KEY(LCTRL, 29), KEY(RCTRL, 29),
    KEY(A, 30), KEY(S, 31), KEY(D, 32), KEY(F, 33), KEY(G, 34), KEY(H, 35), KEY(J, 36), KEY(K, 37),
    KEY(L, 38), KEY(SEMICOLON, 39), KEY(APOSTROPHE, 40), KEY(GRAVE, 41),
    KEY(LSHIFT, 42), KEY(BACKSLASH, 43), KEY(NONUSHASH, 43),
    KEY(Z, 44), KEY(X, 45), KEY(C, 46), KEY(V, 47), KEY(B, 48), KEY(N, 49), KEY(M, 50),
    KEY(COMMA, 51), KEY(PERIOD, 52), KEY(SLASH, 53), KEY(KP_DIVIDE, 53), KEY(RSHIFT, 54),
    KEY(KP_MULTIPLY, 55), KEY(PRINTSCREEN, 55), KEY(LALT, 56), KEY(RALT, 56), KEY(SPACE, 57),
    KEY(CAPSLOCK, 58),
    KEY(F1, 59), KEY(F2, 60), KEY(F3, 61), KEY(F4, 62), KEY(F5, 63), KEY(F6, 64), KEY(F7, 65),
    KEY(F8, 66), KEY(F9, 67), KEY(F10, 68), KEY(F11, 87), KEY(F12, 88),
    KEY(NUMLOCKCLEAR, 69), KEY(PAUSE, 69), KEY(SCROLLLOCK, 70),
    KEY(HOME, 71), KEY(KP_7, 71), KEY(UP, 72), KEY(KP_8, 72), KEY(PAGEUP, 73), KEY(KP_9, 73),
    KEY(KP_MINUS, 74), KEY(LEFT, 75), KEY(KP_4, 75), KEY(KP_5, 76), KEY(RIGHT, 77), KEY(KP_6, 77),
    KEY(KP_PLUS, 78), KEY(END, 79), KEY(KP_1, 79), KEY(DOWN, 80), KEY(KP_2, 80),
    KEY(PAGEDOWN, 81), KEY(KP_3, 81), KEY(INSERT, 82), KEY(KP_0, 82),
    KEY(DELETE, 83), KEY(KP_PERIOD, 83), KEY(SYSREQ, 84), KEY(NONUSBACKSLASH, 86),
    KEY(LGUI, 91), KEY(RGUI, 92), KEY(APPLICATION, 93),
};
#undef KEY
// clang-format on

// SDL releases these itself when the window loses the focus.
std::set<SDL_Scancode> keys_down;

} // namespace

void report_key_event(const SDL_KeyboardEvent& event) {
    const auto entry = set1_codes.find(event.keysym.scancode);
    // Keys without a code are dropped, and so are the repeats of a held key, which change nothing
    // in the set.
    if (entry == set1_codes.end() || event.repeat != 0)
        return;
    // The set must be brought up to date before the search below, or a key just released would
    // still count as down.
    if (event.state == SDL_PRESSED)
        keys_down.insert(entry->first);
    else
        keys_down.erase(entry->first);

    // A code that two keys share is down for as long as either is.
    const auto shares_code = [&](SDL_Scancode key) { return set1_codes.at(key) == entry->second; };
    // With both Ctrl keys held, releasing the left one leaves the right in the set, so 29 is
    // reported as still down; releasing the right one then reports it up. The lookup by at()
    // cannot fail, as only keys found in the map are ever inserted.
    report_key(entry->second, std::any_of(keys_down.begin(), keys_down.end(), shares_code));
}

} // namespace platform
