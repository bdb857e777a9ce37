// Map-state files: parts of a map as play has changed them, kept in the temporary folder.
#pragma once

#include <string>
#include <string_view>

// Sum these to name several parts.
namespace map_part {
constexpr int general = 1;
constexpr int npc_instances = 2;
constexpr int npc_definitions = 4;
constexpr int tiles = 8;
constexpr int passability = 16;
} // namespace map_part

// A state is numbered either as its map, or as one of the scripts' own slots.
constexpr std::string_view own_map_state = "map";
constexpr std::string_view script_map_state = "state";
constexpr int script_map_state_count = 32;

std::string mapstatestem(int number, std::string_view prefix);

void savemapstate(int number, int parts, std::string_view prefix);
// A part without a usable file comes from the game's own map, or with `no_fallback` is left as it
// is. A script's slot is taken to be of the current map. General data are applied
// (apply_map_general) wherever they come from.
void loadmapstate(int number, int parts, std::string_view prefix, bool no_fallback = false);

void deletemapstate(int map, int parts);
void purgemapstates();
