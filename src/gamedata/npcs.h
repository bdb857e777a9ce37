// The NPCs of the current map: up to 300 instances of 36 definitions.
#pragma once

#include "engine/sprite_cache.h"
#include "gamedata/word_cursor.h"

#include <array>
#include <string>

constexpr int npc_definition_count = 36;
constexpr int npc_instance_count = 300;

enum class MoveType {
    stand,
    wander,
    pace, // this and the next three walk straight on until blocked
    turn_right,
    turn_left,
    turn_at_random,
    chase,
    avoid,
    walk_in_place,
};

// What an NPC does when it is used. Values below turn_back turn too; values above stay.
enum class Facing { turn, turn_back, stay };

// The directions in which the party can push it.
enum class Push { none, any, vertical, horizontal, up, right, down, left };

enum class Activation { use, touch, step_on };

// The first 15 members are the fields of the lump and of scripts, in order.
struct NpcDefinition {
    int picture = 0;
    int palette = 0;
    MoveType move_type{};
    int speed = 0; // pixels a frame
    int text_box = 0;
    Facing facing{};
    int item = 0; // item + 1, given when used
    Push push{};
    Activation activation{};
    int condition1 = 0, condition2 = 0; // shown while both hold
    int one_time_tag = 0;               // counted from first_one_time_tag
    int script = 0;
    int script_argument = 0;
    int vehicle = 0; // vehicle + 1

    FrameSetRef frames;
    SpritePaletteRef colours;
};

namespace npc_field {
constexpr int picture = 0;
constexpr int palette = 1;
constexpr int count = 15;
} // namespace npc_field

constexpr int first_one_time_tag = 1000;

struct NpcInstance {
    int x = 0, y = 0;
    int xgo = 0, ygo = 0; // the pending move, as for walkers
    int id = 0;           // definition + 1, negated while hidden; 0: unused. Always within -36..36
    int dir = 0;
    int frame = 0;
    std::array<int, 2> extra{}; // for scripts
};

using NpcDefinitions = std::array<NpcDefinition, npc_definition_count>;
using NpcInstances = std::array<NpcInstance, npc_instance_count>;

inline NpcDefinitions npc_definitions;
inline NpcInstances npc_instances;

inline bool npc_shown(const NpcInstance& npc) {
    return npc.id > 0;
}

// Of an instance in use, shown or hidden.
inline NpcDefinition& npc_kind(const NpcInstance& npc) {
    return npc_definitions[(npc.id < 0 ? -npc.id : npc.id) - 1];
}

// The 15 fields, to or from the next words.
void transfer_npc_definition(WordCursor& cursor, NpcDefinition& kind);

void loadnpcdefs(const std::string& file, NpcDefinitions& definitions);
void clearnpcdefs(NpcDefinitions& definitions);

// A field outside 0..14 is logged and ignored.
int getnpcdeffield(const NpcDefinition& definition, int field);
void setnpcdeffield(NpcDefinition& definition, int field, int value);

// An instance of a definition that does not exist is logged and left unused.
void loadnpcplacements(const std::string& file, NpcInstances& instances);
// The same check, for instances that come from a save or a map-state file.
void drop_invalid_npcs(NpcInstances& instances);
void clearnpcplacements(NpcInstances& instances);
