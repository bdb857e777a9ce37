// Integer helpers, and the one way in which the program rounds.
#pragma once

#include <cstdint>
#include <limits>

// The nearest integer, an exact half going to the even neighbour. Values beyond the int range
// give its nearest end; "not a number" gives 0.
int round_even(long double value);
// Rounds down, with the same limits.
int round_down(long double value);

// Unlike std::clamp this accepts low > high; the upper bound is applied first.
constexpr int clampvalue(int value, int low, int high) {
    return value > high ? high : value < low ? low : value;
}

constexpr int maxvalue(int a, int b) {
    return a > b ? a : b;
}

constexpr int minvalue(int a, int b) {
    return a < b ? a : b;
}

// Steps within low..high, wrapping at most once.
constexpr int wrapstep(int value, int low, int high, int step) {
    const int next = value + step;
    if (next > high)
        return next + low - high - 1;
    return next < low ? high + next - low + 1 : next;
}

// The remainder in 0..size - 1, also for negative values; 0 when the size is not positive.
constexpr int wrap_into(int value, int size) {
    if (size <= 0)
        return 0;
    const int remainder = value % size;
    return remainder < 0 ? remainder + size : remainder;
}

// Division that rounds down. The divisor must be positive.
constexpr int floor_divide(int value, int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// floor(whole × part / total), worked out exactly, so that a full part always gives the whole
// share. Beyond the int range it gives the nearest end; a total of 0 gives 0.
constexpr int floor_share(int whole, int part, int total) {
    if (total == 0)
        return 0;
    const std::int64_t product = std::int64_t{whole} * part;
    std::int64_t share = product / total;
    if (product % total != 0 && (product < 0) != (total < 0))
        --share;
    using Limits = std::numeric_limits<int>;
    return share > Limits::max()   ? Limits::max()
           : share < Limits::min() ? Limits::min()
                                   : static_cast<int>(share);
}

constexpr int sign_of(int value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

constexpr bool in_range(int value, int low, int high) {
    return value >= low && value <= high;
}

// True when `index` names one of `count` elements.
constexpr bool is_index(std::int64_t index, std::int64_t count) {
    return index >= 0 && index < count;
}

// The low 16 bits as a signed value: what a number becomes when it is stored as a word.
constexpr int signed_word(int value) {
    return static_cast<std::int16_t>(value);
}

// Bits 0..31 of one int.
constexpr bool has_bit(int bits, int bit) {
    return ((bits >> bit) & 1) != 0;
}

constexpr int with_bit(int bits, int bit, bool on) {
    return on ? bits | (1 << bit) : bits & ~(1 << bit);
}
