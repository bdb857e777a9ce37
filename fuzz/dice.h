// The fuzzers' own random numbers, apart from the player's and the same on every system.
#pragma once

#include <iterator>
#include <random>

namespace fuzz {

class Dice {
public:
    explicit Dice(unsigned seed) : generator_(seed) {}

    int below(int count); // 0 when the count is not positive
    int between(int low, int high);
    bool one_in(int count);

    // Mostly small, as real ids and counts are; else at the edge of a table or of a type, or any.
    int telling_number();

    template <typename List>
    const auto& pick(const List& list) {
        return *std::next(std::begin(list), below(static_cast<int>(std::size(list))));
    }

private:
    std::mt19937 generator_;
};

} // namespace fuzz
