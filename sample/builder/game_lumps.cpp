// Turning a Game into its lumps. Until the last step the base name is left off their names.
#include "builder/game.h"
#include "builder/global_texts.h"

#include <algorithm>

namespace builder {
namespace {

// Joins the encoded records from 0 to the last with nothing between them, so a record's place in
// the lump follows from its number when the encoder gives a fixed size.
template <typename Record, typename Encode>
Bytes records(const Table<Record>& table, Encode encode) {
    Bytes bytes;
    for (int number = 0; number <= table.last(); ++number)
        append(bytes, encode(table[number]));
    return bytes;
}

// Cut, or padded with zeros, to `count` words.
Bytes word_record(std::span<const int> words, int count) {
    Bytes bytes;
    append_words(bytes, words);
    bytes.resize(2 * count);
    return bytes;
}

// `first_word` lets one record be split over two lumps: attacks put words 0 to 39 in one and the
// 61 words from 40 on in another.
template <typename Record>
Bytes word_records(const Table<Record>& table, int count, int first_word = 0) {
    return records(table, [=](const Record& record) {
        return word_record(std::span(record).subspan(first_word), count);
    });
}

// Fills the counts into a copy, so the game keeps its zeros and can grow and be written again with
// fresh counts.
Bytes general_lump(const Game& game, int menu_item_records) {
    auto general = game.general;
    // A word that is not 0 stays, so a caller can state a count that differs from the records.
    // With three maps and a 0 here, the last map becomes 2.
    const auto follow = [&general](int word, int count) {
        if (general[word] == 0)
            general[word] = count;
    };
    follow(gen_word::last_map, game.maps.last());
    // The picture counts lie in consecutive words, in the order of the picture tables.
    int word = gen_word::last_hero_picture;
    for (const Table<Picture>& pictures : game.picture_tables)
        follow(word++, pictures.last());
    follow(gen_word::last_tileset, game.tilesets.last());
    follow(gen_word::last_attack, game.attacks.last());
    follow(gen_word::last_hero, game.heroes.last());
    follow(gen_word::last_enemy, game.enemies.last());
    follow(gen_word::last_formation, game.formations.last());
    follow(gen_word::last_text_box, game.boxes.last());
    follow(gen_word::last_vehicle, game.vehicles.last());
    follow(gen_word::last_sound, game.sounds.last());
    follow(gen_word::last_master_palette, game.master_palettes.last());
    follow(gen_word::last_menu, game.menus.last());
    // Items live inside their menus and have no table to ask, so add_menus supplies the count. It
    // is at least 1, which keeps this from going below 0.
    follow(gen_word::last_menu_item, menu_item_records - 1);
    follow(gen_word::last_item, game.items.last());
    follow(gen_word::last_shop, game.shops.last());
    follow(gen_word::backdrop_count, game.backdrops.size());
    follow(gen_word::last_song, game.songs.last());

    // This is no count, but it too is filled in only where the caller left 0.
    constexpr int passcode_form_word = 5, current_passcode_form = 256;
    follow(passcode_form_word, current_passcode_form);
    // The 361 words are padded to 500, giving 1000 bytes behind the header.
    return with_bsave_header(word_record(general, 500));
}

// Naming a lump that is not there yet creates it empty, so plain append calls can build it up. The
// two texts in "browse.txt" take 2 + 38 bytes each, 80 in all.
void add_identity(Lumps& lumps, const Game& game) {
    append_text(lumps["archinym.lmp"], game.base_name + "\r\nVELDRAKE game builder\r\n");
    append_counted(lumps["browse.txt"], game.long_name, 38);
    append_counted(lumps["browse.txt"], game.description, 38);
    append_words(lumps["binsize.bin"], {122, 84, 32, 34, 44, 48, 64, 96, 400});
    append_word(lumps["fixbits.bin"], 0xFF); // no one-time fix is wanted
}

void add_definitions(Lumps& lumps, const Game& game) {
    lumps[".dt0"] = records(game.heroes, hero_record);
    lumps[".dt1"] = word_records(game.enemies, 160);
    lumps[".itm"] = word_records(game.items, 100);
    lumps[".dt6"] = word_records(game.attacks, 40);
    lumps["attack.bin"] = word_records(game.attacks, 61, 40);
    lumps[".for"] = word_records(game.formations, 40);
    // Set 0 is not written, and the number of sets is fixed however many the game holds. Set n is
    // therefore record n - 1 of the lump.
    for (int set = 1; set <= formation_set_count; ++set)
        append(lumps[".efs"], formation_set_record(game.formation_sets[set]));
    lumps[".veh"] = word_records(game.vehicles, 40);
    // Each shop is spread over this lump and the next, and the same record number in both means
    // the same shop.
    lumps[".sho"] = records(game.shops, shop_record);
    lumps[".stf"] = records(game.shops, stock_record);
}

void add_texts(Lumps& lumps, const Game& game) {
    lumps[".say"] = records(game.boxes, textbox_record);
    lumps[".stt"] = global_texts_lump(game.global_texts);
    // One length word and 20 words of one character each, 42 bytes a name.
    lumps[".tmn"] = records(game.tag_names, [](const std::string& name) {
        std::array<int, 21> words{};
        put_word_text(words, 0, name, 20);
        return word_record(words, 21);
    });
}

// Gives the number of item records.
int add_menus(Lumps& lumps, const Game& game) {
    lumps["menus.bin"] = records(game.menus, menu_record);
    // The reference stays good while other lumps are added, since a std::map does not move its
    // entries.
    Bytes& items = lumps["menuitem.bin"];
    int count = 0;
    for (int menu = 0; menu < game.menus.size(); ++menu) {
        for (const MenuItem& item : game.menus[menu].items) {
            if (item.exists) {
                // Items of all menus go into one list, so each record is given the number of its
                // menu.
                append(items, menu_item_record(item, menu));
                ++count;
            }
        }
    }
    // Without any item a single blank record is written, and the count returned is 1 to match it.
    if (count == 0)
        items = menu_item_record({}, blank_menu_id);
    return std::max(count, 1);
}

// With the letter "x", map 7 gives ".x07" and map 123 gives "123.x". Only the first begins with a
// dot, so only that form gets the base name in the last step.
std::string map_lump_name(int map, const std::string& letter) {
    return map < 100 ? concat('.', letter, map / 10, map % 10) : concat(map, '.', letter);
}

void add_maps(Lumps& lumps, const Game& game) {
    lumps[".map"] = records(game.maps, [](const Map& map) { return word_record(map.general, 22); });
    lumps[".dox"] = records(game.maps, doors_record);
    lumps[".mn"] = records(game.maps, [](const Map& map) {
        // The length is one byte here, not a word, so a record takes 1 + 79 = 80 bytes.
        Bytes bytes{static_cast<std::uint8_t>(map.name.size())};
        append_padded(bytes, map.name, 79);
        return bytes;
    });
    for (int map = 0; map < game.maps.size(); ++map)
        for (const auto& [letter, bytes] : map_lumps(game.maps[map]))
            lumps[map_lump_name(map, letter)] = bytes;
}

void add_colours(Lumps& lumps, const Game& game) {
    // The two header words have to go in before the colours, which follow as one byte each of red,
    // green and blue.
    append_words(lumps["palettes.bin"], {4, 768});
    append(lumps["palettes.bin"], records(game.master_palettes, [](const MasterPalette& palette) {
               Bytes bytes;
               for (const std::uint32_t colour : palette.colours)
                   for (const int part : {red_of(colour), green_of(colour), blue_of(colour)})
                       bytes.push_back(static_cast<std::uint8_t>(part));
               return bytes;
           }));
    lumps["uicolors.bin"] = records(game.master_palettes, [](const MasterPalette& palette) {
        return word_record(palette.interface_colours, ui_color_count);
    });
    // Eight words make a header of 16 bytes, as long as one palette, so palette n starts at byte
    // 16 * (n + 1).
    append_words(lumps[".pal"], {4444, game.palettes.last(), 0, 0, 0, 0, 0, 0});
    append(lumps[".pal"], records(game.palettes, [](const Palette16& palette) {
               return Bytes(palette.begin(), palette.end());
           }));
}

void add_pictures(Lumps& lumps, const Game& game) {
    lumps[".fnt"] = with_bsave_header(word_record(game.font, 1024));
    lumps[".mxs"] = records(game.backdrops, page_record);
    lumps[".til"] =
        records(game.tilesets, [](const Tileset& set) { return page_record(set.page); });
    // Animations go in a lump apart from the tiles, in the same tileset order.
    lumps[".tap"] = records(game.tilesets, [](const Tileset& set) {
        Bytes bytes;
        for (const TileAnimProgram& program : set.programs)
            append_words(bytes, program);
        return bytes;
    });
    // Counts along with the loop, as the number is needed both for the lump names, ".pt0" and
    // "defpal0.bin" at first, and as the SpriteKind for encoding.
    int kind = 0;
    for (const Table<Picture>& pictures : game.picture_tables) {
        lumps[concat(".pt", kind)] = records(pictures, [kind](const Picture& picture) {
            return picture_record(picture, static_cast<SpriteKind>(kind));
        });
        // One word a picture, so the palette of picture n is at byte 2 * n.
        for (int number = 0; number < pictures.size(); ++number)
            append_word(lumps[concat("defpal", kind, ".bin")], pictures[number].default_palette);
        ++kind;
    }
}

// The files "song0.mid" and so on, and their names in "songdata.bin".
void add_audio(Lumps& lumps, const Table<AudioFile>& files, const std::string& prefix,
               int record_bytes) {
    lumps[prefix + "data.bin"] = records(files, [record_bytes](const AudioFile& file) {
        Bytes bytes;
        append_counted(bytes, file.name, 30);
        // The name takes 2 + 30 = 32 bytes. That fills a song's record exactly and leaves two 0
        // bytes in a sound's record of 34.
        bytes.resize(record_bytes);
        return bytes;
    });
    for (int number = 0; number < files.size(); ++number)
        lumps[concat(prefix, number, files[number].extension)] = files[number].bytes;
}

void add_scripts(Lumps& lumps, const Game& game) {
    // A record is the id, a length word and 36 bytes of name, 40 bytes in all. Both name lists
    // below use this layout.
    const auto add_name = [&lumps](const std::string& lump, int id, const std::string& name) {
        append_word(lumps[lump], id);
        append_counted(lumps[lump], name, 36);
    };
    // Makes the lump exist even when no script has a name.
    lumps["plotscr.lst"] = {};
    Lumps package;
    // Compiled scripts are gathered as lumps of their own and packed into an archive inside the
    // game. Scripts without a name are packed too but left out of the name list.
    for (const auto& [id, source] : game.scripts) {
        package[concat(id, file_extension(source))] = compile(source);
        if (!source.name.empty())
            add_name("plotscr.lst", id, source.name);
    }
    if (!package.empty())
        lumps[".kvp"] = archive_bytes(package);
    // Written in list order, because add_trigger derives its numbers from that order.
    for (const Trigger& trigger : game.triggers)
        add_name("lookup1.bin", trigger.script, trigger.name);
}

} // namespace

Lumps Game::lumps() const {
    Lumps made;
    add_identity(made, *this);
    add_definitions(made, *this);
    add_texts(made, *this);
    add_maps(made, *this);
    add_colours(made, *this);
    add_pictures(made, *this);
    add_audio(made, songs, "song", 32);
    add_audio(made, sounds, "sfx", 34);
    add_scripts(made, *this);
    // Has to come before the general lump, which needs the number of item records.
    const int menu_item_records = add_menus(made, *this);
    made[".gen"] = general_lump(*this, menu_item_records);

    // With the base name "game", ".gen" becomes "game.gen", while "song0.mid" stays as it is.
    const auto full_name = [this](const std::string& name) {
        return name.starts_with('.') ? base_name + name : name;
    };
    // Names are the keys of the map, so the lumps move to a second one under their full names.
    Lumps named;
    for (auto& [name, bytes] : made)
        named[full_name(name)] = std::move(bytes);
    // Comes after the built lumps so that a raw lump replaces the one of the same name. Leaving
    // out comes last and so removes raw lumps as well.
    for (const auto& [name, bytes] : raw_lumps)
        named[full_name(name)] = bytes;
    for (const std::string& name : missing_lumps)
        named.erase(full_name(name));
    return named;
}

} // namespace builder
