/*
 * Loads NPC definitions and placements from their lumps and gives numbered access to a
 * definition's fields. One transfer function sets the order of those fields for both the lump and
 * the numbers, with a word cursor deciding the direction. Placements are stored member by member
 * instead, and are converted from tiles to pixels and checked after reading.
 */
#include "gamedata/npcs.h"

#include "engine/debug_log.h"
#include "engine/numbers.h"
#include "engine/records.h"
#include "engine/text.h"
#include "engine/tileset.h"
#include "gamedata/walkers.h"
#include "gamedata/word_cursor.h"

namespace {

using NpcFields = std::array<int, npc_field::count>;

// Takes a copy because the transfer needs a definition that it may change, even when it only
// writes words.
NpcFields fields_of(NpcDefinition kind) {
    NpcFields fields{};
    WordCursor cursor(fields, Transfer::write);
    transfer_npc_definition(cursor, kind);
    return fields;
}

// A lump that is missing reads as zeros.
void load_npc_words(const std::string& file, std::span<int> words) {
    if (!wordsload(file, bsave_header_bytes, words))
        debuglogwrite("couldn't load " + file);
}

} // namespace

// The order here is both the lump's layout and the field numbering, so a member moved or inserted
// shifts the rest. The cursor is passed by reference and stops at the next definition.
void transfer_npc_definition(WordCursor& cursor, NpcDefinition& kind) {
    cursor.values(kind.picture, kind.palette, kind.move_type, kind.speed, kind.text_box,
                  kind.facing, kind.item, kind.push, kind.activation, kind.condition1,
                  kind.condition2, kind.one_time_tag, kind.script, kind.script_argument,
                  kind.vehicle);
}

void loadnpcdefs(const std::string& file, NpcDefinitions& definitions) {
    std::array<int, npc_definition_count * npc_field::count> words{};
    load_npc_words(file, words);
    WordCursor lump(words, Transfer::read);
    for (NpcDefinition& kind : definitions) {
        transfer_npc_definition(lump, kind);
        // The lump holds speed in a stored form. It is converted here once, so getnpcdeffield and
        // setnpcdeffield deal in the converted speed.
        kind.speed = speed_from_stored(kind.speed);
    }
}

// Resets frames and colours as well, which loading leaves alone.
void clearnpcdefs(NpcDefinitions& definitions) {
    definitions = {};
}

int getnpcdeffield(const NpcDefinition& definition, int field) {
    if (is_index(field, npc_field::count))
        return fields_of(definition)[field];
    debuglogwrite(concat("Attempt to read NPC data out-of-range. offset=", field));
    return 0;
}

void setnpcdeffield(NpcDefinition& definition, int field, int value) {
    if (!is_index(field, npc_field::count)) {
        debuglogwrite(
            concat("Attempt to write NPC data out-of-range. offset=", field, " value=", value));
        return;
    }
    // All 15 fields go out to words, one is replaced, and all are read back; frames and colours
    // are not touched.
    NpcFields fields = fields_of(definition);
    fields[field] = value;
    WordCursor cursor(fields, Transfer::read);
    transfer_npc_definition(cursor, definition);
}

void loadnpcplacements(const std::string& file, NpcInstances& instances) {
    // Each run holds one member for all 300 instances: x in words 0 to 299, y in 300 to 599. The y
    // of instance 7 is word 307.
    constexpr std::array runs{&NpcInstance::x, &NpcInstance::y, &NpcInstance::id, &NpcInstance::dir,
                              &NpcInstance::frame};
    std::array<int, runs.size() * npc_instance_count> words{};
    load_npc_words(file, words);

    clearnpcplacements(instances);
    WordCursor lump(words, Transfer::read);
    for (const auto member : runs)
        lump.column(instances, member);
    // The lump counts in tiles, and its rows from 1.
    for (NpcInstance& npc : instances) {
        // A stored x of 3 and y of 4 both become three tiles in pixels.
        npc.x *= tile_size;
        npc.y = (npc.y - 1) * tile_size;
    }
    drop_invalid_npcs(instances);
}

void drop_invalid_npcs(NpcInstances& instances) {
    for (NpcInstance& npc : instances) {
        // npc_kind uses the id without its sign, less 1, as an index, so 37 would reach past the
        // last definition. 0 passes as unused.
        if (in_range(npc.id, -npc_definition_count, npc_definition_count))
            continue;
        debuglogonce(concat("invalid NPC definition ", npc.id));
        npc.id = 0;
    }
}

void clearnpcplacements(NpcInstances& instances) {
    instances = {};
}
