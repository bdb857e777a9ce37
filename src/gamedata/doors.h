// Doors (".dox") and the links between them (a map's "d" lump).
#pragma once

#include <array>
#include <string>

struct Door {
    int x = 0;
    int y = 0; // one more than the tile row that the party stands on
    int flags = 0;
};

namespace door_bit {
constexpr int exists = 0;
} // namespace door_bit

constexpr int unused_link = -1;

struct DoorLink {
    int source = 0; // a door, or unused_link
    int destination = 0;
    int destination_map = 0;
    int condition1 = 0, condition2 = 0;
};

using Doors = std::array<Door, 100>;
using DoorLinks = std::array<DoorLink, 200>;

// A missing lump leaves the doors or the links as they were.
void loaddoors(const std::string& file, Doors& doors, int map);
void loadmapdoors(int map, Doors& doors);
void savedoors(const std::string& file, const Doors& doors, int map);
void cleardoors(Doors& doors);

void loaddoorlinks(const std::string& file, DoorLinks& links);
bool savedoorlinks(const std::string& file, const DoorLinks& links, bool with_header);
void cleardoorlinks(DoorLinks& links);
