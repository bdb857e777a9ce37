// The builder's output, byte by byte, so that it and the player's loaders cannot agree on a
// mistake.
#include "builder/game.h"
#include "support/files.h"
#include "support/game_fixture.h"

#include <gmock/gmock.h>

namespace {

using namespace builder;

// One expected run of bytes: from the offset on, the named lump must hold exactly these. What
// follows the run is not compared.
struct Pin {
    const char* lump;
    std::size_t offset;
    Bytes bytes;
};

// The lumps are built once and kept in a local, because the reference to a single lump points into
// them. A failed ASSERT returns from this function alone: the remaining pins are skipped, but the
// calling test goes on. A plain mismatch is reported and the next pin is still compared.
void expect_bytes(const Game& game, const std::vector<Pin>& pins) {
    const Lumps lumps = game.lumps();
    for (const Pin& pin : pins) {
        SCOPED_TRACE(concat(pin.lump, " at ", pin.offset));
        ASSERT_TRUE(lumps.contains(pin.lump));
        const Bytes& lump = lumps.at(pin.lump);
        // Has to come before the comparison, which would otherwise read past the end of a short
        // lump.
        ASSERT_LE(pin.offset + pin.bytes.size(), lump.size());
        EXPECT_EQ(Bytes(&lump[pin.offset], &lump[pin.offset] + pin.bytes.size()), pin.bytes);
    }
}

TEST(Builder, ADefaultGameOpensWithoutALogLine) {
    open_test_game();
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

// The writer gets a bare name and the loader a full path, so this also relies on write_folder
// putting its result below scratch_folder().
TEST(Builder, AFolderOpensLikeAnArchive) {
    ASSERT_TRUE(Game().write_folder("folder"));
    open_test_game_file(scratch_folder() + "folder");
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

// The name is stored in capitals and closed by a zero, then come two little-endian words. The size
// 0x010203 splits into 0x0001 and 0x0203, giving 1, 0 and then 3, 2. The 9 after them is the first
// byte of content, so 4 + 4 = 8 bytes precede it.
TEST(Builder, AnArchiveEntryHasItsLengthHighWordFirst) {
    // The parentheses matter: they ask for 0x010203 bytes of value 9, where braces would mean a
    // list of two elements.
    const Bytes archive = archive_bytes({{"a.b", Bytes(0x010203, 9)}});
    EXPECT_EQ(Bytes(archive.begin(), archive.begin() + 9),
              (Bytes{'A', '.', 'B', 0, 1, 0, 3, 2, 9}));
    EXPECT_EQ(archive.size(), 8U + 0x010203);
}

TEST(Builder, GeneralDataCountsTheRecordsUnlessToldOtherwise) {
    Game game;
    game.long_name = "Quest";
    game.description = "Ho";
    game.heroes[2].name = "Third";
    game.items[4] = {};
    // A value set here wins over the counted one. Word 36 must read 300, stored as 0x2C, 1, while
    // its neighbour, word 35, gets its 2 from heroes[2].
    game.general[gen_word::last_enemy] = 300;
    game.start_at(1, 7, 8);
    // Both settings are keyed by the extension, with the name "game" put in front. Raw bytes go
    // out exactly as given.
    game.raw_lumps[".veh"] = {1, 2, 3};
    game.missing_lumps = {".fnt"};
    // Word n of game.gen lies at 7 + 2 * n. The sizes in binsize.bin must agree with the record
    // strides that the other tests rely on: 122 for attack.bin, 84 for game.stf, 32 for
    // songdata.bin, 34 for sfxdata.bin, 44 for game.map, 48 for menus.bin, 64 for menuitem.bin, 96
    // for uicolors.bin and 400 for game.say.
    expect_bytes(game, {
                           {"game.gen", 0, {0xFD}},
                           {"game.gen", 7 + 2 * 35, {2, 0, 0x2C, 1}},
                           {"game.gen", 7 + 2 * 82, {4, 0}},
                           {"game.gen", 7 + 2 * 95, {6, 0}},
                           {"game.gen", 7 + 2 * 100, {1, 0, 0x00, 0x18, 7, 0, 8, 0, 1, 0}},
                           {"archinym.lmp", 0, text_bytes("game\r\n")},
                           {"browse.txt", 0, {5, 0, 'Q'}},
                           {"browse.txt", 40, {2, 0, 'H', 'o'}},
                           {"binsize.bin", 0, word_bytes({122, 84, 32, 34, 44, 48, 64, 96, 400})},
                           {"fixbits.bin", 0, {0xFF, 0}},
                           {"game.veh", 0, {1, 2, 3}},
                       });
    // Asked separately, because expect_bytes fails on a lump that does not exist.
    EXPECT_FALSE(game.lumps().contains("game.fnt"));
}

// Uses record 1 rather than 0 almost throughout, so that a wrong record size shows up as a wrong
// offset.
TEST(Builder, Definitions) {
    Game game;
    HeroDef& hero = game.heroes[1] = make_hero("Bo", {{stat_id::mp, 7}});
    hero.stats_at_99[stat_id::mp] = 70;
    hero.default_weapon = 3;
    // A list has 24 slots of two words each, and the lists start at word 47. List 1, slot 2 is
    // therefore slot 26, at word 47 + 2 * 26.
    hero.spells[1][2] = {5, 6};
    hero.bits[1] = 0x0100;
    hero.list_names[1] = "Ki";
    hero.list_types[3] = SpellListType::random;
    hero.tags.owned = 9;
    // Negative values are stored in two's complement: -20 becomes 0xFFEC, written as 0xEC, 0xFF.
    hero.hand_points[1] = {-20, 4};
    game.enemies[1] = make_enemy("Rat", {{enemy_word::gold, 8}}, {enemy_bit::boss});
    game.items[1] = make_item("Axe", {{item_word::equip_slot, 1}}, "Big");
    game.attacks[1] = make_attack("Zap", {{attack_word::sound, 2}}, {attack_bit::makes_party_run});
    // Five characters are chosen so that the caption crosses from one lump to the other. An attack
    // has 40 words in game.dt6 and the rest in attack.bin. The length is in word 37, "abcd" fills
    // words 38 and 39, and "e" opens the record in attack.bin.
    set_caption(game.attacks[1], "abcde");
    // Enemies are stored plus one, leaving 0 for an empty place. Each place takes four words, so
    // enemy 4 in the second one appears as 5 at word 4.
    game.formations[1] = make_formation({0, 4}, {{formation_word::music, 3}});
    // Formation sets count from 1, so set 2 is the second record of 50 bytes. Its formations 0 and
    // 1 are stored as 1 and 2 after the frequency 12, and 0 marks an unused entry.
    game.formation_sets[2] = make_formation_set(12, {0, 1});
    game.vehicles[1] = make_vehicle({{vehicle_word::height, 16}});
    // The empty first entry moves the hero to stock slot 1. A shop owns 50 stock records, hence
    // record 1 * 50 + 1 = 51 in game.stf. In game.sho the stock appears as its last index, 1, and
    // the two services as the bits 4 + 8 = 12.
    game.shops[1] = {
        "Inn", bits_of(ShopService::hire, ShopService::inn), {{}, stock_hero("Bo", 1, 50)}, 5};
    expect_bytes(game,
                 {
                     {"game.dt0", 636, word_bytes({2, 'B', 'o'})},
                     {"game.dt0", 636 + 2 * 22, word_bytes({3, 100, 100, 7, 70})},
                     {"game.dt0", 636 + 2 * (47 + 2 * 26), word_bytes({5, 6})},
                     {"game.dt0", 636 + 2 * 241, {0, 1}},
                     {"game.dt0", 636 + 2 * 254, word_bytes({2, 'K', 'i'})},
                     {"game.dt0", 636 + 2 * 291, word_bytes({2, 9})},
                     {"game.dt0", 636 + 2 * 299, {0xEC, 0xFF, 4, 0}},
                     {"game.dt1", 320, word_bytes({3, 'R'})},
                     {"game.dt1", 320 + 2 * 56, {8, 0}},
                     {"game.dt1", 320 + 2 * 77, {0, 1}},
                     {"game.itm", 200 + 2 * 9, word_bytes({3, 'B'})},
                     {"game.itm", 200 + 2 * 66, {0xFF, 0xFF}},
                     {"game.dt6", 80 + 2 * 23, {0, 0x80, 3, 0, 0, 0, 'Z', 0}},
                     {"game.dt6", 80 + 2 * 37, {5, 0, 'a', 'b', 'c', 'd'}},
                     {"attack.bin", 122, {'e', 0}},
                     {"attack.bin", 122 + 2 * 59, {2, 0}},
                     {"game.for", 80 + 2 * 4, {5, 0}},
                     {"game.for", 80 + 2 * 33, {3, 0}},
                     {"game.efs", 50, word_bytes({12, 1, 2, 0})},
                     {"game.veh", 80 + 2 * 21, {16, 0}},
                     {"game.sho", 40 + 2 * 16, word_bytes({1, 12, 5})},
                     {"game.stf", 51 * 84 + 2 * 17, word_bytes({1, 1, 1, 0, 0, 0, 0, 50, 0, -1})},
                 });
}

// In the drawing, '#' becomes tile 1 with wall value 15, a digit becomes the value in game.e01,
// and 'x' is looked up in the legend, which gives one tile for each of three layers. Tiles are
// written row by row, one layer after the other.
TEST(Builder, Maps) {
    Game game;
    Map& map = game.maps[1] = make_map({"..#", "3.x"}, {{'x', {{6, 7, 8}}}});
    map.name = "Moor";
    map.general[gmap_word::music] = 2;
    // Takes kind 0, so that the kind made by add_npc becomes 1 and lands one record of 15 words
    // further on.
    map.npc_kinds[0] = {};
    map.add_npc({.picture = 4, .text_box = 9, .vehicle = 2}, 2, 0, direction::left);
    game.link_doors(1, 2, 1, 0, 3, 4);
    // From this number on the lump name changes its pattern: map 1 is in game.t01, map 100 in
    // 100.t.
    game.maps[100] = Map(1, 1);
    // Placed NPCs are stored field by field, 300 words to a field, which explains the steps of 600
    // bytes. A y of 0 is stored as 1 and kind 1 as 2, so that 0 can mean an empty place. Door
    // positions follow the same rule with 100 words to a field: y 1 appears as 2 at 600 + 200.
    expect_bytes(
        game,
        {
            {"game.t01", 7, {3, 0, 2, 0, 0, 0, 1, 0, 0, 6, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 8}},
            {"game.p01", 11, {0, 0, 15}},
            {"game.e01", 11, {0, 0, 0, 3}},
            {"game.n01", 7 + 30, word_bytes({4, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2})},
            {"game.l01", 7, {2, 0}},
            {"game.l01", 7 + 600, {1, 0}},
            {"game.l01", 7 + 1200, {2, 0, 0, 0}},
            {"game.l01", 7 + 1800, {3, 0}},
            {"game.d01", 7, {0, 0, 0xFF, 0xFF}},
            {"game.dox", 600, {2, 0}},
            {"game.dox", 600 + 200, {2, 0}},
            {"game.dox", 600 + 400, {1, 0, 0, 0}},
            {"game.map", 44 + 2, {2, 0}},
            {"game.mn", 80, {4, 'M'}},
            {"100.t", 7, {1, 0, 1, 0}},
        });
}

TEST(Builder, TextsAndMenus) {
    Game game;
    TextBox& box = game.boxes[1] = make_box("a\nb", {.if_instead = 2, .money = -2, .lock_hero = 3});
    // Each choice has 15 bytes of text followed by its tag: "Yes" at 349 and 4 at 364, then "No"
    // at 367 and -5 at 382.
    add_choice(box, "Yes", 4, "No", -5);
    box.extras = {.position = 6, .music = 7};
    // A text slot has 11 bytes, the first being the length, so text 137 is at 1507. Slots that are
    // not set keep a default, as 32 and 70 show.
    game.global_texts[137] = "Who?";
    game.tag_names[2] = "Key";
    // Naming a song or a sound is enough to get a file for it as well: a MIDI file with one track,
    // and a WAV file with 128 bytes of samples behind the usual header, hence the RIFF size 36 +
    // 128.
    game.songs[1].name = "Air";
    game.sounds[1].name = "Pop";
    MenuItem item = make_menu_item("Go", MenuItemType::script, 8);
    item.close_when_chosen = true;
    item.extra[2] = 9;
    game.menus[1] = make_menu({item});
    game.menus[1].flags.no_box = true;
    game.menus[1].layout.border = 5;
    // A menu item begins with its menu's number plus one, so the first 2 stands for menu 1 and the
    // second is the length of "Go".
    expect_bytes(game,
                 {
                     {"game.say", 400 + 38, {'b', 0}},
                     {"game.say", 400 + 305, {2, 0}},
                     {"game.say", 400 + 305 + 2 * 14, {0xFE, 0xFF}},
                     {"game.say", 400 + 345, {3, 0, 0, 1, 'Y'}},
                     {"game.say", 400 + 364, {4, 0, 0, 'N'}},
                     {"game.say", 400 + 382, word_bytes({-5, 0, 6, 0, 0, 0, 0, 7, 0})},
                     {"game.stt", 11 * 32, {4, 'G'}},
                     {"game.stt", 11 * 70, {3, 'B', 'u', 'y'}},
                     {"game.stt", 1507, {4, 'W'}},
                     {"game.tmn", 84, word_bytes({3, 'K'})},
                     {"songdata.bin", 32, {3, 0, 'A', 'i'}},
                     {"sfxdata.bin", 34, {3, 0, 'P', 'o'}},
                     {"song1.mid", 0, {'M', 'T', 'h', 'd', 0,   0,   0,   6, 0, 1, 0,
                                       1,   0,   96,  'M', 'T', 'r', 'k', 0, 0, 0, 12}},
                     {"sfx1.wav", 0, {'R', 'I', 'F', 'F', 36 + 128, 0, 0, 0}},
                     {"menus.bin", 48 + 28, {16, 0}},
                     {"menus.bin", 48 + 44, {5, 0}},
                     {"menuitem.bin", 9 * 64, {2, 0, 2, 0, 'G', 'o'}},
                     {"menuitem.bin", 9 * 64 + 44, word_bytes({4, 8, 0, 0, 0, 0, 2, 0, 0, 9})},
                 });
}

TEST(Builder, PicturesAndColours) {
    Game game;
    Picture& walker = game.pictures(SpriteKind::walkabout)[1];
    // Walkabout pixels are stored down the columns, two to a byte with the upper one in the high
    // half. A column of 20 pixels takes 10 bytes, so (1, 2) is the high half of byte 11. The
    // surrounding 2s are the colour that the picture starts with.
    walker.frames[1].set(1, 2, 0xA);
    walker.default_palette = 3;
    // A backdrop is split into four planes of 16000 bytes, and x modulo 4 selects the plane. For x
    // = 6 that is plane 2, byte 6 / 4 = 1.
    game.backdrops[1].set(6, 0, 200);
    // With 16 tiles of 20 pixels to a row, tile 17 starts at pixel (20, 20). That column is
    // divisible by 4, so the pixel falls into plane 0.
    game.tilesets[0].set_tile(17, Image(1, 1, 201));
    game.tilesets[1].programs[1][tile_anim_word::start_tile] = 112;
    game.master_palettes[1].colours[2] = 0x112233;
    game.master_palettes[1].interface_colours[13] = 77;
    expect_bytes(game, {
                           {"game.pt4", 1600 + 200 + 10, {0x22, 0xA2}},
                           {"defpal4.bin", 2, {3, 0}},
                           {"game.mxs", 64000 + 2 * 16000 + 1, {200}},
                           {"game.til", (20 * 320 + 20) / 4, {201, 0}},
                           {"game.tap", 80 + 40, {112, 0}},
                           {"palettes.bin", 0, {4, 0, 0, 3}},
                           {"palettes.bin", 4 + 768 + 6, {0x11, 0x22, 0x33}},
                           {"uicolors.bin", 96 + 26, {77, 0}},
                           {"game.pal", 0, {0x5C, 0x11, 15, 0}},
                           {"game.pal", 16 + 32, {32, 33}},
                           {"game.fnt", 7 + 8 * 'A', {0x78, 0x7C, 0x16, 0x13}},
                       });
}

TEST(Builder, Scripts) {
    using namespace builder::script;
    // Arguments are word positions counted from the start of the code: the block at 0 points to
    // setvar at 4, which points to 9 and 12. A local that is written to is passed as a number,
    // -(index + 1), so local 2 becomes -3. Using index 2 also makes the header report 3 locals.
    const Script narrow{.root = do_({set(local(2), global(7) - 1)}),
                        .arguments = 1,
                        .version = 0,
                        .header_bytes = 6};
    EXPECT_EQ(compile(narrow), word_bytes({6, 3,  1,         // header
                                           2, 0,  1, 4,      // do
                                           5, 16, 2, 9,  12, // setvar
                                           1, -3, 0,         //
                                           5, 5,  2, 17, 20, // subtract
                                           3, 7,  0,         //
                                           1, 1,  0}));

    Game game;
    const int id = game.add_script({command(251, "Hello")}, 0, "greet");
    EXPECT_EQ(game.add_trigger("on", id), 16384);
    // The archive entry takes 10 bytes, six for "1.KVZ" with its zero and four for the size. The
    // script's own header takes 12 more. The code is 11 words of four bytes, and the string table
    // follows it, each string padded with zeros to a full word.
    constexpr std::size_t file = 10, code = file + 12;
    expect_bytes(game,
                 {
                     {"game.kvp", 0, text_bytes("1.KVZ")},
                     {"game.kvp", file, word_bytes({12, 0, 0, 2, 12 + 4 * 11, 0})},
                     {"game.kvp", code + 4 * 4, {6, 0, 0, 0, 251, 0, 0, 0}},
                     {"game.kvp", code + 4 * 11, {5, 0, 0, 0, 'H', 'e', 'l', 'l', 'o', 0, 0, 0}},
                     {"plotscr.lst", 0, {1, 0, 5, 0, 'g'}},
                     {"lookup1.bin", 0, {1, 0, 2, 0, 'o'}},
                 });
}

} // namespace
