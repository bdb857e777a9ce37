// The steps of the upgrade that each take a game from one format version to the next.
#include "engine/error_box.h"
#include "engine/records.h"
#include "engine/text.h"
#include "engine/words.h"
#include "gamedata/attacks.h"
#include "gamedata/formations.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/maps.h"
#include "gamedata/palettes.h"
#include "gamedata/passcode.h"
#include "gamedata/stats.h"
#include "gamedata/textboxes.h"
#include "gamedata/upgrade_steps.h"

#include <algorithm>

namespace {

bool flush_text_boxes() {
    constexpr int box_count = 1000;
    constexpr int first_new_byte = 331;
    constexpr int last_new_byte = 398;
    upgradenote("Flushing New Text Data...");
    std::vector<int> box = text_box_buffer();
    // Each box is loaded whole, has bytes 331 to 398 zeroed and is stored again, so its older
    // bytes are kept. Doing this twice gives the same result.
    for (int number = 0; number < box_count; ++number) {
        LoadTextBox(box, number);
        for (int offset = first_new_byte; offset <= last_new_byte; ++offset)
            arraysetbyte(box, offset, 0);
        if (!SaveTextBox(box, number))
            return false;
    }
    return true;
}

// ".dor" is what became ".dox", behind a BSAVE header.
bool convert_doors() {
    constexpr int map_count = 20;
    constexpr int words_per_map = 300;
    upgradenote("Updating Door Format...");
    // 20 maps of 300 words make 6000, all 0 at first. They are stored like that if the game has
    // neither lump, which leaves it with an empty table.
    std::vector<int> words(map_count * words_per_map);
    if (const std::string old = game_lump(".dor"); fileexists(old))
        bsaveread(old, words, "No doors");
    else if (fileexists(game_lump(".dox")))
        return true;
    return wordsstore(game_lump(".dox"), 0, words);
}

bool enforce_default_font(Font& font) {
    upgradenote("Enforcing default font");
    // The caller's font is overwritten as well as the lump, so that the font in use and the stored
    // one agree.
    fontbuiltincopy(font);
    fontselect(font);
    return update_lump(game_lump(".fnt"), with_bsave_header(bytes_of_words(font)));
}

// The one animation that was built into the players of the time.
bool write_fixed_tile_animations() {
    using namespace tile_anim_operation;
    constexpr int tileset_count = 15;
    constexpr TileAnimProgram program{112, 0, wait, right, wait, left, 0, 0, 0, 0, 0, 3, 1, 3, 1};
    for (int tileset = 0; tileset < tileset_count; ++tileset)
        if (!tileanimsave(tileset, {program, program}))
            return false;
    return true;
}

// Keeps the first layer only, and turns the tile that used to animate into an animated one.
bool convert_tile_map(const std::string& file, const Bytes& lump) {
    constexpr std::uint8_t old_tile = 158;
    constexpr std::uint8_t animated_tile = 206;
    constexpr int size_bytes = 4;
    Bytes data(lump.begin() + bsave_header_bytes, lump.end());
    const std::vector<int> size = words_of_bytes(std::span(data).first(size_bytes));
    // Without a usable size there is no telling where the first layer ends, so the lump stays as
    // it is and the upgrade goes on.
    if (size[0] <= 0 || size[1] <= 0)
        return true;
    // The two size words are followed by one byte for each tile. A map of 32 by 20 keeps 4 + 640 =
    // 644 bytes, and whatever follows is dropped; data shorter than that is not extended.
    data.resize(std::min<std::size_t>(data.size(), size_bytes + size[0] * size[1]));
    // Starts behind the size, since a size byte may happen to be 158 too. A second run finds no
    // 158 left and changes nothing.
    std::replace(data.begin() + size_bytes, data.end(), old_tile, animated_tile);
    return update_lump(file, with_bsave_header(data));
}

bool convert_tile_maps() {
    bool reported = false;
    return for_each_map_lump(map_lump::tiles, [&reported](int map, const std::string& file) {
        upgradenote(concat(" map ", map));
        // A missing or unreadable lump becomes an empty one, which fails the length test below
        // before its first byte is looked at.
        const Bytes lump = read_whole_lump(file).value_or(Bytes());
        if (std::ssize(lump) >= first_tile_map_cell && lump[0] == bsave_marker)
            return convert_tile_map(file, lump);
        // The flag outlives the single call, so that many bad maps bring up one box. Such a map is
        // skipped and does not stop the upgrade.
        if (!reported)
            errorbox("Map not loaded");
        reported = true;
        return true;
    });
}

bool from_version_0() {
    upgradenote("Ancient Pre-1999 format (1)");
    return flush_text_boxes();
}

bool from_version_1(Font& font) {
    upgradenote("June 18 1999 format (2)");
    if (!convert_doors() || !enforce_default_font(font))
        return false;
    upgradenote("rpgfix:Making AniMaptiles Backward Compatable");
    return write_fixed_tile_animations() && convert_tile_maps();
}

bool from_version_2() {
    upgradenote("July 8 1999 format (3)");
    scatter_shifted_passcode();
    upgradenote("Put record count defaults in GEN...");
    constexpr std::array limits{40, 149, 79, 29, 119, 149, 99, 14, 200, 59, 500, 1000, 99, 999};
    // Fills 14 words of gen in a row, from last_hero_picture, which gets 40, to the thirteenth
    // word after it, which gets 999. The list must therefore follow the order of those words in
    // gen.
    std::copy(limits.begin(), limits.end(), &gen[gen_word::last_hero_picture]);
    return true;
}

// The bits that this version gave a meaning may hold anything.
void clear_new_attack_bits(std::span<int> attack) {
    const auto clear_bits = [attack](int first, int last) {
        for (int bit = first; bit <= last; ++bit)
            setbit(attack, attack_word::bits, bit, false);
    };
    // Must be read before the last range below clears this very bit. What it said lives on in
    // target_stat: MP if it was set, HP if not.
    const bool hits_mp = readbit(attack, attack_word::bits, attack_bit::hits_mp_for_hp);
    attack[attack_word::target_stat] = hits_mp ? stat_id::mp : stat_id::hp;
    clear_bits(attack_bit::drains, attack_bit::drains);
    clear_bits(attack_bit::fails_against_strong, attack_bit::may_exceed_maximum);
    clear_bits(attack_bit::hits_mp_for_hp, attack_bit::makes_party_run);
}

bool from_version_3() {
    upgradenote("Sept 15 2000 format (4)");
    upgradenote("Clearing New Attack Bitsets...");
    set_game_option(Option::hide_ready_meters, false);
    set_game_option(Option::hide_hp_bars, false);
    return edit_records(game_lump(".dt6"), 2 * attack_base_words, gen[gen_word::last_attack],
                        clear_new_attack_bits);
}

// Searches backwards for the last word that is not 0. If slots had 8 words, a hit at word 21 would
// mean palette 2. When all words are 0, the last palette is named, so that all of them are kept.
int last_used_palette(const OldSpritePalettes& palettes) {
    for (int word = std::ssize(palettes) - 1; word >= 0; --word)
        if (palettes[word] != 0)
            return word / palette_slot_words;
    return old_sprite_palette_count - 1;
}

bool from_version_4() {
    upgradenote("March 31 2001 format (5)");
    upgradenote("Upgrading 16-color Palette Format...");
    const std::string file = game_lump(".pal");
    std::vector<int> words(palette_slot_words);
    // An interrupted upgrade may have come this far before.
    if (wordsload(file, 0, words) && words[0] == sprite_palette_mark)
        return true;

    const OldSpritePalettes palettes = load_old_sprite_palettes();
    const int last = last_used_palette(palettes);
    upgradenote(concat("Last used palette is ", last));
    // The header holds the mark, the number of the last palette and six zeros. Palettes 0 to last
    // follow it, so a last of 2 copies three slots.
    words = {sprite_palette_mark, last, 0, 0, 0, 0, 0, 0};
    words.insert(words.end(), palettes.begin(), palettes.begin() + (last + 1) * palette_slot_words);
    return update_lump(file, bytes_of_words(words));
}

bool from_version_5() {
    upgradenote("Lanternfish format (6)");
    // A record's length is given in bytes, two for each word of a Formation. The words from
    // extra_backdrops to backdrop_delay are cleared, both included.
    return clear_record_words(game_lump(".for"), 2 * std::tuple_size_v<Formation>,
                              gen[gen_word::last_formation], formation_word::extra_backdrops,
                              formation_word::backdrop_delay);
}

} // namespace

bool upgrade_format_version(Font& font) {
    // A step's place is the version that it starts from. The array has current_format_version
    // places, so raising that number needs a new step here: a place left empty would throw when
    // called.
    const std::array<std::function<bool()>, current_format_version> steps{
        from_version_0, [&font] { return from_version_1(font); },
        from_version_2, from_version_3,
        from_version_4, from_version_5};
    // The reference makes the loop count in gen itself. A game at version 3 runs the steps for 3,
    // 4 and 5 and ends at 6. A version that is negative or has no step ends the loop at once, as a
    // success.
    for (int& version = gen[gen_word::format_version]; is_index(version, std::ssize(steps));) {
        if (!steps[version]())
            return false;
        ++version;
        // The new version is stored only after the step's own lumps. An upgrade that breaks off in
        // between repeats the step, so each step must stand being run on its own results.
        if (!save_general_data())
            return false;
    }
    return true;
}
