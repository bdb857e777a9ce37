/*
 * Turns the output of one seeded generator into ranges, chances and numbers likely to upset a
 * program. The other methods all draw through below, so the same seed and the same calls give the
 * same results.
 */
#include "fuzz/dice.h"

#include <climits>

namespace fuzz {

int Dice::below(int count) {
    return count > 0 ? static_cast<int>(generator_() % count) : 0;
}

int Dice::between(int low, int high) {
    return low + below(high - low + 1);
}

bool Dice::one_in(int count) {
    return below(count) == 0;
}

int Dice::telling_number() {
    constexpr int table_sizes[] = {16,  20,  24,  32,  36,  41,   50,   64,   100,  128,
                                   160, 200, 256, 300, 320, 1000, 1024, 2048, 4096, 16384};
    constexpr int type_limits[] = {SHRT_MAX, SHRT_MIN, USHRT_MAX, INT_MAX / 20,
                                   INT_MAX,  INT_MIN,  INT_MAX,   INT_MIN};
    const int kind = below(20);
    const int nearby = between(-1, 1);
    if (kind < 6)
        return below(4);
    if (kind < 9)
        return below(24);
    if (kind < 11)
        return -1 - below(one_in(2) ? 2 : 40);
    if (kind < 13)
        return below(320);
    if (kind < 15)
        return pick(table_sizes) + nearby;
    if (kind < 19)
        return pick(type_limits) + (one_in(3) ? nearby : 0);
    const int any = static_cast<int>(generator_());
    // The shift by 0 to 23 bits keeps the sign and varies the size, so that not nearly all of
    // these numbers are huge.
    return any >> below(24);
}

} // namespace fuzz
