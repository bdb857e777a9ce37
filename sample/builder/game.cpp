/*
 * Fills a new game with one plain record of most kinds, and offers the changes that need a number
 * worked out or touch several records. The tables can also be edited directly. Writing first turns
 * the whole game into lumps and then hands them to the archive or folder writer, so the game
 * itself stays as it was.
 */
#include "builder/game.h"

#include "gamedata/names.h"
#include "gamedata/palettes.h"
#include "gamedata/party_state.h"

#include <numeric>

namespace builder {
namespace {

void add_plain_looks(Game& game) {
    game.font = builtin_font;
    builtinmasterpalette(game.master_palettes[0].colours);
    game.master_palettes[0].interface_colours = defaultuicolors;
    // Palette 2, for example, gets colours 32 to 47.
    for (int number = 0; number < 16; ++number)
        std::iota(game.palettes[number].begin(), game.palettes[number].end(), 16 * number);

    game.tilesets = Table<Tileset>(plain_tileset());
    game.tilesets.add(plain_tileset());
    game.backdrops.add(plain_backdrop());
    // The index is also the SpriteKind, so the array must keep the order of that enum.
    for (std::size_t kind = 0; kind < game.picture_tables.size(); ++kind) {
        const Picture picture = plain_picture(static_cast<SpriteKind>(kind));
        game.picture_tables[kind] = Table<Picture>(picture);
        game.picture_tables[kind].add(picture);
    }
}

} // namespace

Game::Game() {
    general[gen_word::format_version] = current_format_version;
    set_option(Option::no_title_screen);
    set_option(Option::no_load_menu);
    start_at(0, 5, 5);

    maps.add(Map());
    heroes.add(make_hero("Hero"));
    attacks.add(make_attack("Attack"));
    items.add(make_item("Sword",
                        {{item_word::weapon_attack, 1}, {item_word::equip_slot, weapon_slot + 1}}));
    enemies.add(make_enemy("Slime"));
    formations.add(make_formation({0}));
    // The blank set and the blank box below take number 0, so the first one a caller adds gets
    // number 1.
    formation_sets.add({});
    boxes.add({});
    menus.add(make_main_menu());
    add_plain_looks(*this);
}

void Game::set_option(Option option, bool on) {
    const int bit = static_cast<int>(option);
    // Options are spread over two words: option 17 is bit 1 of the second.
    int& word = general[bit < 16 ? gen_word::option_bits : gen_word::more_option_bits];
    word = with_bit(word, bit % 16, on);
}

void Game::start_at(int map, int x, int y) {
    put_words(general,
              {{gen_word::start_map, map}, {gen_word::start_x, x}, {gen_word::start_y, y}});
}

void Game::link_doors(int from_map, int from_x, int from_y, int to_map, int to_x, int to_y) {
    const int source = maps[from_map].add_door(from_x, from_y);
    const int destination = maps[to_map].add_door(to_x, to_y);
    // A link names its doors by index, so both doors must be added first. It is kept on the first
    // map only and covers one direction.
    maps[from_map].links.push_back({source, destination, to_map});
}

Table<Picture>& Game::pictures(SpriteKind kind) {
    return picture_tables.at(static_cast<int>(kind));
}

int Game::add_script(script::Block body, int arguments, const std::string& name) {
    int id = 1;
    // Callers may also fill the map with ids of their own; with 1, 2 and 4 taken, this gives 3.
    while (scripts.contains(id))
        ++id;
    scripts[id] = {.root = script::do_(std::move(body)), .arguments = arguments, .name = name};
    return id;
}

int Game::add_trigger(const std::string& name, int script_id) {
    triggers.push_back({name, script_id});
    // The number follows from the position in the list, so removing or reordering triggers would
    // change numbers already handed out.
    return first_trigger + static_cast<int>(triggers.size()) - 1;
}

bool Game::write_archive(const std::string& path) const {
    // The namespace is needed, as the bare name would find this member function instead.
    return builder::write_archive(lumps(), path);
}

bool Game::write_folder(const std::string& path) const {
    return builder::write_folder(lumps(), path);
}

} // namespace builder
