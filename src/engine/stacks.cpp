/*
 * Keeps one file-wide stack of 16-bit words and manages the room of any IntStack handed in. Pushes
 * on the value stack first go through make_room and pops through take_off, so a failed one is
 * logged and leaves the stack unchanged. 32-bit values share the same words as 16-bit ones, and
 * nothing records which was pushed: pops must mirror the pushes. The IntStack functions only set
 * up, empty and enlarge the storage.
 */
#include "engine/stacks.h"

#include "engine/debug_log.h"
#include "engine/numbers.h"
#include "engine/words.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

namespace {

constexpr int value_stack_growth = 16384; // words

constexpr int int_stack_first_room = 508;
constexpr int int_stack_growth = 512;
constexpr int int_stack_large = 2048; // beyond this it grows twice as fast

// A 32-bit value takes two words, the low one first.
constexpr int words_per_long = 2;

struct ValueStack {
    std::unique_ptr<std::int16_t[]> words;
    int used = 0;
    int capacity = 0;
};
ValueStack value_stack;

bool grow_value_stack() {
    const int capacity = value_stack.capacity + value_stack_growth;
    // The new block is obtained before the old one is given up, so a failed allocation loses
    // nothing.
    std::unique_ptr<std::int16_t[]> words(new (std::nothrow) std::int16_t[capacity]);
    if (!words)
        return false;
    std::copy_n(value_stack.words.get(), value_stack.used, words.get());
    value_stack.words = std::move(words);
    value_stack.capacity = capacity;
    return true;
}

bool make_room(int words) {
    // One growth is enough, because no push asks for more than two words.
    if (value_stack.used + words <= value_stack.capacity || grow_value_stack())
        return true;
    debuglogwrite("stack: out of memory");
    return false;
}

bool take_off(int words) {
    // Nothing is taken on failure: a 32-bit pop with one word left gives 0 and keeps that word.
    if (value_stack.used < words) {
        debuglogwrite("underflow");
        return false;
    }
    value_stack.used -= words;
    return true;
}

int long_value_at(std::int64_t word) {
    return long_of_words(value_stack.words[word], value_stack.words[word + 1]);
}

} // namespace

void valuestackcreate() {
    valuestackrelease();
    if (!grow_value_stack())
        debuglogwrite("Not enough memory for stack");
}

void valuestackrelease() {
    value_stack = {};
}

void valuestackpush16(int value) {
    if (make_room(1))
        value_stack.words[value_stack.used++] = static_cast<std::int16_t>(value);
}

void valuestackpush32(int value) {
    // Asks for both words at once, so that a value is never half pushed. 65538 goes in as 2, then
    // 1.
    if (!make_room(words_per_long))
        return;
    valuestackpush16(value);
    valuestackpush16(high_word(value));
}

int valuestackpop16() {
    // take_off has already lowered `used`, so it now points at the word just removed, which is
    // still in the buffer.
    return take_off(1) ? value_stack.words[value_stack.used] : 0;
}

int valuestackpop32() {
    return take_off(words_per_long) ? long_value_at(value_stack.used) : 0;
}

int valuestacksize() {
    return value_stack.used * bytes_per_word;
}

int valuestackpeek(int index) {
    const std::int64_t word = value_stack.used + std::int64_t{index} * words_per_long;
    // The bound is one less than `used` because two words are read. With 4 words, index -1 reads
    // from word 2 and -2 from word 0; index 0 and -3 give 0.
    return is_index(word, value_stack.used - 1) ? long_value_at(word) : 0;
}

void intstackcreate(IntStack& stack) {
    stack = {std::vector<int>(int_stack_first_room)};
}

void intstackfree(IntStack& stack) {
    stack = {};
}

void intstackreserve(IntStack& stack, int count) {
    std::int64_t room = std::ssize(stack.values);
    // Leaves at least one entry spare: 500 used plus 8 more in a room of 508 grows it to 1020.
    // From 2044 a step leads to 3068. Growing may move the values, so pointers into them do not
    // last.
    while (std::int64_t{stack.used} + count >= room) {
        room += int_stack_growth;
        if (room > int_stack_large)
            room += int_stack_growth;
    }
    stack.values.resize(room);
}
