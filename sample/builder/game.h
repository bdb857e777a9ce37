// The game builder: a whole game as plain records, written out in the current format. It is no part
// of the player and uses none of its writers. A new Game is playable as it is, so its user states
// only what matters:
//
//     builder::Game game;
//     const int greeting = game.boxes.add(builder::make_box("Hello!"));
//     game.maps[0].add_npc({.text_box = greeting}, 5, 6);
//     game.write_archive("hello.rpg");
#pragma once

#include "builder/archive.h"
#include "builder/audio.h"
#include "builder/map.h"
#include "builder/pictures.h"
#include "builder/records.h"
#include "builder/script.h"
#include "engine/font.h"
#include "engine/ui_colors.h"
#include "engine/video.h"
#include "gamedata/general.h"

#include <set>

namespace builder {

struct MasterPalette {
    Palette colours{};
    UIColorSet interface_colours{};
};

struct Trigger {
    std::string name;
    int script = 0; // 0: not imported
};

struct Game {
    // Starts on tile (5, 5) of an open map, without a title screen or a load menu.
    Game();

    void set_option(Option option, bool on = true);
    void start_at(int map, int x, int y);
    // A new door on each map, the first leading to the second.
    void link_doors(int from_map, int from_x, int from_y, int to_map, int to_x, int to_y);

    Table<Picture>& pictures(SpriteKind kind);

    // Gives the script's id: the lowest free one from 1.
    int add_script(script::Block body, int arguments = 0, const std::string& name = "");
    // Gives the number by which game data names the script through the trigger table.
    int add_trigger(const std::string& name, int script_id);

    Lumps lumps() const;
    bool write_archive(const std::string& path) const;
    bool write_folder(const std::string& path) const;

    std::string base_name = "game";
    std::string long_name = "Test Game";
    std::string description;

    // By gen_word. A count of records that is left at 0 follows what the game holds.
    std::array<int, 361> general{};

    Table<Map> maps{Map()};                    // 0: open ground, 20 x 15
    Table<HeroDef> heroes{make_hero("")};      // 0: "Hero"
    Table<ItemDef> items;                      // 0: "Sword", the weapon with attack 0
    Table<AttackDef> attacks{make_attack("")}; // 0: "Attack"
    Table<EnemyDef> enemies{make_enemy("")};   // 0: "Slime"
    Table<Formation> formations;               // 0: one of enemy 0
    Table<FormationSet> formation_sets;        // numbered from 1
    Table<TextBox> boxes;                      // 0: empty, as NPCs and scripts take 0 for none
    Table<Menu> menus;                         // 0: the usual main menu
    Table<Shop> shops;
    Table<VehicleState> vehicles;
    Table<AudioFile> songs{plain_song()};
    Table<AudioFile> sounds{plain_sound()};
    Table<std::string> tag_names;
    std::map<int, std::string> global_texts; // by GlobalText::number or stat_name

    std::map<int, script::Script> scripts; // by id
    std::vector<Trigger> triggers;

    Font font{};                                  // the built-in one
    Table<MasterPalette> master_palettes;         // 0: the built-in one with its colours
    Table<Palette16> palettes;                    // 0..15: colour c of palette n is 16 n + c
    Table<Tileset> tilesets;                      // 0: plain_tileset
    Table<Image> backdrops{plain_backdrop()};     // 0: plain_backdrop
    std::array<Table<Picture>, 7> picture_tables; // 0 of each kind: plain_picture

    // Lumps to write as given, and to leave out. A name like ".dt0" gets the base name.
    Lumps raw_lumps;
    std::set<std::string> missing_lumps;
};

} // namespace builder
