// What every fuzzer has in common. Each input runs in an empty current folder, in memory where the
// system has such a place. `fuzz_<name> --seeds FOLDER` writes the inputs to start from.
#pragma once

#include "engine/files.h"
#include "fuzz/dice.h"

#include <functional>
#include <string>
#include <vector>

namespace fuzz {

struct Target {
    void (*prepare)() = [] {}; // once, before anything else
    std::vector<Bytes> (*seeds)();
    void (*mutate)(Bytes& input, Dice& dice);
    void (*run)(const Bytes& input);
};

// Each source in targets/ defines it.
extern const Target target;

// The player is made of globals, so whatever plays a game does so in a process of its own. The
// branches that it takes count for the fuzzer, and so do its crashes, leaks and hangs.
void run_isolated(const std::function<void()>& procedure);

// For files of bytes: libFuzzer's own changes, or a telling number in place of an aligned one.
void mutate_bytes(Bytes& input, Dice& dice);

// Reports a finding unless the promise is kept.
void require(bool kept, const std::string& promise);

// Empty when the file does not open.
Bytes file_bytes(const std::string& path);

} // namespace fuzz
