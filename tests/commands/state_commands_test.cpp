// The commands that do their work at once, each family as a run of steps.
#include "command_steps.h"
#include "engine/keys.h"
#include "engine/mouse.h"
#include "engine/random.h"
#include "gamedata/general.h"
#include "gamedata/inventory_slots.h"
#include "gamedata/maps.h"
#include "gamedata/palettes.h"
#include "gamedata/party_state.h"
#include "gamedata/play_state.h"
#include "gamedata/script_state.h"
#include "gamedata/walkers.h"
#include "menus/menu_fields.h"
#include "menus/menu_stack.h"
#include "platform/scripted/speaker.h"
#include "rules/party.h"
#include "rules/sounds.h"
#include "script/timers.h"
#include "support/files.h"
#include "support/player.h"
#include "world/map_screen.h"

#include <climits>

// Steps that belong together share a line.
// clang-format off
namespace {

using namespace builder;
using testing::ElementsAre;
using testing::IsEmpty;

// A step without a result expects 0. The extreme ids also show that an id is checked before it
// selects anything.
TEST(Commands, UnknownIdsDoNothing) {
    expect_steps({{14}, {36}, {149}, {156}, {305}, {-1}, {INT_MAX}, {INT_MIN}});
}

// Some bits have two pairs of commands, such as 57/58 and 118/119 for bit 5. Each setter must give
// exactly 1 << bit, for example 512 for bit 9, so a command that touched a second bit would fail.
TEST(Commands, SuspendSwitchesHaveOneBitEach) {
    Player player{Game()};
    const struct {
        int set, clear, bit;
    } switches[] = {{5, 7, 0},   {6, 8, 1},   {47, 48, 2},   {49, 51, 3},
                    {50, 95, 4}, {57, 58, 5}, {118, 119, 5}, {62, 63, 6},
                    {84, 85, 7}, {27, 65, 8}, {168, 169, 6}, {256, 257, 9}};
    const int* const bits = &gen[gen_word::suspend_bits];
    for (const auto& each : switches) {
        // Both values are set afresh for each row, because clearing a bit can have a side effect:
        // bit 6 raises the battle countdown to at least 40, and bit 5 fills the trail between its
        // places, so that trail_x[1] becomes 10.
        battle_countdown = 0;
        trail_x = {0, 0, 0, 0, 0, 40};
        expect_steps({{each.set, {}, 0, bits, 1 << each.bit}, {each.clear, {}, 0, bits, 0}});
        EXPECT_EQ(battle_countdown >= 40, each.bit == 6) << each.clear;
        EXPECT_EQ(trail_x[1], each.bit == 5 ? 10 : 0) << each.clear;
    }
}

TEST(Commands, TagsGlobalsAndTimers) {
    Game game;
    // Present only while tag 7 is off. That lets the steps see a tag change reach the NPCs at
    // once: its id turns to -1 when hidden and back to 1, its number plus one, when shown.
    game.maps[0].add_npc({.condition1 = -7}, 1, 1);
    Player player(game);
    // Any value but 0 sets a tag, and a negative number asks whether the tag is off. Tag 0 is
    // never on, tag 1 cannot be set, which leaves tag_bits[0] at 1 << 7, and 1999 is the last.
    // Timer 15 is the last too; its speed of -1 becomes 18.
    expect_steps({
        {12, {0}, 0}, {12, {-1}, 1}, {12, {-7}, 1},
        {13, {7, 5}, 0, &npc_instances[0].id, -1}, {12, {7}, 1},
        {13, {1, 1}, 0, &tag_bits[0], 1 << 7}, {13, {2000, 1}}, {12, {2000}, 0},
        {13, {1999, 1}}, {12, {1999}, 1}, {13, {7, 0}, 0, &npc_instances[0].id, 1},
        {115, {4095, -9}, 0, &script_globals[4095], -9}, {114, {4095}, -9},
        {74, {8}, 0, &gen[42], 8}, {74, {-8}, 0, &gen[42], 0},
        {260, {15, 61, -1, 4, 2, 1}, 0, &script_timers[15].speed, 18}, {262, {15}, 61},
        {261, {15}, 0, &script_timers[15].speed, 0}, {262, {16}, 0},
    });
    // The timer wrote its 61 into string 2 as minutes and seconds.
    EXPECT_EQ(script_strings[2].text, "1:01");
    EXPECT_EQ(script_timers[15].trigger, 4);
    EXPECT_EQ(script_timers[15].flags, 1);

    // The same seed must give the same first number, whether it is set directly or by command 108.
    random_seed(77);
    const double first_draw = random_fraction();
    run_command(108, {77});
    EXPECT_EQ(random_fraction(), first_draw);
}

TEST(Commands, MoneyStaysWithinItsLimits) {
    // The -1 is ignored, so 50 + 7 = 57. Command 22 pays only if there is enough: 58 fails with 0
    // and takes nothing, 57 succeeds with -1. Command 21 instead stops at 0, as 3 - 4 shows.
    // INT_MAX and INT_MIN check that sums do not overflow but stay at max_gold.
    expect_steps({
        {250, {50}, 0, &gold, 50}, {250, {-1}}, {20, {7}}, {249, {}, 57},
        {22, {58}, 0, &gold, 57}, {22, {57}, -1, &gold, 0},
        {20, {5}}, {21, {2}, 0, &gold, 3}, {21, {4}, 0, &gold, 0}, {20, {-4}, 0, &gold, 0},
        {250, {INT_MAX}, 0, &gold, max_gold}, {20, {INT_MAX}, 0, &gold, max_gold},
        {21, {INT_MIN}, 0, &gold, max_gold}, {22, {INT_MIN}, -1, &gold, max_gold},
    });
}

TEST(Commands, ItemsAndEquipment) {
    Game game;
    game.items[1] = make_item("Axe", {{item_word::equip_slot, 1}});
    game.items[2] = make_item("Hat", {{item_word::equip_slot, 5}, {item_word::equipped_tag, 9}});
    // Leaves out hero 0. Command 60 therefore gives 0 for the bow, but command 24 puts it on him
    // all the same.
    game.items[3] = make_item("Bow", {{item_word::equip_slot, 1}, {item_word::equippable_by, 2}});
    // Items beyond this number do not count as valid, so it must cover the three made above.
    game.general[gen_word::last_item] = 3;
    Player player(game);
    // Negative counts change nothing: 120 - 20 = 100. Slot 9 falls back to the last, 5, where the
    // hat goes, which takes one from the inventory and sets tag 9. Taking it off undoes both. An
    // empty slot gives -1, but the weapon slot is never left empty: it falls back to the default
    // weapon.
    expect_steps({
        {17, {2, 120}}, {18, {2, 20}}, {17, {2, -5}}, {18, {2, -5}}, {82, {2}, 100},
        {60, {0, 2}, 5}, {60, {0, 3}, 0}, {60, {1, 2}, 0},
        {24, {0, 9, 2}}, {91, {0, 5}, 2}, {82, {2}, 99}, {12, {9}, 1},
        {23, {0, 5}}, {91, {0, 5}, -1}, {82, {2}, 100}, {12, {9}, 0}, {91, {41, 5}, 0},
        // A new default weapon replaces the old one in the hand, and neither is in the inventory.
        {56, {0, 1}}, {55, {0}, 1}, {91, {0, 1}, 1}, {82, {0}, 0}, {55, {41}, 0},
        // Any other weapon stays in the hand, until it is taken off.
        {24, {0, 1, 3}}, {56, {0, 0}}, {91, {0, 0}, 3}, {82, {1}, 0}, {82, {3}, 0},
        {23, {0, 1}}, {91, {0, 1}, 0}, {82, {3}, 1},
        // The weapon in the hand may become the default without a copy of it in the inventory.
        {24, {0, 1, 3}}, {82, {3}, 0}, {56, {0, 3}}, {55, {0}, 3}, {91, {0, 1}, 3}, {82, {3}, 0},
        {17, {-1, 1}}, {18, {999, 1}}, {24, {41, 1, 0}}, {56, {0, -2}}, {60, {-1, 0}},
    });
    // Exactly five lines: reading from party slot 41 with 55 or 91 gives 0 without a word.
    EXPECT_THAT(log_lines(), ElementsAre("get item: invalid item ID -1",
                                         "delete item: invalid item ID 999",
                                         "force equip: invalid hero party slot 41",
                                         "set default weapon: invalid item ID -2",
                                         "equip where: invalid hero party slot -1"));
}

TEST(Commands, EquipmentThatAFullInventoryCannotTakeBackIsLostWithALineInTheLog) {
    Game game;
    game.items[1] = make_item("Axe", {{item_word::equip_slot, 1}});
    game.items[2] = make_item("Hat", {{item_word::equip_slot, 5}});
    game.items[3] = make_item("Rock");
    game.items[4] = make_item("Club", {{item_word::equip_slot, 1}});
    game.general[gen_word::last_item] = 4;
    Player player(game);
    expect_steps({{24, {0, 1, 1}}, {24, {0, 5, 2}}});
    // Filled only after both pieces are on, so that there is neither a free slot nor a stack of
    // their kind to take them back.
    inventory.fill({.used = true, .item = 3, .count = max_stack});
    // The hat has nowhere to go and is gone after command 23. Putting the axe on over the axe
    // frees nothing that needs room. The new default, the club, does not push the axe out, since
    // the axe was not the old default.
    expect_steps({
        {23, {0, 5}}, {91, {0, 5}, -1}, {82, {2}, 0},
        // The same item put straight back on, with no other to take out, stays on.
        {24, {0, 1, 1}}, {91, {0, 1}, 1}, {56, {0, 4}}, {55, {0}, 4}, {91, {0, 1}, 1},
    });
    // Now the axe put back on comes out of a full stack.
    inventory[0].item = 1;
    // Going back to default 0 drops one axe, which finds its stack full, and the axe put on again
    // leaves 99 - 1 = 98. With the club on, the axe returns and makes 99. At the end 197 full
    // stacks of rocks remain beside the one of axes.
    expect_steps({
        {56, {0, 0}}, {55, {0}, 0}, {91, {0, 1}, 1}, {82, {1}, 98},
        // That stack has room for the axe taken off, but there is none for the club.
        {24, {0, 1, 4}}, {82, {1}, 99}, {24, {0, 1, 1}}, {91, {0, 1}, 1}, {82, {1}, 98},
        {82, {4}, 0}, {82, {3}, 197 * max_stack},
    });
    EXPECT_THAT(log_lines(), ElementsAre(
        "take off equipment: the inventory has no room for Hat taken off Hero, so it is lost",
        "set default weapon: the inventory has no room for Axe taken off Hero, so it is lost",
        "force equip: the inventory has no room for Club taken off Hero, so it is lost"));
}

TEST(Commands, HeroesJoinMoveAndLeave) {
    Game game;
    // The last hero in the data, so number 3 cannot join.
    game.heroes[2] = make_hero("Cy");
    Player player(game);
    // After the joins the slots hold 0, 2, 1, 2. Command 90 finds the first slot of a hero and 31
    // the last. Command 68 moves hero 0 to slot 40 and leaves slot 0 empty, so ranks and slots
    // differ from then on: 134 counts only the heroes present, while 133 goes by slot. Position 99
    // in command 89 means slot 40.
    expect_steps({
        {67, {0}}, {133, {0}, 0}, // the last hero stays
        {66, {3}}, {70, {}, 3}, {66, {2}}, {66, {1}}, {66, {2}}, {70, {}, 0},
        {90, {2}, 1}, {31, {2}, 3}, {31, {7}, -1}, {90, {7}, -1}, {90, {-2}, -1},
        {68, {0}}, {90, {0}, 40}, {133, {0}, -1}, {133, {41}, -1}, {19, {}, 2},
        {31, {1}, 1}, {134, {1}, 1}, {134, {3}, -1}, {134, {-1}, -1},
        {71, {1}, 0, &hero_lock_bits[0], 1 << 2}, {72, {1}, 0, &hero_lock_bits[0], 0},
        {89, {3, 99}}, {133, {3}, 0}, {69, {2}}, {133, {0}, 2}, {133, {40}, -1},
        {67, {2}}, {133, {0}, -1}, {133, {1}, 2},
    });
    // With 38 heroes the party counts as full, although three of its 41 slots are still empty.
    std::fill_n(party_heroes.begin(), 38, 1);
    const auto full_party = party_heroes;
    run_command(66, {2});
    EXPECT_EQ(party_heroes, full_party);
}

TEST(Commands, StatsAndLooks) {
    Game game;
    // Naming a number is enough to create the record. It makes 3 the last walkabout picture and,
    // below, 1 the last hero picture.
    game.pictures(SpriteKind::walkabout)[3];
    game.pictures(SpriteKind::hero)[1];
    Player player(game);
    HeroStats& stats = hero_stats[0];
    // Hero and stat numbers are brought into range: -1 means slot 0, and 99, 99 means slot 40 and
    // stat 13. Behind the stats, words 14 and 15 hold the picture and palette, for battle in
    // current and for walking in maximum. Picture 9 becomes the last there is, 1 or 3. The palette
    // word packs two colours, 32 in the low byte and 33 in the high one.
    expect_steps({
        {83, {-1, 1, 7, 0}, 0, &stats.current[1], 7}, {64, {0, 1, 0}, 7}, {64, {0, 1, 5}, 20},
        {83, {99, 99, 8, 1}, 0, &hero_stats[40].maximum[13], 8},
        {110, {0, 9, 0}, 0, &stats.current[14], 1}, {110, {0, 9, 1}, 0, &stats.maximum[14], 3},
        {112, {0, 0}, 1}, {112, {0, 1}, 3},
        {111, {0, -9, 0}, 0, &stats.current[15], -1}, {113, {0, 0}, -1},
        {111, {0, 2, 1}, 0, &palette_slots[0], 33 * 256 + 32}, {113, {0, 1}, 2},
        {288, {0, 7, 4}, 0, &level_mp[0][7], 4}, {287, {0, 7}, 4}, {287, {0, 8}}, {288, {41, 0}},
    });
    // Unlike hero numbers for stats, these are not brought into range but refused with a line in
    // the log.
    EXPECT_THAT(log_lines(), ElementsAre("get level mp: invalid mp level 8",
                                         "set level mp: invalid hero party slot 41"));
}

// Passing levels 0, 1 and 2 takes 30, 41 and 54.
TEST(Commands, ExperienceAndTheSpellsItBrings) {
    Game game;
    // Both numbers are stored plus one: this is attack 4, learned at level 1.
    game.heroes[0].spells[0][3] = {.attack = 5, .learn_level = 2};
    game.heroes[0].spells[2][1] = {.attack = 8, .learn_level = 3};
    Player player(game);
    for (const int slot : {1, 2, 9, 10})
        add_hero(1, slot);
    // Slot 1 must be without hit points to show who shares: party experience goes to the living in
    // the front slots only.
    hero_stats[1].current[stat_id::hp] = 0;
    // 145 split between slots 0 and 2 is 72 each. Passing two levels takes 30 + 41 = 71, so 1 is
    // left over and the next level needs 54 - 1 = 53. Given to slot 1 alone, experience reaches
    // even the fallen hero. Command 183 sets hero 9 to exactly 71. Back at 35 points, hero 0 keeps
    // the spell of level 2, but hero 2, with 1 as third argument, loses it.
    expect_steps({
        {270, {3}, 125}, {270, {-1}, 0},
        {184, {-1, 145}}, {269, {0}, 72}, {269, {1}, 0}, {269, {2}, 72}, {269, {9}, 0},
        {185, {0}, 2}, {185, {1}, 0}, {271, {0}, 53},
        {186, {0, -1}, 2}, {186, {0, 0}, 4}, {186, {0, 1}, 7}, {186, {0, 2}, 0},
        {184, {1, 30}}, {64, {1, 12, 0}, 1},
        {183, {9, 2}}, {185, {9}, 2}, {271, {9}, 54}, {186, {9, -1}, 2}, {186, {10, -1}, 0},
        {183, {9, -1}}, {272, {9, -1}}, {269, {9}, 71},
        {272, {0, 35, 0}}, {269, {0}, 35}, {185, {0}, -1}, {131, {0, 8}, 1},
        {272, {2, 35, 1}}, {131, {2, 8}, 0}, {131, {2, 5}, 1},
    });
}

TEST(Commands, Spells) {
    Game game;
    game.heroes[0].spells[1][2] = {.attack = 2, .learn_level = 0};
    // Without random spread the cure always gives the same amount, so the steps can expect 50 to
    // become exactly 60.
    game.attacks[1] = make_attack("Cure", {{attack_word::damage_formula, damage_formula::undefended}},
                                  {attack_bit::cures, attack_bit::no_random_spread});
    Player player(game);
    // A reference into the stats, so that the step can watch the very word that the cure changes.
    int& hp = hero_stats[0].current[stat_id::hp];
    hp = 50;
    // Once taught, the spell can be neither learned nor taught again. Command 130 puts a second
    // copy in another list, and 128 clears both while reporting 1. For command 304 the arguments
    // are the attack, the target and the attacker; -1 is allowed as attacker only.
    expect_steps({
        {132, {0, 2, 0}, 1}, {132, {0, 2, 1}, 0}, {132, {0, 0, 0}, 0}, {131, {0, 0}, 0},
        {127, {-5, 2, 0}, 1}, {129, {0, 1, 2}, 2}, {132, {0, 2, 0}, 0}, {127, {0, 2, 0}, 0},
        {130, {0, 3, 23, 2}}, {130, {0, 3, 23, -1}}, {129, {0, 3, 23}, 2}, {129, {0, 2, 47}, 0},
        {128, {0, 2}, 1}, {131, {0, 2}, 0}, {128, {0, 2}, 0}, {132, {99, 1, 0}},
        {304, {1, 0, -1}, 1, &hp, 60}, {304, {1, 1, 0}, 0},
        {304, {2, 0, 0}}, {304, {1, -1, 0}}, {304, {1, 0, -2}, 0, &hp, 60},
    });
    EXPECT_THAT(log_lines(), ElementsAre("can learn spell: fail on empty party slot 40",
                                         "outside battle cure: invalid attack ID 2",
                                         "outside battle cure: invalid hero party slot -1",
                                         "outside battle cure: invalid hero party slot -2"));
}

TEST(Commands, Walkers) {
    Game game;
    // The hero starts at 5, 5, so this blocks his way in direction 0.
    game.maps[0].at(5, 4).pass = all_walls;
    Player player(game);
    // Steps to go are kept in pixels, 20 to a tile, positive for directions 0 and 3. Walker n owns
    // the five trail places from 5 * n. Command 87 fills them all, so the last one, 14, also holds
    // 19 * 20 = 380, whereas 135 changes only the first and place 6 keeps 100. Coordinates stop at
    // the edge of the 20 by 15 map, but with wrapping edges 21 becomes 1 and -1 becomes 14.
    expect_steps({
        {258, {0, 0}, 1}, {258, {0, 1}, 0}, {258, {0, 4}, 0}, {116, {1}, 0},
        {10, {1, 0, 2}, 0, &walker_ygo[1], 40}, {10, {1, 1, 2}, 0, &walker_xgo[1], -40},
        {10, {1, 2, 3}, 0, &walker_ygo[1], -60}, {10, {1, 3, 3}, 0, &walker_xgo[1], 60},
        {10, {1, 7, 1}, 0, &trail_dir[5], 7}, {116, {1}, 1}, {53, {1, -7}}, {102, {1}, 3},
        {25, {2, 5}, 0, &walker_frame[2], 2}, {191, {2}, 1},
        {81, {3, 21}, 0, &walker_speed[3], 20}, {96, {9, 12}, 0, &trail_z[15], 12},
        {87, {2, 99, 3}, 0, &trail_x[14], 380}, {43, {2}, 19}, {44, {2}, 3}, {43, {3}, 5},
        {87, {3, 1, -1}, 0, &trail_y[15], 0}, {43, {4}, 0},
        {135, {1, 33, 999}, 0, &trail_x[6], 100}, {138, {1}, 33}, {139, {1}, 280},
        {179, {5, edge_mode::wrap}}, {87, {0, 21, -1}}, {43, {0}, 1}, {44, {0}, 14},
    });
}

TEST(Commands, Npcs) {
    Game game;
    game.maps[0].add_npc({.text_box = 4}, 2, 3);
    // Never shown, yet it still occupies instance 1. Looking for NPC 1 by number finds nothing,
    // while the reference -2 does reach it.
    game.maps[0].add_npc({.text_box = 6, .condition1 = never}, 2, 3);
    game.maps[0].at(2, 4).pass = all_walls;
    game.pictures(SpriteKind::walkabout)[1];
    Player player(game);
    NpcInstance& npc = npc_instances[0];
    // An NPC is given by its number, or by -1 - i for instance i. A new one takes the last
    // instance, 299, hence -300. Directions are taken modulo 4 without their sign: -5 gives 1, -6
    // gives 2. An NPC covers 20 pixels, here 40 to 59 across, so 60 misses it. Odd positive
    // indexes reach extra[0] and even ones extra[1], while -1 reaches neither. Picture 2 does not
    // exist and is refused.
    expect_steps({
        {45, {0}, 2}, {46, {-1}, 3}, {45, {1}, 0}, {45, {-2}, 2}, {259, {0, 2}, 1}, {259, {0, 0}, 0},
        {122, {-2}, 1}, {122, {-3}, -1}, {122, {36}, -1}, {123, {1}, 0}, {120, {1, 0}, 0},
        {125, {0, 2, 3, -5}, -300}, {101, {-300}, 1}, {123, {0}, 2}, {120, {0, 1}, -300},
        {121, {2, 3, -1}, 2}, {121, {2, 3, 1}, -300}, {121, {2, 3, 2}, 0},
        {165, {59, 79, 0}, -1}, {165, {40, 60, -1}, 2}, {165, {60, 60, -1}, 0}, {165, {40, 59, -1}},
        {124, {-300, 35}}, {124, {-300, 36}}, {122, {35}, 35}, {126, {35}}, {122, {-300}, -1},
        {117, {0}, 1}, {177, {0}, 0}, {117, {9}, 0},
        {52, {0, 1, 2}, 0, &npc.xgo, -40}, {52, {0, 0, 1}, 0, &npc.ygo, 20},
        {52, {0, 4, 1}, 0, &npc.dir, 0}, {117, {0}, 0}, {177, {0}, 1},
        {54, {0, -6}, 0, &npc.dir, 2}, {26, {0, 3}, 0, &npc.frame, 2}, {192, {0}, 1},
        {88, {0, 99, 1}}, {140, {0}, 380}, {141, {0}, 20}, {136, {0, -4, 7}, 0, &npc.y, 7}, {140, {0}},
        {194, {0, 3, 11}, 0, &npc.extra[0], 11}, {194, {0, -2, 22}, 0, &npc.extra[1], 22},
        {194, {0, -1, 33}}, {193, {0, 1}, 11}, {193, {0, 0}, 22}, {193, {0, -1}, 0},
        {182, {1, 4}, 6}, {182, {-2, 4}, 6}, {182, {-3, 4}, 0}, {182, {0, 15}, 0},
        {78, {-2, 12, 9}, 0, &npc_definitions[1].script, 9}, {78, {-3, 12, 9}},
        {78, {0, 0, 2}, 0, &npc_definitions[0].picture, 0}, {78, {0, 0, 1}}, {182, {0, 0}, 1},
        {78, {0, 1, 2}, 0, &palette_slots[4 * 8], 33 * 256 + 32},
    });
    // A new picture number must also bring its frames, or the NPC would be drawn with the old
    // ones.
    EXPECT_EQ(npc_definitions[0].frames, load_sprite_frames(SpriteKind::walkabout, 1));
    // A hidden NPC has id -1 and still holds its place, so command 125 finds no room and gives 0.
    npc_instances.fill({.id = -1});
    EXPECT_EQ(run_command(125, {0, 1, 1, 0}), 0);
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST(Commands, Camera) {
    Player player{Game()};
    // Reads the five words 45 to 49 after each call. The calls build on each other: a command that
    // does not write all the words leaves the earlier ones standing.
    const auto words_after = [](int id, const std::vector<int>& arguments) {
        run_command(id, arguments);
        return std::vector(&gen[45], &gen[50]);
    };
    // The tile is put in the middle of the screen: 10 * 20 - 150 = 50 and 2 * 20 - 90 = -50. The
    // sign of the speed is dropped.
    EXPECT_THAT(words_after(41, {10, 2, -3}), ElementsAre(3, 50, -50, 3, 3));
    EXPECT_THAT(words_after(40, {9, 5, 8}), ElementsAre(2, 3, 12, 8, 3)); // 12.5 steps
    // 21 tiles are 420 pixels, and 420 / 56 gives 7 whole steps. Dividing first would make it 0.
    EXPECT_THAT(words_after(40, {0, 21, 56}), ElementsAre(2, 0, 7, 56, 3)); // 20 / 56 falls short
    EXPECT_THAT(words_after(40, {1, -5, 0}), ElementsAre(2, 1, 0, 1, 3));
    // Walker 7 is taken as the last one, 3, and stored as its first trail place, 3 * 5 = 15.
    EXPECT_THAT(words_after(38, {7}), ElementsAre(0, 15, 0, 1, 3));
    // There is no NPC 3, so the camera stays with the walker. The reference -8 below is instance
    // 7.
    EXPECT_THAT(words_after(39, {3}), ElementsAre(0, 15, 0, 1, 3));
    EXPECT_THAT(words_after(39, {-8}), ElementsAre(1, 7, 0, 1, 3));
    // Limited so that the view stays on the map: 20 * 20 - 320 = 80 is the furthest to the right.
    expect_steps({{137, {999, 30}, 0, &gen[45], -1}, {142, {}, 80}, {143, {}, 30}});
}

TEST(Commands, MapCellsAndRecords) {
    Game game;
    game.maps[1].at(19, 0).tiles = {3, 4, 5};
    game.start_at(1, 5, 5);
    game.formations[0][formation_word::music] = -1;
    game.formations[1][formation_word::music] = 4;
    // The limit against which command 190 checks is set low, so that 3 is refused and 2 accepted.
    game.general[gen_word::last_song] = 2;
    game.enemies[1] = make_enemy("Bat", {{enemy_word::gold, -6}});
    Player player(game);
    map_tileset->programs[1][tile_anim_word::start_tile] = 30;
    // Coordinates, layers and tiles are brought into range: 99, -1 reads 19, 0. Tiles from 160
    // belong to the first animation and from 208 to the second, which starts at 30, so 255 gives
    // 255 - 208 + 30 = 77. Scripts may write gen up to word 104 and gmap up to 19. Formation 1
    // gives -1 until word 37 is raised. Enemy words have 16 bits: 70000 comes back as 4464.
    expect_steps({
        {80, {}, 1}, {180, {}, 20}, {181, {}, 15}, {97, {99, -1}, 3}, {97, {19, 0, 7}, 5},
        {98, {1, 99, 300}}, {97, {1, 14, 0}, 255}, {98, {1, 1, 9, 1}}, {97, {1, 1, 1}, 9},
        {100, {-1, 2, 300}}, {99, {0, 2}, 255}, {99, {-9, 2}, 255}, {99, {1, 2}, 0},
        {253, {1, 165}}, {254, {1}, 5}, {254, {0}, 0}, {254, {2}, 0},
        {255, {100}, 100}, {255, {161}, 1}, {255, {208}, 30}, {255, {255}, 77}, {255, {256}, 0},
        {148, {104, 7}}, {147, {104}, 7}, {148, {105, 7}, 0, &gen[105], 0}, {147, {172}, 0},
        {179, {19, 3}}, {178, {19}, 3}, {179, {20, 3}, 0, &gmap[20], 0},
        {189, {0}, -1}, {189, {1}, -1}, {190, {1, 0}, -1}, {190, {0, 3}, -1}, {190, {0, 2}, 0},
        {148, {37, 2}}, {189, {1}, 4},
        {230, {9, 56}, -6}, {231, {9, 999, 70000}}, {230, {1, 159}, 70000 - 65536}, {230, {0, 159}},
    });
    EXPECT_EQ(load_formation(0)[formation_word::backdrop], 2);

    const auto tile_outside = [] { return maptilelookup(-1, 0, 0, Overhead::included); };
    // The order counts. After word 6 and then word 5 the tile left of the map is still 3, which
    // stands at x 19, where -1 wraps to. Only the next write to word 6 brings the edge tile into
    // use.
    expect_steps({{179, {6, 8}}, {179, {5, edge_mode::edge_tile}}});
    EXPECT_EQ(tile_outside(), 3);
    run_command(179, {6, 9});
    EXPECT_EQ(tile_outside(), 9);
}

TEST(Commands, MapStatesComeBackReadyToDraw) {
    Game game;
    game.maps[0].add_npc({.condition1 = -7}, 2, 3);
    game.tilesets[1];
    game.backdrops[1];
    Player player(game);
    // The first argument selects the parts, 8 being the tiles, and the second the slot from 0 to
    // 31, with -1 for the map's own state. Loading the empty slot 5 leaves the 3 alone, slot 31
    // gives 1 and the map's own state 2. Once command 248 has deleted that, loading it falls back
    // to the game data, so the 4 becomes 0.
    expect_steps({
        {98, {0, 0, 1}}, {245, {31, 31}}, {98, {0, 0, 2}}, {245, {8, -1}},
        {98, {0, 0, 3}}, {245, {8, 32}}, {246, {8, 5}}, {97, {0, 0}, 3},
        {246, {8, 31}}, {246, {8, 32}}, {97, {0, 0}, 1}, {246, {8, -1}}, {97, {0, 0}, 2},
        {247, {8}}, {97, {0, 0}, 0}, {98, {0, 0, 4}}, {248, {8}}, {246, {8, -1}}, {97, {0, 0}, 0},
        {13, {7, 1}},
    });
    for (const Step& load : {Step{246, {6, 31}}, Step{246, {6, -1}}, Step{247, {6}}}) {
        run_command(load.id, load.arguments);
        EXPECT_EQ(npc_instances[0].id, load.id == 247 ? -1 : 1); // only 247 looks at the tags
        // Definitions are replaced by a load, so their pictures and colours must be fetched again
        // before the next drawing.
        EXPECT_TRUE(npc_definitions[0].frames && npc_definitions[0].colours);
    }

    // The backdrop is stored plus one, because 0 means none. Number 9 becomes the last, 1, and is
    // kept as 2.
    expect_steps({{32, {9}, 0, &gen[50], 2}, {32, {0}, 0, &gen[50], 1}});
    // A copy of the whole page, to show that loading tilesets does not disturb the backdrop.
    const Page backdrop = page_buffers[backdrop_page];
    const auto tileset_after = [](int number) {
        run_command(144, {number});
        return map_tileset->number;
    };
    // A tileset that does not exist, like a negative number, falls back to that of the map.
    EXPECT_EQ(tileset_after(2), 0);
    EXPECT_EQ(tileset_after(1), 1);
    EXPECT_EQ(tileset_after(-5), 0);
    EXPECT_TRUE(page_buffers[backdrop_page] == backdrop);
    expect_steps({{33, {}, 0, &gen[50], 0}});
}

TEST(Commands, SaveSlotsAndTheirGlobals) {
    Player player{Game()};
    int* const globals = script_globals.data();
    globals[3] = 100'000;
    globals[1024] = -4;
    expect_steps({{166, {0}}, {166, {33}}});
    // Must be checked before the first valid save. Slots run from 1 to 32, so neither 0 nor 33 may
    // create the file.
    EXPECT_FALSE(fileexists("game.sav"));
    // Command 172 reads from the saved slot without loading the game. With -1 as last argument it
    // returns one global and leaves the current one at 1; otherwise it copies a range, and 1025 is
    // refused because 1024 is the last. With -1 as first it brings back the saved globals as a
    // whole. Command 173 writes a range the other way, so 5 reads as 0 until it has been stored.
    expect_steps({
        {171, {32}, 0}, {166, {32}}, {171, {32}, 1}, {171, {31}, 0},
        {115, {3, 1}}, {115, {1024, 2}}, {172, {32, 3, -1}, 100'000, globals + 3, 1},
        {172, {32, 3, 1025}, 0, globals + 3, 1}, {172, {32, 3, 3}, 0, globals + 3, 100'000},
        {172, {32, -1, 0}, 0, globals + 1024, -4},
        {115, {5, 6}}, {173, {32, -1, 5}}, {172, {32, 5, -1}, 0}, {173, {32, 5, 5}}, {172, {32, 5, -1}, 6},
        {175, {32}}, {171, {32}, 0},
    });
}

TEST(Commands, MenusByHandle) {
    Game game;
    // The caption "One" appears twice, so that a search has to go on from the first find to the
    // second.
    game.menus[1] = make_menu({make_menu_item("One"), make_menu_item("Two"), make_menu_item("One")});
    Player player(game);
    // With no menu open, asking for one gives 0 and writes nothing to the log.
    expect_steps({{281}, {289}, {301, {1}}});
    const int first = run_command(274, {1, 0});
    const int blank = run_command(279);
    EXPECT_TRUE(open_menus.back().flags.allows_gameplay);
    // The second argument allows a second copy of an open menu. With 0, as in the steps, command
    // 274 gives the handle of the copy already open.
    const int twin = run_command(274, {1, 1});
    // The stack is first, blank, twin from the bottom up. Command 290 looks down from a menu and
    // 291 up, both giving 0 at the end of the stack. Command 282 then brings first to the top,
    // which changes what 281 reports.
    expect_steps({
        {289, {}, first}, {281, {}, twin}, {301, {1}, twin}, {298, {first}, 1}, {298, {blank}, -1},
        {290, {blank}, first}, {291, {blank}, twin}, {290, {first}}, {291, {twin}},
        {282, {first}}, {281, {}, first}, {302, {twin}, 1}, {280, {twin}}, {302, {twin}, 0},
        {274, {1, 0}, first}, {276, {first, menu_field::border, 6}}, {275, {first, menu_field::border}, 6},
    });

    // Takes the topmost menu, which is first by now, since it was brought up and twin is closed.
    const auto item = [](int slot) { return open_menus.back().items[slot].handle; };
    const int one = item(0), two = item(1), three = item(2);
    const int added = run_command(283, {blank});
    // Handles stay with their items: after command 299 swaps two and added, each keeps its handle
    // and reports the other menu. Command 285 puts the caption "One" in string 4, and 300 searches
    // for it after the given item: from 0 it finds one, after that three, then nothing. Removing
    // one closes the gap, so added moves to slot 0 and slot 2 is empty.
    expect_steps({
        {292, {first, 1, 1}, two}, {292, {first, 3, 0}}, {293, {two, 1}, one}, {294, {two, 1}, three},
        {293, {one, 0}}, {303, {three}, 2}, {297, {added}, blank},
        {295, {first}, one}, {296, {three}}, {295, {first}, three},
        {285, {one, 4}}, {300, {first, 4, 1, 0}, one}, {300, {first, 4, 1, one}, three},
        {300, {first, 4, 1, three}}, {286, {added, 4}}, {300, {blank, 4, 0, 0}, added},
        {278, {two, menu_item_field::extra, 9}}, {277, {two, menu_item_field::extra}, 9},
        {299, {two, added}}, {297, {two}, blank}, {303, {added}, 1},
        {284, {one}}, {292, {first, 0, 0}, added}, {292, {first, 2, 0}},
        {274, {2}}, {280, {twin}}, {303, {one}}, {285, {two, 32}},
    });
    EXPECT_THAT(log_lines(), ElementsAre("open menu: invalid menu ID 2",
                                         "close menu: invalid menu handle -1",
                                         "menu item slot: invalid menu item handle -1",
                                         "get menu item caption: invalid string ID 32"));
    // blank already holds one item, the swapped one, so counting from 1 fills it exactly. Each new
    // handle must be larger than the earlier one, which shows that none is used twice.
    for (int count = 1; count < menu_item_count; ++count)
        EXPECT_GT(run_command(283, {blank}), added);
    expect_steps({{283, {blank}}, {267}});
    EXPECT_EQ(log_lines().back(), "add menu item: failed. menu 0 is full");
    EXPECT_EQ(open_menus.back().id, main_menu_id);
}

TEST(Commands, StringsAreFilledAndEdited) {
    Game game;
    game.maps[0].name = "Moor";
    game.attacks[1] = make_attack("Fire");
    game.songs[0].name = "Dirge";
    game.global_texts[159] = "mins";
    game.boxes[1] = make_box("first\n  Hi ${P0} ");
    Player player(game);
    // Each row sets string 0, runs one command and compares both the result and the string. The
    // order of the rows matters in places: 205 renames the hero to Al, so the rows that expect
    // Hero come before it and the one that expects Al! after.
    const struct {
        int id;
        std::vector<int> arguments;
        int result;
        const char* before;
        const char* after;
    } cases[] = {
        {204, {0, 0}, 1, "x", "Hero"}, {204, {0, 40}, 0, "x", "x"}, {206, {0, 0}, 1, "x", "Sword"},
        {207, {0, 0}, 1, "x", "Moor"}, {207, {0, 1}, 0, "x", "x"}, {208, {0, 0}, 1, "x", "Fire"},
        {208, {0, -1}, 0, "x", "x"}, {209, {0, 159}, 1, "x", "mins"}, {209, {0, 160}, 0, "x", "x"},
        {233, {0, 0}, 0, "x", "Dirge"}, {233, {0, -1}, 0, "x", "x"},
        {240, {0, 9, 1, 0}, 0, "x", "Hi Hero"}, {240, {0, 1, 1, -1}, 0, "x", "Hi ${P0}"},
        {205, {0, 0}, 1, "Al", "Al"}, {241, {-3}, 0, "${P0}!", "Al!"}, {211, {0}, 0, "x", ""},
        {212, {0, 65}, 1, "", "A"}, {212, {0, 256}, 0, "x", "x"}, {213, {0, 12}, 3, "x", "x12"},
        {214, {0, 1}, 0, "x", "an"}, {214, {0, 32}, 0, "x", "x"}, {215, {0, 0}, 4, "ab", "abab"},
        {216, {0}, 2, "ab", "ab"}, {217, {0, 2}, 0, "abc", "ac"}, {217, {0, 0}, 0, "abc", "abc"},
        {218, {0, 3, 65}, 0, "abc", "abA"}, {218, {0, 4, 65}, 0, "abc", "abc"},
        {219, {0, 1}, 200, "\xC8", "\xC8"}, {229, {0, 1}, -1, "an", "an"}, {229, {0, 1}, 0, "a", "a"},
        {238, {0, 1, -4}, 2, "banana", "banana"}, {238, {0, 1, 3}, 4, "banana", "banana"},
        {238, {0, 1, 99}, 0, "banana", "banana"}, {238, {0, 1, 1}, 0, "", ""},
        {239, {0, -1, 0}, 0, " a b ", "a b"}, {239, {0, 2, 2}, 0, "abcd", "bc"},
        {239, {0, -2, 9}, 0, "abcd", "abcd"}, {239, {0, 5, 1}, 0, "abcd", ""},
        {239, {0, 1, 0}, 0, "abcd", ""},
    };
    // Shared by all the rows as the second operand, for appending, comparing and searching; no row
    // writes to it. Positions count from 1, so it is found in "banana" at 2, and from 3 onwards at
    // 4.
    script_strings[1].text = "an";
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.id << testing::PrintToString(each.arguments));
        script_strings[0].text = each.before;
        EXPECT_EQ(run_command(each.id, each.arguments), each.result);
        EXPECT_EQ(script_strings[0].text, each.after);
    }
    // Doubling two letters 40 times would need 2 to the 41st bytes. The length limit must stop it.
    for (int doubling = 0; doubling < 40; ++doubling)
        run_command(215, {1, 1});
    // Appending to a full string changes nothing, so the length reported is still the maximum.
    EXPECT_EQ(run_command(213, {1, 5}), max_script_string_length);
}

TEST(Commands, StringsAreShown) {
    Player player{Game()};
    ScriptString& string = script_strings[31];
    string.text = "Score";
    // Any value but 0 sets a bit, and bit 16 is ignored, so the flags stay at 3 for bits 0 and 1.
    // Colour 300 is capped at 255. Command 232 takes 99 as the last string, 31, and logs its text,
    // whereas 206 refuses string 32.
    expect_steps({
        {220, {31, 40, 50}}, {224, {31}, 40}, {225, {31}, 50},
        {223, {31, 300, 2}, 0, &string.colour, 255}, {223, {31, 9, 3}, 0, &string.background, 3},
        {221, {31, 1, 1}}, {221, {31, 0, 7}}, {221, {31, 16, 1}, 0, &string.flags, 3},
        {221, {31, 1, 0}}, {222, {31, 0}, 1}, {222, {31, 1}, 0}, {232, {99}}, {206, {32, 0}},
    });
    EXPECT_THAT(log_lines(), ElementsAre("TRACE: Score", "get item name: invalid string ID 32"));
    run_command(77, {12});
    EXPECT_EQ(debug_line, " 12");
    // String 32 does not exist, and asking for it leaves the line shown before.
    expect_steps({{210, {31}}, {210, {32}}});
    EXPECT_EQ(debug_line, "Score");
    run_command(79);
    EXPECT_EQ(debug_line, "");
}

TEST(Commands, MusicAndSounds) {
    using platform::scripted::speaker;
    Game game;
    // As with pictures, the bare subscript creates the record: song 1 here and sound 9 below.
    // Songs and sounds with other numbers are the missing ones in the steps.
    game.songs[1];
    game.sounds[9];
    Player player(game);
    player.settle();
    expect_steps({{203, {}, -1}, {28, {1}}, {203, {}, 1}});
    EXPECT_NE(speaker.song, "");
    // The volume is kept in 15 steps of 17: 47 / 17 gives 2, which reads back as 34. Playing sound
    // 9 a second time reports success as well, but starts nothing new while the first is going.
    expect_steps({
        {188, {999}}, {187, {}, 255}, {188, {47}, 0, &saved_music_volume, 2}, {187, {}, 34},
        {29}, {203, {}, -1},
        {197, {9, 1, 0}, -1}, {197, {9, 1, 0}, -1}, {236, {9}, 1}, {197, {10}}, {198, {9}, -1},
    });
    EXPECT_EQ(speaker.song, "");
    EXPECT_EQ(speaker.sounds_played.size(), 1u);
    EXPECT_TRUE(speaker.channels[0].loops && speaker.channels[0].paused);
    // With 1 as last argument the sound is started once more, though it is already there.
    run_command(197, {9, 0, 1});
    EXPECT_EQ(speaker.sounds_played.size(), 2u);
    // Aliases have the places 0 to 7, so 8 is ignored and command 237 stays at 0. With alias 7
    // standing for sound 9, playing 7 starts 9, and stopping 9 silences 7 as well. Without the
    // alias 7 is a missing sound again.
    expect_steps({
        {199, {9}, -1}, {236, {9}, 0}, {198, {10}}, {199, {-1}}, {195, {8, 1}}, {237, {}, 0},
        // Stopping takes the sound itself, even with aliases on.
        {195, {7, 9}}, {237, {}, 8}, {197, {7}, -1}, {236, {7}, 1}, {199, {9}, -1}, {236, {7}, 0},
        {196, {7}}, {197, {7}, 0}, {197, {9}, -1}, {195, {1, 0}}, {236, {1}, 1},
    });
}

TEST(Commands, PaletteEntries) {
    Game game;
    game.master_palettes[0].colours[7] = rgb(1, 2, 3);
    game.master_palettes[1].colours[7] = rgb(4, 5, 6);
    game.master_palettes[1].interface_colours[0] = 99;
    Player player(game);
    // The top byte 0xFF as a signed number, which is how scripts get to see a colour.
    constexpr int opaque = -0x100'0000;
    // Command 105 gives channels in 64 steps, rounding halves to the even number: 10 / 4 gives 2,
    // 14 / 4 gives 4. Writing with 106 turns 99 into 255 and 1 into 7. Command 104 adds four times
    // its values within limits: 255 - 4 is 0xFB and 0 + 8 is 0x08. Command 109 makes grey of the
    // average, (251 + 8 + 0) / 3 = 86, which is 0x56.
    expect_steps({
        {265, {300, 2, -1}, opaque | 0xFF0200}, {266, {0x123456, 0}, 0x12}, {266, {0x123456, 1}, 0x34},
        {266, {0x123456, 2}, 0x56}, {266, {0x123456, 3}, 0},
        {264, {7, 0x0A0E21}}, {263, {7}, opaque | 0x0A0E21}, {263, {256}, 0},
        {105, {7, 0}, 2}, {105, {7, 1}, 4}, {105, {7, 2}, 8}, {105, {7, 3}, 0},
        {106, {7, 0, 99}}, {106, {7, 1, 0}}, {106, {7, 2, 1}}, {263, {7}, opaque | 0xFF0007},
        {105, {7, 0}, 64}, {104, {-1, 2, INT_MIN, 7, 7}}, {263, {7}, opaque | 0xFB0800},
        {104, {9, 9, 9, 8, 999}}, {109, {-5, 7}}, {263, {7}, opaque | 0x565656}, {107},
    });
    EXPECT_EQ(screen_palette[7] & 0xFFFFFF, 0x565656u);
    // Command 268 loads palette 1 with its interface colours, and its blue of 6 reads as 2. There
    // is no palette 2, so that call changes nothing. Command 103 goes back to palette 0, where
    // blue is 3 and reads as 1.
    expect_steps({{268, {1}, 0, &ui_colors[0], 99}, {268, {2}}, {105, {7, 2}, 2}, {103}, {105, {7, 2}, 1}});
}

TEST(Commands, Time) {
    gen[gen_word::play_days] = 4;
    gen[gen_word::play_hours] = 5;
    gen[gen_word::play_minutes] = 6;
    machine.local_time = {2011, 1, 2, 9, 8, 7};
    // Six past the largest int must wrap round instead of being cut off: one past it is INT_MIN,
    // so six past it is INT_MIN + 5.
    machine.elapsed_ms = INT_MAX + 6LL;
    expect_steps({{92, {}, 4}, {93, {}, 5}, {94, {}, 6}, {200, {}, 9}, {201, {}, 8}, {202, {}, 7},
                  {226, {}, 2}, {227, {}, 1}, {228, {}, 2011}, {273, {}, INT_MIN + 5}});
}

TEST(Commands, KeysJoysticksAndMouse) {
    Player player{Game()};
    player.press(key::q);
    player.frames();
    // In the frame of the press the key reads 3, held and new together. One frame later only the 1
    // for held is left.
    expect_steps({{30, {key::q}, 3}, {235, {key::q}, 1}, {235, {key::w}, 0}, {30, {127}}});
    EXPECT_THAT(log_lines(), ElementsAre("invalid scancode keyval(127)"));
    player.frames();
    // Buttons 1 and 15 are down, and the stick points left and down.
    machine.joysticks[1] = {.buttons = 0x8002, .x = -0.5, .y = 0.75};
    // Key codes from 128 stand for joystick buttons, so 129 is button 1 and 143 button 15; 144 to
    // 147 are left, right, up and down. Command 243 scales an axis and rounds down: -0.5 * 5 gives
    // -3 and 0.75 * 10 gives 7, with axis 7 taken as the last. Setting the bounds with 164 moves
    // the pointer inside them at once, from 319, 30 to 20, 40.
    expect_steps({
        {30, {key::q}, 1}, {235, {129, 1}, 1}, {235, {128, 1}, 0}, {235, {143, 1}, 1}, {235, {129, 0}},
        {235, {144, 1}, 1}, {235, {145, 1}, 0}, {235, {146, 1}, 0}, {235, {147, 1}, 1}, {235, {148, 1}},
        {242, {2, 1}, 1}, {242, {99, 1}, 1}, {242, {0, 1}, 0}, {242, {2, 9}, 0},
        {243, {0, 5, 1}, -3}, {243, {7, 10, 1}, 7}, {243, {0, 10, 0}, 0},
        {159, {}, 1}, {163, {999, 30}}, {160, {}, 319}, {161, {}, 30},
        {164, {10, 20, 40, 50}}, {160, {}, 20}, {161, {}, 40},
    });
    mouse_state.buttons = 0b110;
    // Only buttons 0 and 1 can be asked for: 2 gives 0 although its bit is set. So does -31, which
    // a shift modulo 32 would turn into button 1.
    expect_steps({{162, {0}, 0}, {162, {1}, 1}, {162, {2}, 0}, {162, {-31}, 0}});
}

} // namespace
