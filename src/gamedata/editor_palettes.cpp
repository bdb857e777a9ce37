/*
 * Edits the 16-colour palette lump and the lists of default palettes, and fits interface colours
 * to a master palette. Guessing defaults goes through palette_uses, which picks the definitions
 * that can show a kind of sprite and collects their picture and palette pairs in a map. The
 * collectors walk ids upwards, and the first pair for a picture wins, so their order decides the
 * result. They rely on gen being loaded, because it holds the last id of each kind of record.
 */
#include "gamedata/editor_palettes.h"

#include "engine/debug_log.h"
#include "engine/error_box.h"
#include "engine/records.h"
#include "engine/text.h"
#include "gamedata/attacks.h"
#include "gamedata/enemies.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/heroes.h"
#include "gamedata/items.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/npcs.h"
#include "gamedata/party_state.h"

#include <algorithm>
#include <map>

namespace {

// Palettes by picture. Adding with emplace keeps the first.
using PaletteUses = std::map<int, int>;

// The member pointers choose the pair of fields, so one loop serves both battle and walkabout
// pictures. The gen word is the last id, not a count, hence the inclusive bound.
void add_hero_uses(PaletteUses& uses, int HeroDef::*picture, int HeroDef::*palette) {
    for (int id = 0; id <= gen[gen_word::last_hero]; ++id) {
        const HeroDef hero = hero_def(id);
        uses.emplace(hero.*picture, hero.*palette);
    }
}

void add_enemy_uses(PaletteUses& uses, SpriteKind kind) {
    // Turns the kind into the record's size word: small gives 0, and medium and large must follow
    // it directly in the enum to give 1 and 2.
    const int size = static_cast<int>(kind) - static_cast<int>(SpriteKind::small_enemy);
    for (int id = 0; id <= gen[gen_word::last_enemy]; ++id) {
        // Cleared for each id, since a failed load leaves the words alone and would otherwise
        // repeat the previous enemy.
        EnemyDef enemy{};
        loadenemydef(enemy, id, false);
        if (enemy[enemy_word::picture_size] == size)
            uses.emplace(enemy[enemy_word::picture], enemy[enemy_word::palette]);
    }
}

void add_npc_uses(PaletteUses& uses) {
    for (int map = 0; map <= gen[gen_word::last_map]; ++map) {
        const std::string file = mapfilename(map, map_lump::npc_definitions);
        if (!fileexists(file)) {
            debuglogwrite(concat("npcstat lump ", map, " is missing"));
            continue;
        }
        NpcDefinitions definitions;
        loadnpcdefs(file, definitions);
        for (const NpcDefinition& npc : definitions)
            uses.emplace(npc.picture, npc.palette);
    }
}

void add_weapon_uses(PaletteUses& uses) {
    for (int id = 0; id <= gen[gen_word::last_item]; ++id) {
        const ItemDef item = item_def(id);
        if (item[item_word::equip_slot] == weapon_slot + 1)
            uses.emplace(item[item_word::weapon_picture], item[item_word::weapon_palette]);
    }
}

void add_attack_uses(PaletteUses& uses) {
    for (int id = 0; id <= gen[gen_word::last_attack]; ++id) {
        const AttackDef attack = attack_def(id);
        uses.emplace(attack[attack_word::effect_picture], attack[attack_word::effect_palette]);
    }
}

PaletteUses palette_uses(SpriteKind kind) {
    PaletteUses uses;
    switch (kind) {
    case SpriteKind::hero:
        add_hero_uses(uses, &HeroDef::battle_picture, &HeroDef::battle_palette);
        break;
    case SpriteKind::small_enemy:
    case SpriteKind::medium_enemy:
    case SpriteKind::large_enemy:
        add_enemy_uses(uses, kind);
        break;
    case SpriteKind::walkabout:
        // Heroes go first, so where a hero and an NPC share a picture, the hero's palette is kept.
        add_hero_uses(uses, &HeroDef::walkabout_picture, &HeroDef::walkabout_palette);
        add_npc_uses(uses);
        break;
    case SpriteKind::weapon:
        add_weapon_uses(uses);
        break;
    case SpriteKind::effect:
        add_attack_uses(uses);
        break;
    default:
        debuglogwrite(concat("Unknown sprite type: ", static_cast<int>(kind)));
    }
    return uses;
}

// Squares keep the order of distances, so no root is needed: differences of 3, 4 and 0 give 25.
int distance_squared(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (const auto component : {red_of, green_of, blue_of})
        sum += (component(a) - component(b)) * (component(a) - component(b));
    return sum;
}

int nearest_colour(const Palette& palette, std::uint32_t wanted) {
    const auto nearer = [wanted](std::uint32_t a, std::uint32_t b) {
        return distance_squared(a, wanted) < distance_squared(b, wanted);
    };
    // On a tie min_element returns the first, so the lowest index wins.
    return std::min_element(palette.begin(), palette.end(), nearer) - palette.begin();
}

} // namespace

void savespritepalette(std::span<const int> slots, int slot, int number) {
    const std::string file = game_lump(".pal");
    std::array<int, 2> header{};
    wordsload(file, 0, header);
    if (header[0] != sprite_palette_mark) {
        errorbox("16-color palette file may be corrupt");
        return;
    }
    // Checked before the lump grows, so that a wild number cannot make the loop below write a long
    // run of blanks.
    if (!indexcheck(number, max_record_count, "palette"))
        return;
    const Palette16 blank{};
    // The header takes up record 0, so palette n lies in record n + 1. With last at 3 and number
    // 6, this writes blanks to records 5, 6 and 7 and leaves last at 6; a number within the lump
    // writes none.
    for (int& last = header[1]; last < number; ++last)
        wordsstore(file, record_offset(last + 2, sprite_palette_bytes), blank);
    wordsstore(file, 0, header);
    // Replaces palette number with the words of the chosen slot, including the blank just written
    // if the lump grew.
    wordsstore(file, record_offset(number + 1, sprite_palette_bytes),
               slots.subspan(slot * palette_slot_words, palette_slot_words));
}

std::vector<int> loaddefaultpalettes(SpriteKind kind, int sprite_count) {
    std::vector<int> numbers(sprite_count);
    wordsload(default_palettes_file(kind), 0, numbers);
    // Makes the numbers unsigned 16-bit values: -1 becomes 65535.
    for (int& number : numbers)
        number &= 0xFFFF;
    return numbers;
}

void savedefaultpalettes(SpriteKind kind, std::span<const int> numbers) {
    replace_lump(default_palettes_file(kind), bytes_of_words(numbers));
}

std::vector<int> guessdefaultpalettes(SpriteKind kind, int sprite_count) {
    PaletteUses uses = palette_uses(kind);
    std::vector<int> numbers(sprite_count);
    // Indexing the map adds a 0 for a picture that no definition shows. A negative palette also
    // becomes 0.
    for (int sprite = 0; sprite < sprite_count; ++sprite)
        numbers[sprite] = maxvalue(uses[sprite], 0);
    return numbers;
}

void matchuicolors(UIColorSet& colours, const Palette& palette) {
    Palette builtin;
    builtinmasterpalette(builtin);
    // Each default is an index into the built-in palette; its colour there is what the given
    // palette has to approach.
    for (int i = 0; i < ui_color_count; ++i)
        colours[i] = nearest_colour(palette, builtin[defaultuicolors[i]]);
}

void dumpmasterpalette(const Palette& palette) {
    constexpr int colours_per_line = 8;
    // Each subspan takes a full eight colours, so palette_size must be a multiple of eight.
    for (int first = 0; first < palette_size; first += colours_per_line) {
        std::string line;
        for (const std::uint32_t colour : std::span(palette).subspan(first, colours_per_line)) {
            line += " 0x";
            // Six hex digits from bit 23 down; the top byte is left out, so 0xFF102030 prints as
            // 0x102030.
            for (int shift = 20; shift >= 0; shift -= 4)
                line += "0123456789ABCDEF"[colour >> shift & 0xF];
            line += ',';
        }
        debuglogwrite(line);
    }
}
