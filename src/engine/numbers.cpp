/*
 * Rounds first and limits the whole number afterwards, so that the cast to int is reached only by
 * values that fit.
 */
#include "engine/numbers.h"

#include <cmath>
#include <limits>

namespace {

int saturate(long double whole) {
    using Limits = std::numeric_limits<int>;
    // Comparisons with NaN are false, so it would otherwise reach the cast, which is undefined for
    // it.
    if (std::isnan(whole))
        return 0;
    if (whole >= Limits::max())
        return Limits::max();
    return whole <= Limits::min() ? Limits::min() : static_cast<int>(whole);
}

} // namespace

int round_even(long double value) {
    return saturate(std::rint(value)); // the default rounding mode sends halves to even
}

int round_down(long double value) {
    return saturate(std::floor(value));
}
