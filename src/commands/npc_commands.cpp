// Commands that find, make and change NPCs. position_commands moves them.
#include "commands/counting.h"
#include "commands/families.h"
#include "commands/placing.h"
#include "gamedata/general.h"
#include "rules/walkabouts.h"

namespace {

using Definition = Index<npc_definition_count>;
using Field = Index<npc_field::count>;
// Definitions count from 0, so -1 is free to mean none. It is also what definition_of works out
// for an unused instance, whose id is 0.
constexpr int no_definition = -1;

// The references of the shown NPCs that pass the test.
template <typename Test>
std::vector<int> shown_npcs(Test test) {
    // The list is in order of instance number, so the copy number that a script gives to the find
    // commands counts in that order too.
    std::vector<int> references;
    for (int instance = 0; instance < npc_instance_count; ++instance)
        if (npc_shown(npc_instances[instance]) && test(npc_instances[instance]))
            references.push_back(npc_reference(instance));
    return references;
}

int find_npc(Definition definition, int copy) {
    const int instance = resolve_npc_ref(definition, copy);
    return instance != no_npc ? npc_reference(instance) : 0;
}

int find_npc_on_tile(int x, int y, int copy) {
    const auto stands_there = [x, y](const NpcInstance& npc) {
        // The position is compared as the script gave it, with no wrapping or clamping, so a tile
        // outside the map is not moved onto an NPC at its edge.
        return tile_of({npc.x, npc.y}) == Point{x, y};
    };
    return nth_or_count(shown_npcs(stands_there), copy);
}

int find_npc_on_pixel(int x, int y, int copy) {
    const auto covers_it = [x, y](const NpcInstance& npc) {
        // An NPC covers tile_size pixels each way, counted from its own position. With npc.x at
        // 100, pixel 100 gives 0 and is a hit, while pixel 99 gives -1 and is not.
        return is_index(x - npc.x, tile_size) && is_index(y - npc.y, tile_size);
    };
    return nth_or_count(shown_npcs(covers_it), copy);
}

int count_npcs(Definition definition) {
    // An instance stores its definition's number plus one, since id 0 marks it as unused.
    // Definition 3 is thus stored as 4.
    const auto of_that_kind = [=](const NpcInstance& npc) { return npc.id == definition + 1; };
    return static_cast<int>(shown_npcs(of_that_kind).size());
}

// Of a hidden NPC too; an unused instance has none.
int definition_of(int reference) {
    const int instance = resolve_npc_ref(reference);
    // A hidden NPC has its id negated, hence the abs: 4 and -4 both give definition 3.
    return instance != no_npc ? std::abs(npc_instances[instance].id) - 1 : no_definition;
}

// Here a definition's number stands for itself, whether or not it has an instance.
int definition_named(int npc) {
    // Small numbers from 0 up are taken as definitions before anything else is tried, and other
    // numbers are resolved as references to an instance.
    return is_index(npc, npc_definition_count) ? npc : definition_of(npc);
}

void set_npc_definition(NpcInstance& npc, Definition definition) {
    npc.id = definition + 1;
}

// Takes the free instance with the highest number, and gives 0 when all are in use. The tile is
// wrapped or clamped into the map and the facing brought into range.
int spawn_npc(Definition definition, int x, int y, int facing) {
    for (int instance = npc_instance_count - 1; instance >= 0; --instance) {
        NpcInstance& npc = npc_instances[instance];
        if (npc.id != 0)
            continue;
        const Point position = position_of_tile({x, y});
        npc.id = definition + 1;
        npc.x = position.x;
        npc.y = position.y;
        // Removing an NPC only zeroes its id, so the instance may still hold an unfinished move,
        // which the new NPC would otherwise carry on with.
        npc.xgo = npc.ygo = 0;
        npc.dir = direction_from(facing);
        return npc_reference(instance);
    }
    return 0;
}

int read_npc_field(int npc, Field field) {
    const int definition = definition_named(npc);
    return definition != no_definition ? getnpcdeffield(npc_definitions[definition], field) : 0;
}

void set_npc_field(int npc, Field field, int value) {
    const int definition = definition_named(npc);
    if (definition == no_definition)
        return;
    // A picture number outside the game's range is refused before it is stored, so the reload
    // below is not asked for one that does not exist.
    if (field == npc_field::picture && !in_range(value, 0, gen[gen_word::last_walkabout_picture]))
        return;
    setnpcdeffield(npc_definitions[definition], field, value);
    // Comes after the new value is stored, because the reload is told only which definition has
    // changed. Fields other than these two need no reload.
    if (field == npc_field::picture)
        reload_npc_picture(definition);
    else if (field == npc_field::palette)
        reload_npc_palette(definition);
}

// Odd numbers name the first extra value and even ones the second; negative odd ones neither.
int* extra_value(NpcInstance& npc, int which) {
    // The remainder takes the sign of the number. So 1 gives 1 and picks extra[0], 2 gives 0 and
    // picks extra[1], -2 also gives 0 and picks extra[1], and -1 gives -1 and picks nothing.
    const int remainder = which % 2;
    return remainder >= 0 ? &npc.extra[1 - remainder] : nullptr;
}

int npc_extra(NpcInstance& npc, int which) {
    const int* const extra = extra_value(npc, which);
    return extra ? *extra : 0;
}

void set_npc_extra(NpcInstance& npc, int which, int value) {
    if (int* const extra = extra_value(npc, which))
        *extra = value;
}

} // namespace

const CommandFamily npc_commands{
    {Command::find_npc, find_npc},
    {Command::find_npc_on_tile, find_npc_on_tile},
    {Command::find_npc_on_pixel, find_npc_on_pixel},
    {Command::count_npcs, count_npcs},
    {Command::npc_definition, definition_of},
    {Command::set_npc_definition, set_npc_definition},
    {Command::spawn_npc, spawn_npc},
    {Command::remove_npc, [](NpcInstance& npc) { npc.id = 0; }},
    {Command::npc_field, read_npc_field},
    {Command::set_npc_field, set_npc_field},
    {Command::npc_extra, npc_extra},
    {Command::set_npc_extra, set_npc_extra},
};
