// What scripts share with the rest of the game: tags, global variables, strings and requests.
#pragma once

#include <array>
#include <string>

constexpr int tag_count = 2048;
inline std::array<int, tag_count / 16> tag_bits{};

constexpr int script_global_count = 4096;
constexpr int last_low_global = 1024; // variables can write, and save slots exchange, no further
inline std::array<int, script_global_count> script_globals{};

struct ScriptString {
    std::string text;
    int x = 0, y = 0;
    int colour = 0, background = 0;
    int flags = 0;
};

namespace script_string_bit {
constexpr int shown = 0;
constexpr int plain = 1; // on its background colour instead of outlined
} // namespace script_string_bit

// Far beyond any use; it keeps a string that is joined to itself from eating all memory.
constexpr int max_script_string_length = 1 << 20;

constexpr int script_string_count = 32;
inline std::array<ScriptString, script_string_count> script_strings;

// Left by commands for the frame loop to carry out after the frame's scripts; 0 asks for nothing.
struct ScriptRequests {
    int text_box = 0;
    int door = 0;      // door + 1
    int formation = 0; // formation + 1
    bool teleport = false;
    int npc = 0;       // instance + 1
    int load_slot = 0; // slot + 1
};
inline ScriptRequests script_requests;
