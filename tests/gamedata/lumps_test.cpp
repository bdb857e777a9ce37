// The loaders and writers of single lumps, against words at their places in the files.
#include "engine/music.h"
#include "engine/pages.h"
#include "gamedata/attacks.h"
#include "gamedata/audio_files.h"
#include "gamedata/converters.h"
#include "gamedata/doors.h"
#include "gamedata/editor_palettes.h"
#include "gamedata/editor_records.h"
#include "gamedata/enemies.h"
#include "gamedata/formations.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/global_texts.h"
#include "gamedata/heroes.h"
#include "gamedata/items.h"
#include "gamedata/lump_folder.h"
#include "gamedata/maps.h"
#include "gamedata/menu_records.h"
#include "gamedata/names.h"
#include "gamedata/record_sizes.h"
#include "gamedata/record_text.h"
#include "gamedata/shops.h"
#include "gamedata/textboxes.h"
#include "gamedata/vehicles.h"
#include "gamedata/working_files.h"
#include "platform/scripted/speaker.h"
#include "support/files.h"
#include "support/stage.h"

#include <bit>
#include <filesystem>
#include <numeric>

using namespace testing;

namespace {

using Lumps = LumpFolder;

constexpr int pair_of(char first, char second) {
    return first | second << 8;
}

void write_current_sizes() {
    write_words("g/binsize.bin", {122, 84, 32, 34, 44, 48, 64, 96, 400});
}

TEST_F(Lumps, AreNamedByBaseNameOrMapNumberInAnyLetterCase) {
    EXPECT_EQ(mapfilename(7, "n"), "g/demo.n07");
    EXPECT_EQ(mapfilename(99, "t"), "g/demo.t99");
    EXPECT_EQ(mapfilename(100, "n"), "g/100.n");
    write_text("g/DEMO.DT0", "");
    EXPECT_EQ(game_lump(".dt0"), "g/DEMO.DT0");
}

TEST_F(Lumps, RecordSizesFallBackToTheOldestOnes) {
    EXPECT_EQ(binsizestored(Binsize::text_boxes), 400);
    EXPECT_EQ(binsizestored(Binsize::attack_extension), 0);
    // A short file settles just the sizes it holds, and 40000 is read without a sign. The map data
    // still falls back to 40 bytes, yet 22 words are expected instead of 20, which is the current
    // length of 44 bytes.
    write_words("g/binsize.bin", {40000, 85});
    EXPECT_EQ(binsizestored(Binsize::attack_extension), 40000);
    EXPECT_EQ(binsizewords(Binsize::shop_stock), 42); // 42.5 goes to the even neighbour
    EXPECT_EQ(binsizestored(Binsize::map_general), 40);
    EXPECT_EQ(binsizewords(Binsize::map_general), 22);

    EXPECT_FALSE(readfixbit(3));
    // Bit 3 is 8 in the first byte and bit 15 is 0x80 in the second. Bit 16 would need a third
    // byte and reads as false.
    writefixbit(3, true);
    writefixbit(15, true);
    EXPECT_EQ(read_bytes("g/fixbits.bin"), (Bytes{8, 0x80}));
    EXPECT_FALSE(readfixbit(16));
}

TEST(RecordText, KeepsToItsLengthItsMaximumAndItsArray) {
    EXPECT_EQ(readpackedtext(std::array{3, pair_of('a', 'b'), pair_of('c', 'd')}, 0, 9), "abc");
    EXPECT_EQ(readpackedtext(std::array{-3, pair_of('a', 'b')}, 0, 9), "");
    // The length of 9 is held to 4, and one word is skipped after it. Of the four words read, 300
    // and -1 are no characters and are left out, which leaves "ab".
    EXPECT_EQ(readwordtext(std::array{9, 0, 97, 300, -1, 98, 99}, 0, 4, 1), "ab");
    EXPECT_EQ(textfromints(std::array{5, 0x64636261, 0x6665}), "abcde");
    EXPECT_EQ(textfromints(std::array{2'000'000'000, 0x64636261}), "abcd");

    std::array words{9, 9, 9, 9, 9};
    // Five characters take three words, so the words behind the short text become 0 and the last 9
    // is left alone. writewordtext below leaves word 1, the gap, as it was.
    writepackedtext("abc", words, 0, 5);
    EXPECT_THAT(words, ElementsAre(3, pair_of('a', 'b'), 'c', 0, 9));
    writewordtext("z", words, 0, 2, 1);
    EXPECT_THAT(words, ElementsAre(1, pair_of('a', 'b'), 'z', 0, 9));
}

TEST_F(Lumps, HeroIsReadAndWrittenWordForWord) {
    // Places are counted in words. Four lists of 24 spells, two words each, start at word 47, so
    // the last spell lies at 47 + 190 = 237.
    const auto record = words_with(318, {{0, {2, 'B', 'o'}},
                                         {17, {1, 2, 3, 4, -1, 6, 10, 99}},
                                         {45, {7, 8, 13, 1}},
                                         {237, {21, 22}},
                                         {240, {5, 256, 9}},
                                         {276, {1, 'Z'}},
                                         {288, {0, 1, 2, 0, 31, 32, 33, 34, 5, 24, 1, -20, 2}}});
    write_bytes("g/demo.dt0", joined({Bytes(636), word_bytes(record)}));
    gen[gen_word::last_hero] = 2;

    HeroDef hero = hero_def(1);
    EXPECT_EQ(hero.name, "Bo");
    EXPECT_THAT((std::array{hero.battle_picture, hero.battle_palette, hero.walkabout_picture,
                            hero.walkabout_palette, hero.default_level, hero.default_weapon}),
                ElementsAre(1, 2, 3, 4, -1, 6));
    EXPECT_EQ(hero.stats_at_99[stat_id::hp], 99);
    EXPECT_EQ(hero.stats_at_0[stat_id::extra_hits], 7);
    EXPECT_THAT(hero.spells[0][0], FieldsAre(13, 1));
    EXPECT_THAT(hero.spells[3][23], FieldsAre(21, 22));
    EXPECT_THAT(hero.bits, ElementsAre(5, 256, 9));
    EXPECT_EQ(hero.list_names[3], "Z");
    EXPECT_EQ(hero.list_types[2], SpellListType::random);
    EXPECT_THAT(hero.tags, FieldsAre(31, 32, 33, 34));
    EXPECT_EQ(hero.max_name_length, 5);
    EXPECT_THAT(hero.hand_points[1], FieldsAre(-20, 2));
    writeherodef("copy", hero, 0);
    EXPECT_EQ(read_words("copy"), record);

    // Hero 3 is past the last hero, so the old contents stay and a message is logged. Hero 2 is
    // allowed but has no record, and comes back blank.
    loadherodef(hero, 3);
    EXPECT_EQ(hero.name, "Bo");
    EXPECT_THAT(log_lines(), ElementsAre("DeSerHeroDef: fail on record:3"));
    loadherodef(hero, 2); // past the end of the lump
    EXPECT_EQ(hero.name, "");
}

TEST_F(Lumps, EnemyOrItemThatIsCutShortIsNotRead) {
    // Records are 160 words, so the second one lacks its last word: its gold, 80 at word 160 + 56,
    // must not replace the 70.
    write_words("g/demo.dt1", words_with(319, {{56, {70}}, {216, {80}}}));
    EnemyDef enemy{};
    loadenemydef(enemy, 0, false);
    loadenemydef(enemy, 1, false);
    EXPECT_EQ(enemy[enemy_word::gold], 70);
    loadenemydef(enemy, 0, true); // there is no working copy yet
    EXPECT_THAT(enemy, Each(0));

    clear_log();
    // At 100 words each, item 1 is one word short. Bit 17 is the 2 in the word after word 66. The
    // three bad numbers all give zeros, but being out of range is logged differently from failing
    // to read.
    write_words("g/demo.itm", words_with(199, {{0, {1, 'X'}}, {66, {0, 2}}, {100, {1, 'Y'}}}));
    gen[gen_word::last_item] = 1;
    EXPECT_EQ(itemname(0), "X");
    EXPECT_TRUE(item_fits_hero(item_def(0), 17));
    for (const int id : {1, 2, -1})
        EXPECT_THAT(item_def(id), Each(0));
    EXPECT_THAT(log_lines(),
                ElementsAre("loaditemdata:1 loadrecord failed", "loaditemdata:2 out of range",
                            "loaditemdata:-1 out of range"));
}

TEST_F(Lumps, AttackIsJoinedFromTwoLumpsAtTheStoredSize) {
    // An attack's first 40 words lie here, and its caption runs on into the other lump: the length
    // 5 and "Hell" are the last three words, and the "o" is the first word of the second part.
    write_words("g/demo.dt6", words_with(80, {{64, {2, 9, 'Z', 'a'}},
                                              {77, {5, pair_of('H', 'e'), pair_of('l', 'l')}}}));
    AttackDef attack;
    attack.fill(7);
    loadattackrecord(attack, 1);
    // No size is stored yet, so the second part counts as 0 bytes and word 40 keeps the 7.
    EXPECT_EQ(attack[40], 7);
    EXPECT_EQ(attack_name(attack), "Za");
    EXPECT_EQ(attackname(1), "Za");

    write_words("g/binsize.bin", {200});
    write_words("g/attack.bin", words_with(200, {{100, {'o'}}, {159, {4, 5, 6, 7}}}));
    loadattackrecord(attack, 1);
    EXPECT_EQ(attack_caption(attack), "Hello");
    EXPECT_EQ(attack[attack_word::sound], 4);
    EXPECT_EQ(attack[attack_word::preference_stat], 6);

    // The two parts differ when they are absent: the first keeps its old words and the second is
    // set to 0.
    loadattackrecord(attack, 2); // in neither lump
    EXPECT_EQ(attack_name(attack), "Za");
    EXPECT_EQ(attack[attack_word::sound], 0);
}

TEST_F(Lumps, TileMapHasThreeLayersOnlyWhenAllAreThere) {
    struct Case {
        int width, height, stored_cells;
        int loaded_width, filled_cells;
    };
    // 10 by 8 cells in three layers are 240 bytes. With one byte fewer, layer 0 alone is taken and
    // the rest stays 0; with 50 bytes layer 0 is filled as far as they go. Impossible sizes give a
    // 1 by 1 map. 32767 * 32767 * 3 is more than an int holds.
    for (const Case& test :
         {Case{10, 8, 240, 10, 240}, Case{10, 8, 239, 10, 80}, Case{10, 8, 50, 10, 50},
          Case{0, 8, 80, 1, 0}, Case{-10, -8, 80, 1, 0}, Case{32767, 32767, 80, 1, 0}}) {
        SCOPED_TRACE(Message() << test.width << " wide, " << test.stored_cells << " bytes");
        clear_log();
        write_bytes("g/demo.t00",
                    joined({bsave({test.width, test.height}), Bytes(test.stored_cells, 9)}));
        load_map_tiles(0);
        Bytes cells(test.filled_cells, 9);
        cells.resize(test.loaded_width == 1 ? 3 : 240);
        EXPECT_EQ(map_tiles.width, test.loaded_width);
        EXPECT_EQ(map_tiles.cells, cells);
        EXPECT_THAT(log_lines(), SizeIs(test.loaded_width == 1));
    }

    savetilemap("saved", {3, 1, {4, 5, 6, 7, 7, 7}}, 1);
    EXPECT_EQ(read_bytes("saved"), (Bytes{0xFD, 0x99, 0x99, 0, 0, 7, 0, 3, 0, 1, 0, 4, 5, 6}));
}

TEST_F(Lumps, MapGeneralDataSetUpTheTilesetAndTheEdge) {
    write_bytes("g/demo.til", joined({Bytes(64000, 1), Bytes(64000, 2)}));
    write_bytes("g/demo.mxs", Bytes(64000, 3));
    write_words("g/demo.tap", words_with(80, {{40, {16}}, {60, {32}}}));
    gen[gen_word::script_backdrop] = 1;
    // A map of one cell puts x = -1 outside, so the lookup below answers with the edge tile.
    newtilemap(map_tiles, 1, 1, 3);
    mapbind(map_tiles, map_tiles);

    // -1 and 325 are brought into range by steps of 160, giving 159 and 5, while 200 is kept, as
    // the number of an animated tile.
    for (const auto& [stored, shown] : {std::pair{5, 5}, {200, 200}, {-1, 159}, {325, 5}}) {
        // Map records are 20 words here, because no size file exists. The 9 right behind record 1
        // must not turn up in the fields that the old record lacks.
        write_words("g/demo.map", words_with(41, {{20, {1, 0, 0, 0, 0, 2, stored}}, {40, {9}}}));
        load_map_general(1);
        EXPECT_EQ(maptilelookup(-1, 0, 0, Overhead::included), shown);
    }
    EXPECT_EQ(gmap.size(), 23);
    EXPECT_EQ(gmap[gmap_word::save_offset_x], 0);
    EXPECT_THAT(map_tileset->tiles.image, Each(2));
    EXPECT_EQ(map_tileset->programs[1][tile_anim_word::start_tile], 32);
    EXPECT_EQ(page_buffers[3][0], 3);

    tilesetacquire(map_tileset, 1); // held already
    EXPECT_EQ(page_buffers[3][0], 3);
}

TEST_F(Lumps, DoorsAndLinksLieInRuns) {
    // A record is three runs of 100 words, so door 1 of map 1 has its x at 300 + 1, its y at 400 +
    // 1 and its flag at 500 + 1.
    write_words("g/demo.dox", words_with(600, {{301, {4}}, {401, {5}}, {501, {1}}}));
    Doors doors;
    gen[gen_word::format_version] = 1;
    loadmapdoors(1, doors);
    EXPECT_EQ(doors[1].x, 0);
    gen[gen_word::format_version] = 2;
    loadmapdoors(1, doors);
    EXPECT_THAT(doors[1], FieldsAre(4, 5, 1));
    savedoors("doors", doors, 1);
    EXPECT_EQ(read_bytes("doors"), read_bytes("g/demo.dox"));

    // Link fields lie in runs of 200. The file ends after word 600, so the fifth field, which
    // would start at word 800, is 0. The missing file afterwards leaves the links as they are.
    write_bytes("links", bsave(words_with(601, {{0, {7}}, {200, {8}}, {400, {9}}, {600, {-3}}})));
    DoorLinks links;
    cleardoorlinks(links);
    loaddoorlinks("links", links);
    loaddoorlinks("none", links);
    EXPECT_THAT(links[0], FieldsAre(7, 8, 9, -3, 0));
    EXPECT_THAT(log_lines(), ElementsAre("couldn't load none"));
}

TEST_F(Lumps, NpcsAreReadInPixelsAndOnlyOfDefinitionsThatExist) {
    // A definition is 15 words, so this describes two. The speed 3 of the second stands for 10,
    // while the 4 of the first is kept.
    write_bytes("g/demo.n00",
                bsave(words_with(
                    30, {{3, {4}}, {15, {1, 2, 6, 3, 5, 1, 7, 2, 1, 10, 11, 12, 13, 14, 15}}})));
    // Positions are stored in tiles, and y one tile too low: x = 3 becomes 60 and y = 1 becomes 0.
    // A negative number as far as -36 stays; 37 and -32768 are out of range and become 0.
    write_bytes(
        "g/demo.l00",
        bsave(words_with(
            1201, {{0, {3}}, {300, {1}}, {600, {2, -36, 37, -32768}}, {900, {2}}, {1200, {1}}})));
    load_map_npc_definitions(0);
    load_map_npc_locations(0);
    EXPECT_EQ(npc_definitions[0].speed, 4);
    const NpcDefinition& kind = npc_definitions[1];
    EXPECT_THAT(std::tie(kind.picture, kind.palette, kind.move_type, kind.speed, kind.text_box,
                         kind.facing, kind.item, kind.push, kind.activation, kind.condition1,
                         kind.condition2, kind.one_time_tag, kind.script, kind.script_argument,
                         kind.vehicle),
                FieldsAre(1, 2, MoveType::chase, 10, 5, Facing::turn_back, 7, Push::vertical,
                          Activation::touch, 10, 11, 12, 13, 14, 15));
    EXPECT_THAT(npc_instances[0], FieldsAre(60, 0, 0, 0, 2, 2, 1, _));
    EXPECT_THAT((std::array{npc_instances[1].id, npc_instances[2].id, npc_instances[3].id}),
                ElementsAre(-36, 0, 0));

    clear_log();
    // 70000 is more than 16 bits hold and is kept whole. Fields are numbered 0 to 14; outside that
    // a write is dropped, a read gives 0, and both are logged.
    setnpcdeffield(npc_definitions[1], 13, 70000);
    setnpcdeffield(npc_definitions[1], -1, 4);
    EXPECT_EQ(npc_definitions[1].script_argument, 70000);
    EXPECT_EQ(getnpcdeffield(npc_definitions[1], 14), 15);
    EXPECT_EQ(getnpcdeffield(npc_definitions[1], 15), 0);
    EXPECT_THAT(log_lines(),
                ElementsAre("Attempt to write NPC data out-of-range. offset=-1 value=4",
                            "Attempt to read NPC data out-of-range. offset=15"));
}

std::vector<int> sub_types(const Menu& menu) {
    std::vector<int> found;
    for (const MenuItem& item : menu.items)
        if (item.exists)
            found.push_back(item.sub_type);
    return found;
}

TEST_F(Lumps, MenuTakesItsOwnItemsInTheOrderOfTheirKeys) {
    write_current_sizes();
    write_words("g/menus.bin",
                words_with(48, {{24, {1, 'M'}}, {35, {3, 4, 5, 0x81, 1, 2, -1, 1, 0, 6, 7, 8}}}));
    // The owner is stored as the menu's number plus 1, so owner 2 belongs to menu 1 and owner 1 to
    // menu 0.
    const auto item = [](int owner, int key, int sub_type) {
        return word_bytes(words_with(
            32, {{0, {owner, 1, 'I'}}, {21, {key, 3, sub_type, 4, 5, 6, 7, 2, 8, 9, 10}}}));
    };
    // Menu 1's items have the keys 32767, 5, 2, 9 and 9, so sorting gives the sub types 3, 1, 4,
    // 5, 0. Equal keys keep the order of the file.
    write_bytes("g/menuitem.bin", joined({item(2, 32767, 0), item(2, 5, 1), item(1, 0, 2),
                                          item(2, 2, 3), item(2, 9, 4), item(2, 9, 5)}));
    gen[gen_word::last_menu] = 1;
    gen[gen_word::last_menu_item] = 12;

    Menu menu;
    loadmenu(menu, 1);
    EXPECT_THAT(menu, FieldsAre(1, 0, "M", 3, 4, 5, _,
                                FieldsAre(true, false, false, false, false, false, false, true), _,
                                FieldsAre(1, 2, -1, 1, 0, 6, 7, 8)));
    EXPECT_THAT(menu.items[0], FieldsAre(0, true, false, 2, "I", 2, MenuItemType::text_box, 3, 4, 5,
                                         6, 7, ElementsAre(8, 9, 10), false, true));
    EXPECT_THAT(sub_types(menu), ElementsAre(3, 1, 4, 5, 0));
    EXPECT_THAT(log_lines(), ElementsAre("menuitem.bin record count sanity check failed 12->5"));

    // Its five records are used again, and the sixth item goes at the end.
    add_item_to_menu(menu, "New", MenuItemType::script, 6);
    savemenu(menu, 1);
    // Record 2 belongs to menu 0 and is not taken, so the sixth item goes into record 6.
    EXPECT_EQ(gen[gen_word::last_menu_item], 6);
    loadmenu(menu, 1);
    EXPECT_THAT(sub_types(menu), ElementsAre(3, 1, 4, 5, 0, 6));
    loadmenu(menu, 0);
    EXPECT_THAT(sub_types(menu), ElementsAre(2));
    loadmenu(menu, 2);
    EXPECT_EQ(menu.id, blank_menu_id);

    write_bytes("g/menuitem.bin", joined(std::vector(30, item(1, 0, 0))));
    loadmenu(menu, 0);
    EXPECT_EQ(add_item_to_menu(menu, "One more", MenuItemType::caption, 0), -1);
    EXPECT_EQ(log_lines().back(), "No room to append \"One more\" to menu ");
}

TEST_F(Lumps, MasterPalettesComeInAnOldAndANewForm) {
    // Old colours run from 0 to 63. A channel other than 0 becomes four times its value plus 3: 63
    // gives 255 and 1 gives 7.
    write_bytes("g/demo.mas", bsave({63, 0, 1}));
    use_master_palette(0);
    EXPECT_EQ(game_palette[0], 0xFF0007);
    EXPECT_EQ(ui_colors, defaultuicolors);

    write_current_sizes();
    // The file says itself that its header takes 6 bytes and a palette 800. Palette 1 starts at
    // 806, and the 1, 2, 3 at byte 809 is its second colour.
    write_bytes("g/palettes.bin", joined({word_bytes({6, 800, 0}), Bytes(803), {1, 2, 3}}));
    write_words("g/uicolors.bin", words_with(144, {{48, {9}}, {96, {8}}}));
    gen[gen_word::last_master_palette] = 1;
    use_master_palette(1);
    EXPECT_EQ(game_palette[1], 0x010203);
    EXPECT_EQ(ui_colors[0], 9);
    loaduicolors(ui_colors, 2);
    EXPECT_EQ(ui_colors, defaultuicolors);

    savemasterpalette(game_palette, 2);
    EXPECT_EQ(filelength("g/palettes.bin"), 2406);
    EXPECT_EQ(read_bytes("g/palettes.bin")[1611], 3);
}

TEST_F(Lumps, SpritePalettesAreFoundByNumberOrAsASpritesDefault) {
    const auto first_word = [](int number, SpriteKind kind) {
        // -7 marks what was not written. A slot is eight words, so slot 2 starts at 16.
        palette_slots.fill(-7);
        loadspritepalette(palette_slots, 2, number, kind, 7);
        return palette_slots[16];
    };
    // Walkabout sprite 7 has the default palette 2, so -1 reads the 12. The heroes have no such
    // file, and their -1 falls back to palette 0.
    write_words("g/defpal4.bin", words_with(8, {{7, {2}}}));
    // Palettes follow a header of eight words, eight words each. Number 5 lies in the file with a
    // 15, but the header names 3 as the last one, so it reads as 0.
    write_words("g/demo.pal", words_with(56, {{0, {4444, 3}}, {8, {10}}, {24, {12}}, {48, {15}}}));
    EXPECT_EQ(first_word(2, SpriteKind::none), 12);
    EXPECT_EQ(first_word(5, SpriteKind::none), 0);
    EXPECT_EQ(first_word(-1, SpriteKind::none), -7);
    EXPECT_EQ(first_word(-1, SpriteKind::walkabout), 12);
    EXPECT_EQ(first_word(-1, SpriteKind::hero), 10);
    EXPECT_THAT(log_lines(), ElementsAre("Default palette file g/defpal0.bin does not exist"));
    EXPECT_EQ(spritepaletteget("g/demo.pal", -1, SpriteKind::walkabout, 7)->at(0), 12);

    write_bytes("g/demo.pal", bsave(words_with(800, {{792, {99}}})));
    EXPECT_EQ(first_word(99, SpriteKind::none), 99);
    EXPECT_EQ(first_word(100, SpriteKind::none), 0);
}

TEST_F(Lumps, TextBoxFieldsStartAtOddBytes) {
    std::vector<int> conditions(21);
    std::iota(conditions.begin(), conditions.end(), -2);
    write_bytes("g/demo.say", joined({Bytes(400 + 266),
                                      text_bytes("Last"),
                                      Bytes(35),
                                      word_bytes(conditions),
                                      {0, 0xF5},
                                      text_bytes("Yes"),
                                      Bytes(12),
                                      word_bytes({8}),
                                      {0},
                                      text_bytes("No"),
                                      Bytes(13),
                                      word_bytes({-9, 0, 1, 2, 3, 4, 5, 6})}));
    gen[gen_word::last_text_box] = 1;

    const TextBox box = text_box(1);
    EXPECT_EQ(box.lines[7], "Last" + std::string(34, '\0'));
    EXPECT_EQ(
        (std::bit_cast<std::array<int, 21>>(box.conditions)),
        (std::array{-2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(box.flags, 5);
    EXPECT_THAT(box.choice_texts, ElementsAre("Yes", "No"));
    EXPECT_THAT(box.choice_tags, ElementsAre(8, -9));
    EXPECT_THAT(box.extras, FieldsAre(1, 2, 3, 4, 5, 6));

    std::vector<int> small(200);
    LoadTextBox(small, 1);
    EXPECT_EQ(text_box(2).flags, 0);
    EXPECT_THAT(log_lines(),
                ElementsAre("LoadTextBox: boxbuf too small:199", "LoadTextBox: invalid record: 2"));
}

TEST_F(Lumps, GlobalTextFallsBackOnlyWhenTheLumpIsTooShort) {
    // A text is one length byte and ten characters, so text 1 starts at 11. A length of 0 is a
    // real, empty text. Text 1 is cut to the 10 allowed. The length byte of text 2 is the "r",
    // 114, which reaches past the end, so the usual text is given.
    write_bytes("g/demo.stt", joined({Bytes(11), {12}, text_bytes("Twelve chars")}));
    EXPECT_EQ(globaltext({0, "usual", 10}), "");
    EXPECT_EQ(globaltext({1, "usual", 10}), "Twelve cha");
    EXPECT_EQ(globaltext({2, "usual", 10}), "usual"); // "r" as a length
    EXPECT_EQ(globaltext(text_id::name_the_hero), "Name the Hero");
    EXPECT_EQ(load_stat_names()[1], "Twelve chars");
}

TEST_F(Lumps, NamesComeFromTheirRecords) {
    write_bytes("g/demo.mn", joined({Bytes(80), {4}, text_bytes("Cave!"), Bytes(74)}));
    write_words("g/demo.tmn", words_with(126, {{105, {1, 'T'}}}));
    write_words("g/songdata.bin", words_with(64, {{48, {2, pair_of('L', 'a')}}}));
    // A record is 20 words and starts with the script number. Numbers from 16384 on are looked up
    // by place in the second list: 16384 is its first record. Where the number there is 0, as for
    // 16385, the name is shown in brackets.
    write_words("g/plotscr.lst", words_with(40, {{0, {9, 1, 'a'}}, {20, {7, 1, 'b'}}}));
    write_words("g/lookup1.bin", words_with(40, {{0, {7, 1, 'c'}}, {20, {0, 1, 'd'}}}));
    const std::vector<std::pair<std::string, std::string>> cases{
        {mapname(1), "Cave"},
        {mapname(-1), ""},
        {tagname(-5), "T"},
        {tagname(1), "Never"},
        {tagname(-1), "Always"},
        {songname(3, true), "3 La"},
        {songname(-1, true), "-none-"},
        {scriptdisplayname(7, 1), "b"},
        {scriptdisplayname(8, 1), "[id 8]"},
        {scriptdisplayname(0, 1), "[none]"},
        {scriptdisplayname(16384, 1), "c"},
        {scriptdisplayname(16385, 1), "[d]"},
        {scriptdisplayname(16386, 1), "[id 16386]"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(name, expected);

    // Six are remembered; the oldest goes when the 26th comes.
    filedeleteifexists("g/plotscr.lst");
    // Nineteen more make 25. Asking for 7 again below does not make it newer, so 119 pushes it
    // out.
    for (int id = 100; id < 119; ++id)
        scriptdisplayname(id, 1);
    EXPECT_EQ(scriptdisplayname(7, 1), "b");
    scriptdisplayname(119, 1);
    EXPECT_EQ(scriptdisplayname(7, 1), "[id 7]");
}

TEST_F(Lumps, ShopStockIsWidenedOrCutToTheCurrentSize) {
    write_words("g/demo.sho", words_with(40, {{20, {1, 'S'}}, {36, {900, 5, 30, 8}}}));
    EXPECT_THAT(load_shop(1), FieldsAre("S", 49, 5, 30, 8));
    EXPECT_THAT(load_shop(-1), FieldsAre("", 0, 0, 0, 0));

    ShopStock stock;
    // Fifty entries to a shop put entry 2 of shop 1 at record 52. The words hold their own places
    // in the file. With records of 32 words the missing ones are 0; with records of 50 the words
    // past the current 42 are left out.
    for (const int stored_words : {32, 50}) {
        std::vector<int> words(100 * stored_words);
        std::iota(words.begin(), words.end(), 0);
        write_words("g/demo.stf", words);
        write_words("g/binsize.bin", {0, 2 * stored_words});
        load_shop_stock(stock, 1);
        const int start = 52 * stored_words;
        EXPECT_EQ(stock[2][41], stored_words == 32 ? 0 : start + 41);
        EXPECT_THAT(stock_tradein_list(stock[2])[0], FieldsAre(start + 24, start + 31));
    }
    EXPECT_THAT(stock_tradein_list(stock[2])[3], FieldsAre(2634, 2637));

    // A count of 0 is not set up yet and takes the stock plus 1, so no stock becomes 1. The -1
    // stays as it is, and a count that is already set, the 4, is kept.
    stock[0][stock_word::initial_stock] = 0;
    stock[1][stock_word::initial_stock] = -1;
    StockCounts counts{0, 0, 4};
    init_shop_stock_counts(counts, {.last_entry = 2}, stock);
    EXPECT_EQ(counts, (StockCounts{1, -1, 4}));
}

TEST_F(Lumps, FormationsAreChangedOnlyInTheWorkingCopy) {
    const auto words = words_with(80, {{40, {3}}, {72, {9}}});
    write_words("g/demo.for", words);
    // Formations are loaded from and saved to this copy, so it has to exist first.
    maketempbattlecopies();
    Formation formation = load_formation(1);
    EXPECT_EQ(formation[formation_word::backdrop], 9);
    save_formation(formation, 0);
    EXPECT_EQ(load_formation(0)[formation_word::enemy(0)], 3);
    EXPECT_EQ(read_words("g/demo.for"), words);

    write_words("g/demo.efs", words_with(50, {{25, {6, 2}}}));
    EXPECT_EQ(load_formation_set(2).rate, 6);
    EXPECT_EQ(load_formation_set(2).formations[0], 2);
    write_words("g/demo.veh", words_with(80, {{47, {1, 2}}, {61, {3}}}));
    EXPECT_THAT(load_vehicle(1), Optional(ElementsAreArray(words_with(22, {{8, {2}}, {21, {3}}}))));
}

TEST_F(Lumps, StoredSizeOfZeroLeavesNothingToRead) {
    write_words("g/binsize.bin", std::vector<int>(9));
    for (const char* lump : {"demo.map", "demo.stf", "demo.say", "menus.bin", "uicolors.bin"})
        write_bytes(std::string("g/") + lump, Bytes(500, 1));

    Menu menu;
    loadmenu(menu, 0);
    ShopStock stock;
    load_shop_stock(stock, 0);
    loaduicolors(ui_colors, 0);
    EXPECT_EQ(menu.id, blank_menu_id);
    EXPECT_THAT(stock[0], Each(0));
    EXPECT_EQ(ui_colors, defaultuicolors);
    EXPECT_EQ(text_box(0).flags, 0);
    EXPECT_THAT(read_map_general(0), Each(0));

    // Now menus have a size and their items still have none, so the menu loads with nothing in it.
    write_words("g/binsize.bin", words_with(9, {{5, {48}}}));
    loadmenu(menu, 0);
    EXPECT_THAT(sub_types(menu), IsEmpty());
    for (const char* id : {"1", "4", "5", "6", "7", "8"})
        EXPECT_THAT(log_lines(), Contains(std::string("binsize.bin: record size ") + id + " is 0"));
}

TEST_F(Lumps, MissingEmptyOrCutShortTheyLoadAsNothing) {
    write_current_sizes();
    // -1 writes no files. It has to come first, since the files written later are not removed.
    for (const int length : {-1, 0, 1}) {
        SCOPED_TRACE(length);
        for (const std::string lump :
             {"demo.dt0", "demo.dt6", "attack.bin", "demo.itm",     "demo.map",
              "demo.til", "demo.tap", "demo.t00",   "demo.p00",     "demo.n00",
              "demo.l00", "demo.say", "demo.stt",   "demo.mn",      "demo.sho",
              "demo.veh", "demo.efs", "menus.bin",  "menuitem.bin", "plotscr.lst"})
            if (length >= 0)
                write_bytes("g/" + lump, Bytes(length));
        // Old values show whether loading nothing really clears them, and the pixel on page 3 must
        // not turn up in the tileset. A tileset that is still held would not be loaded again, so
        // it is released.
        npc_instances[0].id = npc_definitions[0].picture = gmap[gmap_word::music] = 1;
        pageclear(3);
        page_buffers[3][0] = 1;
        tilesetrelease(map_tileset);

        for (const auto load : {load_map_general, load_map_tiles, load_map_passability,
                                load_map_npc_definitions, load_map_npc_locations})
            load(0);
        EXPECT_THAT(gmap, Each(0));
        EXPECT_THAT(map_tileset->tiles.image, Each(0));
        EXPECT_THAT(map_pass, FieldsAre(1, 1, ElementsAre(0)));
        EXPECT_EQ(npc_instances[0].id + npc_definitions[0].picture, 0);
        EXPECT_THAT(attack_def(0), Each(0));
        EXPECT_THAT(item_def(0), Each(0));
        EXPECT_THAT(load_vehicle(0).value_or(VehicleState{}), Each(0));
        EXPECT_EQ(load_formation_set(1).rate + text_box(0).flags, 0);
        EXPECT_EQ(hero_def(0).name + load_shop(0).name + mapname(0) + load_stat_names()[0], "");
        // A different number in each round, because a name once looked up is remembered.
        EXPECT_EQ(scriptdisplayname(5 + length, 0).substr(0, 3), "[id");
        Menu menu;
        loadmenu(menu, 0);
        EXPECT_THAT(sub_types(menu), IsEmpty());
    }
}

TEST_F(Lumps, MissingPalettesShowTheErrorBoxAndPlayGoesOn) {
    videoopen();
    game_palette[0] = 0x123456;
    palette_slots[0] = 7;
    // The loaders wait in their error boxes until Enter is pressed. Afterwards the master palette
    // is as before, while the slot's first word went from 7 to 0.
    Stage stage([] {
        loadmasterpalette(game_palette, 0);
        loadspritepalette(palette_slots, 0, 0, SpriteKind::none, 0);
    });
    EXPECT_TRUE(stage.shows("master palette missing from g/demo"));
    stage.tap(key::enter);
    ASSERT_TRUE(stage.until_shown("16-color palletes missing from g/demo"));
    stage.tap(key::enter);
    ASSERT_TRUE(stage.until_finished());
    EXPECT_EQ(game_palette[0], 0x123456);
    EXPECT_EQ(palette_slots[0], 0);
}

TEST_F(Lumps, SongsAndEffectsAreTriedInTheOrderOfTheirFormats) {
    // For music the .mid comes before the .ogg and "demo.3"; for effects .mp3 comes before .wav,
    // even when its name is in capitals.
    for (const char* file : {"song3.ogg", "song3.mid", "demo.3", "sfx7.wav", "SFX7.MP3"})
        write_text(std::string("g/") + file, "sound");
    audioopen();
    playsongfile(3);
    playsongfile(4);
    EXPECT_THAT(platform::scripted::speaker.songs_played, ElementsAre("g/song3.mid"));
    EXPECT_EQ(sfxfilename(7), "g/SFX7.MP3");
    EXPECT_EQ(sfxfilename(8), "");
}

TEST_F(Lumps, ConvertersGetFileNamesAsTheyAre) {
    for (const char* program : {"support/madplay", "oggenc2"}) {
        // These programs write down their arguments, each followed by a bar, and create no output.
        // That is why both conversions log a failure.
        write_text(program, "#!/bin/sh\nprintf '%s|' \"$@\" >> arguments\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    // The name has a quote, a shell expression and a leading dash. It arrives unchanged, with "./"
    // in front so that the dash is not read as an option.
    const std::string input = "-\"; $(touch broken_in)";
    write_text(input, "sound");
    EXPECT_TRUE(mp3toolsfound());
    mp3_to_wav(input, "a b.wav");
    wav_to_ogg(input, "c.ogg", 5);
    EXPECT_EQ(read_text("arguments"),
              "-o|wave:a b.wav|./" + input + "|-q|5|-o|c.ogg|./" + input + "|");
    EXPECT_THAT(log_lines(), ElementsAre("mp3_to_wav: failed to create a b.wav",
                                         "wav_to_ogg: c.ogg does not exist"));
}

TEST_F(Lumps, EditorWritesWhatThePlayerReads) {
    savetagname("Door open", 5);
    EXPECT_EQ(tag_condition_caption(-5, "Appear if"), "Appear if 5=OFF (Door open)");
    saveshortname("g/demo.mn", 1, "Sixteen letters!");
    EXPECT_EQ(mapname(1), "Sixteen letters");

    // -1 is the number of the last palette in an empty file. Writing palette 1 raises it to 1 and
    // leaves palette 0 as eight zero words.
    write_words("g/demo.pal", {4444, -1});
    savespritepalette(std::array{1, 2, 3, 4, 5, 6, 7, 8}, 0, 1);
    EXPECT_EQ(read_words("g/demo.pal"),
              words_with(24, {{0, {4444, 1}}, {16, {1, 2, 3, 4, 5, 6, 7, 8}}}));

    // A hero's palette counts before an NPC's.
    write_words("g/demo.dt0", words_with(318, {{19, {1, 6}}}));
    // Picture 1 is given palette 6 by the hero and 7 by the first NPC, while picture 2 has just
    // the second NPC's 8. Pictures 0 and 3 are used by neither and get 0.
    write_bytes("g/demo.n00", bsave(words_with(30, {{0, {1, 7}}, {15, {2, 8}}})));
    savedefaultpalettes(SpriteKind::walkabout, guessdefaultpalettes(SpriteKind::walkabout, 4));
    EXPECT_THAT(loaddefaultpalettes(SpriteKind::walkabout, 4), ElementsAre(0, 6, 8, 0));

    matchuicolors(ui_colors, Palette{0xE0E0E0, 0x303030});
    EXPECT_EQ(ui_colors[ui::heading], 0);
    EXPECT_EQ(ui_colors[ui::outline], 2); // the first black
}

} // namespace
