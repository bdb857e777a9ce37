// Keys, by their PC keyboard set-1 codes. The cursor block and the keypad share codes.
#pragma once

constexpr int scancode_count = 128;

namespace key {
// clang-format off
constexpr int window_close = -1; // not a key: keyval reports the window's close button here
constexpr int none = 0;
constexpr int escape = 1;
constexpr int digit_1 = 2, digit_2 = 3, digit_3 = 4, digit_4 = 5, digit_5 = 6;
constexpr int digit_6 = 7, digit_7 = 8, digit_8 = 9, digit_9 = 10, digit_0 = 11;
constexpr int minus = 12, equals = 13, backspace = 14, tab = 15;
constexpr int q = 16, w = 17, e = 18, r = 19, t = 20, y = 21, u = 22, i = 23, o = 24, p = 25;
constexpr int enter = 28, ctrl = 29;
constexpr int a = 30, s = 31, d = 32, f = 33, g = 34, h = 35, j = 36, k = 37, l = 38;
constexpr int apostrophe = 40, grave = 41, left_shift = 42, backslash = 43;
constexpr int z = 44, x = 45, c = 46, v = 47, b = 48, n = 49, m = 50;
constexpr int comma = 51, period = 52, slash = 53, right_shift = 54, alt = 56, space = 57;
constexpr int f1 = 59, f2 = 60, f3 = 61, f4 = 62, f5 = 63;
constexpr int f6 = 64, f7 = 65, f8 = 66, f9 = 67, f10 = 68;
constexpr int pause = 69; // also Num Lock
constexpr int scroll_lock = 70;
constexpr int home = 71, up = 72, page_up = 73, keypad_minus = 74;
constexpr int left = 75, right = 77, keypad_plus = 78;
constexpr int end = 79, down = 80, page_down = 81, insert = 82, del = 83;
constexpr int f11 = 87, f12 = 88;
constexpr int last = scancode_count - 1;
// clang-format on
} // namespace key
