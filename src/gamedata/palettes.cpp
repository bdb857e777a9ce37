/*
 * Reads and writes the master palettes, the interface colours and the 16-colour sprite palettes.
 * Master and sprite palettes each have an older lump format, which is chosen when the newer file
 * or its mark is absent. Master palettes pass through a flat list of red, green and blue bytes on
 * their way to or from packed colours. Choosing a master palette changes the palette and interface
 * colours in memory, and fading in then passes that palette on for display.
 */
#include "gamedata/palettes.h"

#include "engine/debug_log.h"
#include "engine/records.h"
#include "engine/text.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/record_sizes.h"

#include <algorithm>

namespace {

constexpr int component_count = 3 * palette_size;

// "palettes.bin" starts with the size of its header and that of a record.
struct MasterRecord {
    std::int64_t offset;
    int size;
};

// Reads the two header words from the current position, so the lump must be newly opened. With a
// header of 4 bytes and records of 768, palette 2 starts at 4 + 1536 = 1540. The masks keep sizes
// above 32767 from turning negative.
MasterRecord locate_master_palette(File& lump, int number) {
    const int header_bytes = fileread16(lump) & 0xFFFF;
    const int record_bytes = fileread16(lump) & 0xFFFF;
    return {header_bytes + record_offset(number, record_bytes), record_bytes};
}

// Expects three bytes for each colour, in the order that components_of produces.
void set_components(Palette& palette, const Bytes& components) {
    for (int i = 0; i < palette_size; ++i)
        palette[i] = rgb(components[3 * i], components[3 * i + 1], components[3 * i + 2]);
}

Bytes components_of(const Palette& palette) {
    Bytes components;
    for (const std::uint32_t colour : palette)
        for (const int component : {red_of(colour), green_of(colour), blue_of(colour)})
            components.push_back(static_cast<std::uint8_t>(component));
    return components;
}

void load_old_master_palette(Palette& palette) {
    const std::string file = game_lump(".mas");
    std::array<int, component_count> words{};
    bsaveread(file, words, "master palette missing from " + game_base_path);
    // bsaveread deals with the missing file through its message; returning here leaves the
    // caller's palette as it was.
    if (!fileexists(file))
        return;
    Bytes components;
    // Old components run from 0 to 63, one to a word, and are widened before use.
    for (const int word : words)
        components.push_back(static_cast<std::uint8_t>(component_from_6_bits(word)));
    set_components(palette, components);
}

// All zeros when the game has no such palette.
Palette16 read_sprite_palette(int number) {
    const std::string file = game_lump(".pal");
    Palette16 header{}, words{};
    loadrecordfile(header, file, palette_slot_words, 0);
    // A newer file opens with a header record: the mark, then the number of the last palette. A
    // missing file leaves the header zeroed and takes the old path as well.
    if (header[0] != sprite_palette_mark) {
        const OldSpritePalettes old = load_old_sprite_palettes();
        if (is_index(number, old_sprite_palette_count))
            std::copy_n(&old[number * palette_slot_words], palette_slot_words, words.begin());
    } else if (in_range(number, 0, header[1])) {
        // The header fills record 0, so palette 0 is record 1.
        wordsload(file, record_offset(number + 1, sprite_palette_bytes), words);
    }
    return words;
}

bool has_master_palette(int number) {
    return in_range(number, 0, gen[gen_word::last_master_palette]);
}

} // namespace

void loadmasterpalette(Palette& palette, int number) {
    File lump(work_lump("palettes.bin"), FileMode::read);
    if (!lump) {
        load_old_master_palette(palette);
        return;
    }
    Bytes components(component_count);
    lump.seek(locate_master_palette(lump, number).offset);
    lump.read(components);
    set_components(palette, components);
}

void savemasterpalette(const Palette& palette, int number) {
    const std::string file = work_lump("palettes.bin");
    // A game with only the old format is left unchanged; no new lump is started here.
    if (!fileexists(file))
        return;
    File lump(file, FileMode::update);
    const MasterRecord record = locate_master_palette(lump, number);
    Bytes components = components_of(palette);
    // The record size comes from the file and may differ from ours. Padding with zeros or cutting
    // to fit keeps the write inside this record, off the next palette.
    components.resize(record.size);
    lump.seek(record.offset);
    lump.write(components);
}

// Builds a complete lump with a single palette, number 0, behind the same two-word header that
// locate_master_palette reads.
Bytes master_palette_lump(const Palette& palette) {
    constexpr int header_bytes = 4;
    Bytes lump = bytes_of_words(std::array{header_bytes, component_count});
    const Bytes components = components_of(palette);
    lump.insert(lump.end(), components.begin(), components.end());
    return lump;
}

void loaduicolors(UIColorSet& colours, int number) {
    // The defaults go in first, so a number out of range or an unusable record size still leaves a
    // full set of colours.
    colours = defaultuicolors;
    if (!has_master_palette(number))
        return;
    if (const int record_bytes = checked_record_size(Binsize::ui_colours); record_bytes > 0)
        wordsload(work_lump("uicolors.bin"), record_offset(number, record_bytes), colours);
}

void SaveUIColors(const UIColorSet& colours, int number) {
    if (!has_master_palette(number)) {
        debuglogwrite(concat("SaveUIColors: attempt to save colors out of range ", number));
        return;
    }
    const int record_bytes = binsizestored(Binsize::ui_colours);
    wordsstore(work_lump("uicolors.bin"), record_offset(number, record_bytes), colours);
}

// Does not touch the screen by itself: fadescreenin hands game_palette on.
void use_master_palette(int number) {
    loadmasterpalette(game_palette, number);
    loaduicolors(ui_colors, number);
}

void fadescreenin() {
    screen_faded_in = true;
    palettefadepalette(game_palette);
}

void fadescreenout(int red, int green, int blue) {
    screen_faded_in = false;
    palettefadecolour(red, green, blue);
}

OldSpritePalettes load_old_sprite_palettes() {
    OldSpritePalettes palettes{};
    bsaveread(game_lump(".pal"), palettes, "16-color palletes missing from " + game_base_path);
    return palettes;
}

// The span holds several palettes end to end, and slot 3 starts at word 3 * palette_slot_words. A
// default palette without a sprite kind leaves the slot unchanged, while a number that the game
// lacks fills it with zeros.
void loadspritepalette(std::span<int> slots, int slot, int number, SpriteKind kind, int sprite) {
    if (!indexcheck(slot, std::ssize(slots) / palette_slot_words, "palette slot"))
        return;
    if (number == default_palette) {
        if (kind == SpriteKind::none)
            return;
        number = defaultspritepalette(kind, sprite);
    }
    const Palette16 words = read_sprite_palette(number);
    std::copy(words.begin(), words.end(), &slots[slot * palette_slot_words]);
}

// The value of the kind is part of the file name, so renumbering SpriteKind would point at other
// files.
std::string default_palettes_file(SpriteKind kind) {
    return work_lump(concat("defpal", static_cast<int>(kind), ".bin"));
}

// The file has one word for each sprite: sprite 5 is at byte 10. If it cannot be read, that is
// logged and palette 0 is used. The mask makes the result non-negative, so it cannot ask for a
// default again.
int defaultspritepalette(SpriteKind kind, int sprite) {
    const std::string file = default_palettes_file(kind);
    std::array<int, 1> number{};
    if (!wordsload(file, record_offset(sprite, 2), number))
        debuglogwrite(concat("Default palette file ", file, " does not exist"));
    return number[0] & 0xFFFF;
}

// A negative number asks for the sprite's default palette. A palette given by number does not
// depend on the sprite, so 0 stands in for it.
SpritePaletteRef spritepaletteget(const std::string& file, int number, SpriteKind kind,
                                  int sprite) {
    if (number < 0)
        return spritepaletteload(file, defaultspritepalette(kind, sprite), sprite);
    return spritepaletteload(file, number, 0);
}
