// For the commands that either pick the n-th of several things or count them.
#pragma once

#include "engine/numbers.h"

#include <vector>

// The n-th from 0, or for n = -1 how many there are. 0 when there is no n-th.
inline int nth_or_count(const std::vector<int>& things, int n) {
    const int count = static_cast<int>(things.size());
    if (n == -1)
        return count;
    return is_index(n, count) ? things[n] : 0;
}
