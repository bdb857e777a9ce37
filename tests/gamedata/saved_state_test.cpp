// Save slots and map-state files.
#include "engine/temp_folder.h"
#include "engine/video.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/inventory_slots.h"
#include "gamedata/lump_folder.h"
#include "gamedata/map_states.h"
#include "gamedata/maps.h"
#include "gamedata/npcs.h"
#include "gamedata/play_state.h"
#include "gamedata/saved_games.h"
#include "gamedata/script_state.h"
#include "gamedata/shops.h"
#include "gamedata/vehicles.h"
#include "gamedata/walkers.h"
#include "support/files.h"
#include "support/stage.h"

#include <filesystem>

using namespace testing;

namespace {

// A slot is 30000 words, so this splits it in half, and an index written as second + n counts from
// the middle. Word second + 5013 of slot 1 is word 30000 + 15000 + 5013 of the file.
constexpr int second = 15000; // the first word of a slot's second record

// Two maps, the second with a save offset of (2, 3). New games start on tile (4, 5) of map 0.
class SavedGames : public LumpFolder {
protected:
    SavedGames() {
        // Word 96 is the starting gold of 150. Words 102 and 103 are the start tile, and 77 lands
        // in word 105, which a slot doesn't carry.
        write_bytes("g/demo.gen",
                    bsave(words_with(
                        500, {{0, {1}}, {42, {11, 12}}, {95, {6, 150}}, {102, {4, 5, 0, 77}}})));
        // The last number is the size of a map record in bytes. 44 bytes are 22 words, so words 42
        // and 43 of demo.map are words 20 and 21 of the second record, the save offset of map 1.
        write_words("g/binsize.bin", {122, 84, 32, 34, 44});
        write_words("g/demo.map", words_with(44, {{42, {2, 3}}}));
        // Item records are 100 words long here, so word 700 starts item 7. Its name is a length of
        // 2 followed by the letters.
        write_words("g/demo.itm", words_with(800, {{700, {2, 'O', 'x'}}}));
        write_words("g/demo.dt0", words_with(318, {{17, {1, 2, 3, 4, 0, 5}}, {240, {6, 7, 8}}}));
        load_general_data();
    }
};

// Words that no run names are expected to be zero, so a test lists just the ones that matter to
// it.
void write_slot(const WordRuns& runs) {
    write_words("g.sav", words_with(30000, runs));
}

// Something at the far end of everything that is saved.
void play_a_while() {
    current_map = 1;
    trail_x[0] = 100, trail_y[0] = 200, trail_dir[0] = 3;
    trail_x[15] = 20, trail_y[15] = 80, trail_dir[15] = 1;
    battle_countdown = 44, camera_x = -8, camera_y = 9;
    gold = 2'000'000'000;
    gen[42] = 21, gen[43] = 22, gen[76] = 23, gen[77] = 24;
    npc_instances[299] = {100, 120, -20, 4, -36, 2, 1};
    tag_bits[126] = -32768;
    party_heroes[40] = 1;
    hero_stats[40].current[13] = 31, hero_stats[40].maximum[13] = 32;
    hero_stats[40].current[16] = 33, hero_stats[40].maximum[15] = 34;
    hero_battle_menu[40][5] = -10;
    hero_spells[40][3][23] = 35;
    level_mp[40][7] = 36;
    hero_exp[40] = {-70000, 5};
    hero_names[40] = "Zo\xEB";
    hero_equipment[40][4] = 37;
    hero_base_elements[40][4] = 38;
    hero_lock_bits[3] = 39;
    inventory[99] = {true, 300, 5};
    inventory[197] = {true, 7, 99};
    refresh_all_inventory_text();
    shop_stock_left[99][49] = -1;
    vehicle_state[vehicle_word::height] = 40;
    script_globals[0] = 40000, script_globals[1024] = -5, script_globals[4095] = 0x12345678;
}

// Builds the whole expected slot by hand rather than with the code under test, so a mistake made
// alike in writing and reading still shows.
std::vector<int> slot_after_playing() {
    std::vector<int> words = words_with(
        30000, {{0, {3, 1, 60, 140, 3, 44, 0, -8, 9}},
                {9, {' ', '2', '0', '0', '0', '0', '0', '0', '0', '0', '0'}},
                {34, {1}},
                {76, {21, 22}},
                {110, {23, 24}},
                {129, {6, 150, 0, 0, 0, 0, 0, 4, 5}},
                {2762, {-32768}},
                {2803, {1}},
                {4438, {31}},
                {4452, {32}},
                {4698, {-10}},
                {8797, {35}},
                {9126, {36}},
                {11207, {'-', '7', '0', '0', '0', '0'}},
                {11233, {' ', '5'}},
                {11939, {'Z', 'o', 0xEB}},
                {11956, {1}},
                {12058, {5 * 256 + 45}},
                {12156, {99 * 256 + 8}},
                {14799, {37}},
                {14998, {300, 5}},
                {second + 4999, {-1, 0, 0, 0, 39, -40, -60, 0, -40, -60, 0, -20, 20, 1, -25536}},
                {second + 6037, {-5}},
                {second + 6059, {40, 4444}},
                {second + 6303, {33, 0, 34, 0, 4444}},
                {second + 6512, {38}},
                {second + 7537, {-1}},
                {second + 13678, {0x5678, 0x1234}}});
    // Each NPC field has its own run of 300 words. The map's offset is taken from x and y as a
    // plain 2 and 3 here, not times 20, so unused NPCs hold -2 and -3.
    std::fill_n(&words[535], 300, -2);
    std::fill_n(&words[835], 300, -3);
    // The values follow the order of the runs in the slot, which isn't the order of the fields in
    // npc_instances. The last NPC sits at the end of each run.
    for (int run = 0; const int value : {98, 117, -36, 2, 1, -20, 4})
        words[535 + 300 * run++ + 299] = value;
    // Two experience numbers for each of the 40 heroes before the last, at 26 words apiece. They
    // end at 9127 + 26 * 80 = 11207, where the last hero's text starts.
    for (int text = 0; text < 80; ++text)
        std::copy_n(" 0", 2, &words[9127 + 26 * text]);
    for (int slot = 0; slot < 198; ++slot) {
        // Eight characters of name, the character 1 and a count of two places make 11. Item 300
        // has no name in this game, so its part stays blank.
        const char* text = slot == 99    ? "        \1 5"
                           : slot == 197 ? "Ox      \00199"
                                         : "           ";
        std::copy_n(text, 11, &words[12195 + 12 * slot]);
    }
    // An id of -1 marks an empty slot in the wide copy, which covers inventory slots 0 to 99 only.
    for (int slot = 0; slot < 99; ++slot)
        words[14800 + 2 * slot] = -1;
    return words;
}

// A failed ASSERT leaves just this helper, so the calling test runs on. Stopping at the first
// wrong word keeps one shifted block from printing thousands of failures.
void expect_slot_words(int slot, const std::vector<int>& expected) {
    const std::vector<int> words = slice(read_words("g.sav"), 30000 * slot, 30000);
    ASSERT_EQ(words.size(), expected.size());
    for (int word = 0; word < std::ssize(words); ++word)
        ASSERT_EQ(words[word], expected[word]) << "word " << word;
}

TEST_F(SavedGames, EveryWordOfASlotHasItsPlaceAndComesBack) {
    play_a_while();
    ASSERT_TRUE(writesaveslot(1));
    std::vector<int> expected = slot_after_playing();
    expect_slot_words(1, expected);

    // Clearing first means that whatever the second write contains must have come out of slot 1.
    // Comparing raw words again covers the whole slot without naming each variable.
    clear_saved_state();
    ASSERT_TRUE(readsaveslot(1));
    ASSERT_TRUE(writesaveslot(32));
    // gen[42] and gen[76] come back as 21 and 23 from the slot, but their neighbours go back to
    // the 12 and 0 of demo.gen.
    expected[34 + 43] = 12; // these words of gen come from the game
    expected[34 + 77] = 0;
    expect_slot_words(32, expected);
    // 40000 doesn't fit in a signed word, so this holds only if both halves are joined again.
    EXPECT_EQ(script_globals[0], 40000);
    EXPECT_EQ(gen[105], 77);
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST_F(SavedGames, ClearingLeavesNothingOfTheGamePlayed) {
    // Slot 0 records the state before any play, so the slot written after clearing must match it
    // word for word.
    ASSERT_TRUE(writesaveslot(0));
    play_a_while();
    // The saved tags end with tag_bits[126] at word 2762, so comparing slots can't show whether
    // this one was cleared. The same goes for the script strings, and both are checked directly.
    tag_bits[127] = 1;
    script_strings[31] = {"text", 1, 2, 3, 4, 5};
    clear_saved_state();
    ASSERT_TRUE(writesaveslot(1));
    expect_slot_words(1, slice(read_words("g.sav"), 0, 30000));
    EXPECT_THAT(tag_bits, Each(0));
    // A cleared string isn't all zero: its fourth field goes back to 15.
    EXPECT_THAT(script_strings[31], FieldsAre("", 0, 0, 15, 0, 0));

    newgamesetup();
    EXPECT_EQ(gold, 150);
    // Start tile (4, 5) times 20 pixels gives 80 and 100, and the whole trail is set to it.
    EXPECT_THAT(trail_x, Each(80));
    EXPECT_THAT(trail_y, Each(100));
    EXPECT_THAT(trail_dir, Each(direction::down));
    EXPECT_THAT(walker_speed, Each(4));
}

TEST_F(SavedGames, SlotOfAnOlderPlayerIsCompletedFromTheHeroDefinitions) {
    // Format 2 in word 0. Party place 1 holds hero 0, saved as id + 1. The packed word 3 * 256 + 8
    // is three of item 7, and the wide copy at 14800 must be ignored because this format doesn't
    // use it.
    write_slot({{0, {2}}, {2764, {1}}, {11959, {3 * 256 + 8}}, {14800, {1, 1}}});
    // Such a slot isn't counted as used, yet it can still be read.
    EXPECT_FALSE(slot_used(0));
    ASSERT_TRUE(readsaveslot(0));
    EXPECT_EQ(gen[gen_word::format_version], 3);
    EXPECT_THAT(inventory[0], FieldsAre(true, 7, 3, "Ox      \1 3"));
    // No block in this slot carries the 4444 mark, so these stats and the elements below come from
    // words 17 and 240 of the hero's definition.
    EXPECT_THAT(std::span(hero_stats[1].current).last(3), ElementsAre(1, 2, 6));
    EXPECT_THAT(std::span(hero_stats[1].maximum).last(3), ElementsAre(3, 4, 0));
    EXPECT_THAT(hero_base_elements[1], ElementsAre(6, 7, 8, 0, 0));
    EXPECT_THAT(hero_base_elements[0], Each(0));
}

TEST_F(SavedGames, PreviewShowsTheFirstHeroAsLeader) {
    // Party place 0 is empty, so place 1 has to supply the name and level. The 255 and 0 inside
    // the name are dropped, leaving "Al".
    WordRuns runs{{0, {3, 1}},
                  {85, {1, 2, 3}},
                  {2764, {1}},
                  {3345, {9}},
                  {11276, {'A', 255, 0, 'l'}},
                  {second + 6067, {20, 21}}};
    write_slot(runs);
    EXPECT_THAT(read_slot_preview(0),
                Optional(FieldsAre(1, 1, 2, 3,
                                   ElementsAre(FieldsAre(false, 0, 0), FieldsAre(true, 1, 2), _, _),
                                   "Al", 9)));
    runs[second + 6060] = {4444};
    write_slot(runs);
    EXPECT_THAT(read_slot_preview(0)->heroes[1], FieldsAre(true, 20, 21));
}

TEST_F(SavedGames, NumbersOutOfRangeAreMended) {
    // Map 500 doesn't exist, so the party goes to the start tile on map 0. NPC id 37, the party
    // entries and the equipment of -9 become 0.
    write_slot({{0, {3, 500}},
                {1135, {37}},
                {2763, {-4, 900}},
                {11956, {1}},
                {12156, {200 * 256 + 1}},
                {14595, {-9}},
                {14800, {-2, 5, 3, 1000, 3, -1}},
                {second + 6038, {-1, 0, 0, 0, 0, 300}}});
    EXPECT_TRUE(read_slot_preview(0));
    ASSERT_TRUE(readsaveslot(0));
    EXPECT_EQ(current_map, 0);
    EXPECT_EQ(trail_x[leader], 80);
    EXPECT_EQ(npc_instances[0].id, 0);
    EXPECT_EQ(party_heroes[0], 0);
    EXPECT_EQ(hero_equipment[0][0], 0);
    EXPECT_FALSE(inventory[0].used || inventory[2].used);
    EXPECT_EQ(inventory[1].count, 99);
    EXPECT_EQ(inventory[197].count, 99);
    EXPECT_THAT(vehicle_state, Each(0));

    // The same vehicle word is tried below its range as well as above it.
    write_slot({{0, {3}}, {second + 6038, {-1, 0, 0, 0, 0, -1}}});
    ASSERT_TRUE(readsaveslot(0));
    EXPECT_FALSE(riding());
}

TEST_F(SavedGames, OnlyAWholeWrittenSlotCountsAsUsed) {
    // Erasing from a file that doesn't exist counts as done and must not create it.
    EXPECT_TRUE(erase_save_slot(0));
    EXPECT_FALSE(fileexists("g.sav"));
    ASSERT_TRUE(writesaveslot(1) && writesaveslot(2));
    EXPECT_EQ(count_used_save_slots(), 2);

    // Three slots take 180000 bytes, so slot 2 now lacks one byte. Slot 0 was never written and
    // slot 3 lies past the end.
    std::filesystem::resize_file("g.sav", 179'999);
    gold = 5;
    for (const int slot : {-1, 0, 2, 3})
        EXPECT_FALSE(readsaveslot(slot) || read_slot_preview(slot)) << slot;
    // A failed read must leave the running game as it was.
    EXPECT_EQ(gold, 5);

    ASSERT_TRUE(writesaveslot(3)); // the file now reaches past the slot that was cut short
    EXPECT_FALSE(slot_used(2));
    ASSERT_TRUE(erase_save_slot(1));
    EXPECT_EQ(count_used_save_slots(), 1);
}

TEST_F(SavedGames, GlobalsAreExchangedWithASlotDirectly) {
    script_globals[3] = 1;
    // Without a file the globals asked for become 0 instead of keeping their values.
    readslotglobals(1, 3, 3);
    EXPECT_EQ(script_globals[3], 0);

    script_globals[3] = 40000, script_globals[4] = -5;
    ASSERT_TRUE(writeslotglobals(1, 3, 4));
    const std::vector<int> words = read_words("g.sav");
    // Slot 1 starts at byte 60000, and its low words at 60000 + 30000 + 10026 = 100026. The high
    // words follow 3000 bytes later.
    EXPECT_THAT(slice(words, 100'026 / 2 + 3, 2), ElementsAre(-25536, -5));
    EXPECT_THAT(slice(words, 103'026 / 2 + 3, 2), ElementsAre(0, -1));
    // Writing globals alone doesn't make the slot a saved game.
    EXPECT_FALSE(slot_used(1));

    script_globals.fill(9);
    readslotglobals(1, 2, 4);
    // Both ends of the range are included: 2 to 4 are read, with 2 as 0 since it was never
    // written, while 1 and 5 keep their 9.
    EXPECT_THAT(std::span(script_globals).subspan(1, 5), ElementsAre(9, 0, 40000, -5, 9));
}

TEST_F(SavedGames, FailedWriteIsShownAndChangesNothing) {
    ASSERT_TRUE(writesaveslot(0));
    const Bytes before = read_bytes("g.sav");
    std::filesystem::permissions("g.sav", std::filesystem::perms::owner_read);
    videoopen();
    // Makes the game differ from what is on disk, so even a partial write would change the file.
    play_a_while();

    const std::vector<std::function<bool()>> writes{[] { return writesaveslot(0); },
                                                    [] { return writeslotglobals(0, 0, 9); },
                                                    [] { return erase_save_slot(0); }};
    for (const auto& write : writes) {
        clear_log();
        // Starts as true so that the check below proves the call really returned false. It is
        // declared before the stage, which holds a reference to it.
        bool written = true;
        Stage stage([&] { written = write(); });
        EXPECT_TRUE(stage.shows("Could not save to g.sav"));
        stage.tap(key::enter);
        ASSERT_TRUE(stage.until_finished());
        EXPECT_FALSE(written);
        EXPECT_THAT(log_lines(), ElementsAre("Could not save to g.sav"));
        EXPECT_TRUE(read_bytes("g.sav") == before);
    }
}

// Map 12 is 2 x 1 tiles.
class MapStates : public LumpFolder {
protected:
    // One bit for each of the five parts, 1 + 2 + 4 + 8 + 16.
    static constexpr int all_parts = 31;

    MapStates() {
        // Width, height, then two cells to a word with the low byte first, so cell 1 is 2 here and
        // 4 in the passability map.
        write_bytes("g/demo.t12", bsave({2, 1, 0x0201}));
        write_bytes("g/demo.p12", bsave({2, 1, 0x0403}));
        write_bytes("g/demo.n12", bsave({5}));
        write_bytes("g/demo.l12", bsave({6}));
        // Map records are 20 words long here, so word 241 is word 1 of map 12, its music.
        write_words("g/demo.map", words_with(260, {{241, {7}}}));
        current_map = 12;
        loadmapstate(12, all_parts, own_map_state);
    }

    // The order is music, NPC position, NPC picture, tiles and passability, and the expected lists
    // below rely on it.
    static std::array<int, 5> one_of_each_part() {
        return {gmap[gmap_word::music], npc_instances[0].x, npc_definitions[0].picture,
                map_tiles.cells[1], map_pass.cells[1]};
    }

    static void change_each_part(int value) {
        gmap[gmap_word::music] = npc_instances[0].x = npc_definitions[0].picture = value;
        // Cells are bytes, so 0x10009 is stored in them as 9.
        map_tiles.cells[1] = map_pass.cells[1] = static_cast<std::uint8_t>(value);
    }
};

TEST_F(MapStates, KeepWholeIntsAndFallBackToTheGamePartByPart) {
    // Needs more than 16 bits, so a part saved as words would come back as 9.
    change_each_part(0x10009);
    npc_instances[299].extra[1] = -2;
    savemapstate(12, all_parts, own_map_state);
    EXPECT_THAT(slice(read_words("temp/map12_map.tmp"), 2, 2), ElementsAre(9, 1));
    // Word 5398 starts int 2699, the last of 300 NPCs times 9 ints.
    EXPECT_THAT(slice(read_words("temp/map12_l.tmp"), 5398, 2), ElementsAre(-2, -1));
    EXPECT_EQ(filelength("temp/map12_n.tmp"), 2160);
    EXPECT_THAT(read_bsave("temp/map12_t.tmp"), ElementsAre(2, 1, 0x0901, 0, 0));

    // Overwrites every part so that the values after loading can only come from the files.
    change_each_part(0);
    loadmapstate(12, all_parts, own_map_state);
    EXPECT_THAT(one_of_each_part(), ElementsAre(0x10009, 0x10009, 0x10009, 9, 9));

    deletemapstate(12, map_part::npc_instances + map_part::passability);
    loadmapstate(12, all_parts, own_map_state);
    // The two deleted parts come from the game again: the NPC stands on tile 6, so x is 6 * 20 =
    // 120, and cell 1 of the passability map is 4. The others keep their saved state.
    EXPECT_THAT(one_of_each_part(), ElementsAre(0x10009, 120, 0x10009, 9, 4));

    // The saved tiles are 2 x 1 and the map is now 1 x 2, so the state is passed over and cell 1
    // is the game's 8.
    write_bytes("g/demo.t12", bsave({1, 2, 0x0801})); // the state no longer fits
    loadmapstate(12, map_part::tiles, own_map_state);
    EXPECT_EQ(map_tiles.cells[1], 8);
}

TEST_F(MapStates, OfAScriptsSlotAreOfTheCurrentMapAndHaveNoFallback) {
    change_each_part(9);
    savemapstate(3, map_part::tiles, script_map_state);
    change_each_part(1);
    npc_definitions[0].colours = std::make_shared<SpritePalette>();
    loadmapstate(3, all_parts, script_map_state, true);
    // Only the tiles were saved in slot 3, so the other parts keep the 1 they had instead of going
    // back to the game's values.
    EXPECT_THAT(one_of_each_part(), ElementsAre(1, 1, 1, 9, 1));
    EXPECT_FALSE(npc_definitions[0].colours);

    // Far too short for 300 NPCs, and each int in it is 0x7F7F7F7F, which is no usable id.
    write_bytes("temp/state3_l.tmp", Bytes(40, 0x7F));
    loadmapstate(3, map_part::npc_instances, script_map_state, true);
    EXPECT_EQ(npc_instances[0].id, 0);
}

TEST_F(MapStates, ArePurgedWithoutTheWorkingCopies) {
    // The first two must go, whatever the case of their letters. "maple.kvx" starts like a map
    // state but isn't one, so a match on "map" alone would delete too much.
    for (const std::string name :
         {"map12_l.tmp", "STATE3_T.TMP", "dt1.tmp", "for.tmp", "maple.kvx"})
        write_text("temp/" + name, "x");
    purgemapstates();
    EXPECT_THAT(folder_contents("temp"),
                ElementsAre(Key("dt1.tmp"), Key("for.tmp"), Key("maple.kvx")));
}

} // namespace
