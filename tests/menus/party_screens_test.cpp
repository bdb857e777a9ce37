// The items, equip, spells, status and team screens.
#include "engine/controls.h"
#include "gamedata/global_texts.h"
#include "menus/screens.h"
#include "screen_fixture.h"

namespace {

// Restores 100 points, less half the user's defence.
AttackDef make_cure(std::string_view name, Words words = {}) {
    AttackDef cure = make_attack(
        name,
        {{attack_word::base_stat, base_stat::hundred},
         {attack_word::target_class, target_class::allies}},
        {attack_bit::cures, attack_bit::no_random_spread, attack_bit::usable_outside_battle});
    // The caller's words go in last, so they replace a default for the same word: "Rest" further
    // down passes target_class::self in place of allies.
    put_words(cure, words);
    return cure;
}

// Fixture for the inventory screen. Item numbers count from 0 in these fields and in
// inventory[].item, but from 1 in count_item(), hence the "+ 1" in the checks.
class Items : public ScreenFixture {
protected:
    Items() {
        const int cure = game.attacks.add(
            make_cure("Cure", {{attack_word::target_setting, target_setting::one_or_all}}));
        // Entry 4 of Bea's list 0 holds the cure, which makes her the one hero in these tests whom
        // the scroll can teach.
        game.heroes[bea].spells[0][4].attack = cure + 1;
        constexpr std::pair used_up{item_word::consumption, item_consumption::used_up};
        rock = game.items.add(make_item("Rock", {}, "Just a rock"));
        crown = game.items.add(
            make_item("Crown", {{item_word::consumption, item_consumption::kept_for_good}}));
        potion = game.items.add(make_item("Potion", {{item_word::field_use, cure + 1}, used_up}));
        scroll =
            game.items.add(make_item("Scroll", {{item_word::teaches_spell, cure + 1}, used_up}));
        // A positive field_use is an attack's number plus one. A negative one is a text:
        // item_screen() closes and returns it without the sign, so -7 gives 7.
        letter = game.items.add(make_item("Letter", {{item_word::field_use, -7}, used_up}));
    }

    Stage open() {
        // The result arrives when item_screen() returns. Until then it keeps its -1, so a 0 proves
        // that the screen has closed without a text to show.
        return Stage([this] { result = item_screen(); });
    }

    int rock, crown, potion, scroll, letter;
    int result = -1;
};

TEST_F(Items, MovesSortsAndThrowsAway) {
    start();
    put_item(0, rock, 5);
    put_item(4, crown);
    put_item(9, potion);
    Stage stage = open();
    // The cursor starts in the top row, above the slots, so the first step down lands on slot 0.
    stage.tap(down);
    EXPECT_EQ(place_of(stage, "Rock"), std::pair(20, 20));
    EXPECT_EQ(place_of(stage, "Just a rock"), std::pair(117, 176));
    EXPECT_EQ(stage.colour_of("Crown"), ui_colors[ui::selected_unavailable]);
    // Slots stand in rows of three and the cursor wraps within a row: left from slot 0 is slot 2,
    // where the second use drops the rocks.
    stage.tap({use, left, use});
    EXPECT_FALSE(inventory[0].used);
    EXPECT_EQ(inventory[2].count, 5);
    EXPECT_EQ(sounds(), "accept cursor accept cursor accept");

    // Up from slot 2 is TRASH, and left of that is the sorting entry. Sorting closes the gaps, so
    // the items of slots 2, 4 and 9 end up in slots 0 to 2.
    stage.tap({up, left, use, use});
    EXPECT_THAT((std::array{inventory[0].item, inventory[1].item, inventory[2].item}),
                ElementsAre(potion, crown, rock));
    EXPECT_EQ(sounds(), "cursor cursor accept cancel") << "the second sort moves nothing";

    // Down from the sorting entry is slot 1, now the crown. It is kept for good, so carrying it to
    // TRASH is refused.
    stage.tap({down, use, up, right, use});
    EXPECT_TRUE(stage.shows("Cannot Discard Crown"));
    // The cancel lets go of the crown without closing the screen. The keys after it pick the rocks
    // in slot 2 and throw away the whole stack of five.
    stage.tap({cancel, down, use, up, use});
    EXPECT_EQ(count_item(crown + 1), 1);
    EXPECT_EQ(count_item(rock + 1), 0);

    // Right from TRASH wraps round to DONE.
    stage.tap({right, use});
    EXPECT_EQ(result, 0);
    // The screen uses up the key that closed it. Otherwise the caller would see the same press and
    // act on it again.
    EXPECT_FALSE(control_pressed(control::use));
}

TEST_F(Items, ScrollsToTheLastRowAndNoFurther) {
    start();
    put_item(inventory_size - 1, rock);
    Stage stage = open();
    // Left from DONE wraps to TRASH, so the way down follows the third column, in which the last
    // slot lies.
    stage.tap(left);
    stage.tap(down, 70);
    EXPECT_TRUE(stage.shows("Just a rock"));
    // The top row scrolls away with the slots.
    EXPECT_FALSE(stage.shows("DONE"));
    // Coming back, the cursor stops at the top row and is still in the third column.
    stage.tap(up, 70);
    EXPECT_EQ(place_of(stage, "TRASH"), std::pair(212, 12));
}

TEST_F(Items, TheOtherKeysOfAFrameStillActButAChosenItemKeepsTheCursor) {
    start();
    put_item(1, rock);
    put_item(3, crown);
    put_item(4, potion);
    hp(0) = 1;
    {
        Stage stage = open();
        stage.tap(down);
        stage.press(right);
        // Right is already held, so both keys count in this one frame. Use acts first and picks
        // the empty slot 0, then right moves to slot 1, and the next use exchanges the two slots.
        stage.tap(use);
        stage.release(right);
        stage.tap(use);
        EXPECT_EQ(inventory[0].item, rock) << "picked at slot 0, moved there from slot 1";
        EXPECT_EQ(sounds(), "accept cursor accept cursor accept");

        stage.tap({down, use});
        stage.press(left);
        // The second use on the same slot opens the choice of a target. Left, held in the same
        // frame, must not move the cursor from slot 4 to the crown in slot 3.
        stage.tap(use);
        stage.release(left);
        stage.tap(use);
        EXPECT_EQ(hp(0), 100) << "the potion under the cursor was used";
        EXPECT_FALSE(inventory[4].used);
    }
    // Drops what was heard so far, so that the check below covers the second visit alone.
    sounds();
    Stage stage = open();
    stage.tap(right);
    // Sort and cancel fall in one frame: the sort is carried out before the screen closes.
    stage.press(cancel);
    stage.tap(use);
    EXPECT_TRUE(stage.finished());
    EXPECT_THAT((std::array{inventory[0].item, inventory[1].item}), ElementsAre(rock, crown));
    EXPECT_EQ(sounds(), "accept cursor accept cancel") << "sorted, then closed";
}

TEST_F(Items, ACureReachesOneOrAllOfTheLivingUntilItRunsOut) {
    start({{bea, 1}, {cal, 3}});
    put_item(0, potion, 2);
    hp(0) = 0;
    hp(1) = hp(3) = 1;
    Stage stage = open();
    // The choice of a target starts at the first living hero, Bea in slot 1. Down skips the empty
    // slot 2 and reaches Cal in slot 3.
    stage.tap({down, use, use, down, use});
    EXPECT_THAT((std::array{hp(0), hp(1), hp(3)}), ElementsAre(0, 1, 100));
    EXPECT_EQ(place_of(stage, "100/100"), std::pair(120, 77));
    // The fixture gives each added hero a palette equal to the hero's number, and a palette has 16
    // colours, so dividing a pixel by 16 names the hero.
    EXPECT_EQ(stage.pixel(95, 75) / 16, cal) << "slot 3 shows the third walker";

    hp(3) = 1;
    // Left switches from one target to all. The hero in slot 0 has no HP and stays out of it.
    stage.tap({left, use});
    EXPECT_THAT((std::array{hp(0), hp(1), hp(3)}), ElementsAre(0, 100, 100));
    EXPECT_FALSE(inventory[0].used);
    // That was the second and last potion, so the list of targets closes by itself.
    EXPECT_FALSE(stage.shows("100/100"));
}

TEST_F(Items, AScrollIsUsedUpOnlyByAHeroWhoLearnsIt) {
    start({{bea, 1}});
    put_item(0, scroll);
    Stage stage = open();
    // The third use offers the scroll to the hero in slot 0, who has no entry for this spell. The
    // scroll must stay.
    stage.tap({down, use, use, use});
    EXPECT_TRUE(inventory[0].used);
    stage.tap({down, use});
    EXPECT_TRUE(stage.shows("Bea learned Cure"));
    // Here any key will do to dismiss the message, and the scroll leaves the inventory after that,
    // which is why the next check waits a few frames.
    stage.tap(key::x);
    EXPECT_TRUE(stage.until([] { return !inventory[0].used; }, 5));
    // The indices are party slot 1, list 0 and entry 4, the place that the constructor gave the
    // spell.
    EXPECT_EQ(hero_spells[1][0][4], 2);
}

TEST_F(Items, WithNobodyAliveNothingIsUsedButALetterCanBeRead) {
    start();
    put_item(0, scroll);
    put_item(1, potion);
    put_item(2, letter, 2);
    hp(0) = 0;
    Stage stage = open();
    // With nobody alive to learn, the scroll is refused before a list of targets opens, so no HP
    // are shown.
    stage.tap({down, use, use});
    EXPECT_EQ(sounds(), "accept cursor accept cancel");
    EXPECT_FALSE(stage.shows("0/100"));

    // The potion does open the list, but the last use finds no living target and changes nothing.
    stage.tap({right, use, use, use});
    EXPECT_TRUE(stage.shows("0/100"));
    EXPECT_TRUE(inventory[0].used && inventory[1].used);

    // Cancel leaves the targets, and right and use pick the letter. Its reading, the next use, is
    // then heard on its own.
    stage.tap({cancel, right, use});
    sounds();
    stage.tap(use);
    EXPECT_EQ(result, 7);
    // Reading takes one letter off the stack of two, because the item is marked as used up.
    EXPECT_EQ(inventory[2].count, 1);
    EXPECT_EQ(sounds(), "accept");
}

// Fixture for the equipment screen. Equipment slots count from 0, with the weapon first.
// hero_equipment holds item numbers plus one, and 0 for a bare slot.
class Equip : public ScreenFixture {
protected:
    int add_gear(std::string_view name, int slot, int attack_bonus = 0) {
        // The word for the slot is stored plus one as well: the cap goes on slot 1 and gets a 2.
        return game.items.add(
            make_item(name, {{item_word::equip_slot, slot + 1},
                             {item_word::stat_bonuses + stat_id::attack, attack_bonus}}));
    }
};

TEST_F(Equip, PreviewsWearsAndTakesOff) {
    const int axe = add_gear("Axe", weapon_slot, 5);
    const int cap = add_gear("Cap", 1);
    // The cap is low enough to cut the axe's bonus short, which the check for 8 further down
    // depends on.
    game.general[gen_word::stat_caps + stat_id::attack] = 13;
    start();
    put_item(0, axe);
    put_item(1, cap);
    Stage stage([] { equip_screen(0); });
    // Opening the list already previews its first choice, before anything is worn.
    stage.tap(use);
    EXPECT_TRUE(stage.shows("Attack+5"));
    EXPECT_EQ(place_of(stage, "13"), std::pair(133, 63));
    // The first use puts on the axe. The others open the list of the next slot and take the cap.
    stage.tap({use, down, use, use});
    EXPECT_THAT(hero_equipment[0], ElementsAre(axe + 1, cap + 1, 0, 0, 0));
    EXPECT_FALSE(inventory[0].used || inventory[1].used);

    // The weapon list's last choice is the hero's own weapon.
    stage.tap({up, use});
    EXPECT_TRUE(stage.shows("Attack-5"));
    EXPECT_TRUE(is_selected(stage, "Sword"));
    stage.tap(use);
    EXPECT_EQ(hero_equipment[0][weapon_slot], 1);
    // Putting on the axe stopped at 13 instead of adding the full 5, but taking it off subtracts
    // all 5: 13 - 5 = 8.
    EXPECT_EQ(hero_stats[0].maximum[stat_id::attack], 8) << "the cap is not undone";

    // Two steps up from the weapon wrap past the exit to the entry that takes everything off.
    stage.tap({up, up, use});
    EXPECT_THAT(hero_equipment[0], ElementsAre(1, 0, 0, 0, 0));
    // The hero's own weapon, item 0, never enters the inventory, while the axe and the cap go back
    // into it.
    EXPECT_THAT((std::array{count_item(1), count_item(axe + 1), count_item(cap + 1)}),
                ElementsAre(0, 1, 1));
    stage.tap({down, use});
    EXPECT_TRUE(stage.finished());
}

TEST_F(Equip, ListsOnlyWhatTheHeroCanWearInTheOrderOfTheGrouping) {
    const int cap = add_gear("Cap", 1);
    const int axe = add_gear("Axe", weapon_slot);
    const int pike = add_gear("Pike", weapon_slot);
    // Slot 9 lies beyond the five that a hero has, so this item must not turn up in a list.
    const int odd = add_gear("Odd", 9);
    const int robe = game.items.add(
        make_item("Robe", {{item_word::equip_slot, 3}, {item_word::equippable_by, 1 << bea}}));
    start({{bea, 2}});
    int slot = 0;
    for (const int item : {cap, axe, pike, robe, odd})
        put_item(slot++, item);
    Stage stage([] { equip_screen(0); });
    stage.tap(use);
    // Pike stands above Axe, though its item number and its inventory slot are both higher.
    EXPECT_EQ(place_of(stage, "Pike"), std::pair(192, 28));
    EXPECT_EQ(place_of(stage, "Axe"), std::pair(192, 36));

    stage.tap({cancel, down, down});
    sounds();
    stage.tap(use);
    EXPECT_EQ(sounds(), "");
    // Left turns to the other hero, Bea in party slot 2, and keeps the equipment slot. The robe is
    // for her alone, so the list that was empty for the hero now has a choice.
    stage.tap({left, use, use});
    EXPECT_EQ(hero_equipment[2][2], robe + 1);
}

TEST_F(Equip, WhatHasNoRoomInTheInventoryStaysOn) {
    const int cap = add_gear("Cap", 1);
    const int rock = game.items.add(make_item("Rock"));
    start();
    hero_equipment[0][1] = cap + 1;
    fill_inventory(rock);
    Stage stage([] { equip_screen(0); });
    // Taking everything off needs a place for the cap, but full stacks of rock fill the inventory,
    // so it stays on.
    stage.tap({up, up, use});
    EXPECT_EQ(hero_equipment[0][1], cap + 1);
}

// The hero swaps a cap for what comes first in the list. A full inventory has rocks in every slot
// that the case leaves free.
TEST_F(Equip, AnExchangeIsRefusedOnlyWhenTheInventoryHasReallyNoRoom) {
    const int cap = add_gear("Cap", 1, 2);
    const int helm = add_gear("Helm", 1, 3);
    const int rock = game.items.add(make_item("Rock"));
    start();
    hero_equipment[0][1] = cap + 1;
    // The cap was put on by hand, past the rules that add bonuses, so its 2 points must be added
    // here. Otherwise taking it off would subtract points the hero never got.
    hero_stats[0].maximum[stat_id::attack] += 2;
    const HeroStats wearing_cap = hero_stats[0];

    struct Stack {
        int slot, item, count;
    };
    // Each case gives the stacks before and after, whether rocks fill the rest, whether the
    // exchange is accepted and what is worn in the end. With 99 caps, one comes out and the old
    // one goes in: 99 - 1 + 1 = 99. With helms in slots 3 and 7, the single one is taken, as that
    // empties a slot.
    const struct {
        const char* what;
        bool full;
        std::vector<Stack> before, after;
        bool accepted;
        int worn;
    } cases[] = {
        {"the helm's slot takes the cap", true, {{7, helm, 1}}, {{7, cap, 1}}, true, helm},
        {"no slot comes free", true, {{7, helm, 2}}, {{7, helm, 2}}, false, cap},
        {"the same item makes room in its stack", true, {{7, cap, 99}}, {{7, cap, 99}}, true, cap},
        {"another stack of one frees its slot",
         true,
         {{3, helm, 2}, {7, helm, 1}},
         {{3, helm, 2}, {7, cap, 1}},
         true,
         helm},
        // With room to spare the cap goes back before the helm comes out.
        {"the cap goes back first", false, {{0, helm, 1}}, {{1, cap, 1}}, true, helm},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        clearinventory();
        // The stacks of the case must be in place before the rocks, which fill whatever is still
        // free.
        for (const Stack& stack : each.before)
            put_item(stack.slot, stack.item, stack.count);
        if (each.full)
            fill_inventory(rock);
        hero_equipment[0][1] = cap + 1;
        hero_stats[0] = wearing_cap;

        Stage stage([] { equip_screen(0); });
        // Down and use open the list for slot 1. Its sounds are dropped, so that the one sound
        // left tells accepted from refused.
        stage.tap({down, use});
        sounds();
        stage.tap(use);
        EXPECT_EQ(sounds(), each.accepted ? "accept" : "cancel");
        EXPECT_EQ(hero_equipment[0][1], each.worn + 1);
        // The helm gives 3 and the cap gave 2, so a change raises attack by 1. A refusal or a
        // change of cap for cap leaves it alone.
        EXPECT_EQ(hero_stats[0].maximum[stat_id::attack],
                  wearing_cap.maximum[stat_id::attack] + (each.worn == helm ? 1 : 0));

        // Built like the inventory itself: rocks everywhere if it was full, then the stacks of the
        // case written over them.
        std::array<InventorySlot, inventory_size> expected{};
        if (each.full)
            expected.fill({.used = true, .item = rock, .count = max_stack});
        for (const Stack& stack : each.after)
            expected[stack.slot] = {.used = true, .item = stack.item, .count = stack.count};
        // An empty slot may still hold an old item and count, so unused slots compare as equal
        // whatever is left in them.
        const auto held = [](const InventorySlot& stack) {
            return stack.used ? std::pair(stack.item, stack.count) : std::pair(-1, 0);
        };
        for (int slot = 0; slot < inventory_size; ++slot)
            EXPECT_EQ(held(inventory[slot]), held(expected[slot])) << "inventory slot " << slot;
        // One cancel is enough in every case, so the list has closed even after a refusal.
        stage.tap(cancel);
        EXPECT_TRUE(stage.finished());
    }
}

class Spells : public ScreenFixture {
protected:
    // Puts a spell into the hero's definition, known from the start. Call it before start(), which
    // opens the game with these definitions. Each call adds its own copy of the attack, so one
    // spell in two lists has two numbers.
    void teach(int list, std::string_view name, SpellListType type, int entry,
               const AttackDef& attack) {
        HeroDef& def = game.heroes[hero];
        def.list_names[list] = name;
        def.list_types[list] = type;
        def.spells[list][entry] = {game.attacks.add(attack) + 1, 1};
    }
};

TEST_F(Spells, CastingCostsMpUntilThereIsTooLittle) {
    AttackDef cure = make_cure("Cure", {{attack_word::mp_cost, 12}});
    set_description(cure, "Mends wounds");
    teach(0, "White", SpellListType::mp, 0, cure);
    teach(0, "White", SpellListType::mp, 2, make_attack("Flame"));
    teach(1, "Wild", SpellListType::random, 0, cure);
    start({{bea, 2}});
    hp(2) = 1;
    Stage stage([] { spell_screen(0); });
    // A list of type random is not offered outside battle, though its spell could be used there.
    EXPECT_FALSE(stage.shows("Wild"));
    EXPECT_EQ(stage.colour_of("Flame"), ui_colors[ui::unavailable]);
    // Left from entry 0 wraps to entry 2 of the same row, the Flame, which cannot be used outside
    // battle and is refused.
    stage.tap({use, left, use});
    EXPECT_EQ(sounds(), "accept accept cursor cancel");

    stage.tap(right);
    EXPECT_EQ(place_of(stage, "12 MP 20/20"), std::pair(215, 171));
    EXPECT_EQ(place_of(stage, "Mends wounds"), std::pair(9, 158));
    stage.tap({use, down, use});
    EXPECT_EQ(hp(2), 100);
    hp(2) = 1;
    // The first cast left 20 - 12 = 8 MP, less than the 12 needed, so this second one heals nobody
    // and costs nothing.
    stage.tap(use);
    EXPECT_EQ(hp(2), 1);
    EXPECT_EQ(hero_stats[0].current[stat_id::mp], 8);
    EXPECT_FALSE(stage.shows("1/100")) << "the choice of a target has ended";

    // Up and use leave the list of spells, so that right can turn to the next hero.
    stage.tap({up, use, right});
    EXPECT_TRUE(stage.shows("Bea has no spells"));
    stage.tap(use);
    EXPECT_TRUE(stage.finished());
}

TEST_F(Spells, LevelMpIsCountedByTheSpellsRowAndASpellOnSelfCannotBeAimed) {
    teach(2, "Runes", SpellListType::level_mp, 3,
          make_cure("Rally", {{attack_word::target_setting, target_setting::all}}));
    teach(2, "Runes", SpellListType::level_mp, 4,
          make_cure("Rest", {{attack_word::target_class, target_class::self},
                             {attack_word::target_setting, target_setting::one_or_all}}));
    start({{bea, 1}});
    // No points for level 1 and two for level 2. Entries 3 and 4 are in the second row of three,
    // so they draw on level 2.
    level_mp[0] = {0, 2};
    hp(0) = hp(1) = 1;
    Stage stage([] { spell_screen(0); });
    stage.tap({use, down, right});
    EXPECT_TRUE(stage.shows("Level 2:   2"));
    // Down and left would pick another hero or all of them, but this spell is for its caster, so
    // the target does not change.
    stage.tap({use, down, left, use});
    EXPECT_THAT((std::array{hp(0), hp(1)}), ElementsAre(100, 1));

    hp(0) = 1;
    // Rally takes the second and last point. The third use finds none left and must not push the
    // count below 0.
    stage.tap({cancel, left, use, use, use});
    EXPECT_THAT((std::array{hp(0), hp(1)}), ElementsAre(100, 100));
    EXPECT_EQ(level_mp[0][1], 0);
}

using Status = ScreenFixture;

TEST_F(Status, ShowsTheBlocksThatTheHerosListsCallFor) {
    game.heroes[hero].list_names[1] = "Runes";
    game.heroes[hero].list_types[1] = SpellListType::level_mp;
    game.heroes[bea].list_names[0] = "White";
    start({{bea, 2}});
    gold = 55;
    level_mp[0] = {3, 2};
    hero_exp[0] = {12, 30};
    Stage stage([] { status_screen(0); });
    // The hero has 12 of the 30 points needed, which leaves 18.
    EXPECT_EQ(place_of(stage, "18 Experience for next Level"), std::pair(49, 41));
    EXPECT_EQ(place_of(stage, "3/2/0/0"), std::pair(209, 136));
    EXPECT_EQ(place_of(stage, "Speed"), std::pair(21, 123));
    EXPECT_EQ(stage.colour_of("55 Gold"), ui_colors[ui::money]);
    // The hero's one named list runs on level MP, so the ordinary MP are left out. For Bea it is
    // the other way round.
    EXPECT_FALSE(stage.shows("20/20"));

    stage.tap(left);
    EXPECT_TRUE(stage.shows("20/20"));
    EXPECT_FALSE(stage.shows("Level MP"));
    stage.tap(use);
    EXPECT_TRUE(stage.shows("No Elemental Effects"));
    // The pages go round: two more steps from the elements lead back to the stats.
    stage.tap({use, use});
    EXPECT_TRUE(stage.shows("Speed"));
}

TEST_F(Status, ScrollsTheElementsAndRenames) {
    game.heroes[hero].bits = {-1, 0xFF}; // all 24 elemental effects
    // Must follow the assignment above, which replaces all of the hero's bits.
    setbit(game.heroes[hero].bits, 0, hero_bit::rename_from_status, true);
    start();
    Stage stage([] { status_screen(0); });
    stage.tap(use);
    // More steps than the list has room to scroll, so it must stop at its end.
    stage.tap(down, 20);
    EXPECT_EQ(place_of(stage, "Strong to Wind"), std::pair(21, 63));
    EXPECT_TRUE(stage.shows("Absorbs Dark"));

    // The first use leaves the elements and opens the naming, n turns Hero into Heron, and the
    // second use confirms.
    stage.tap({use, key::n, use});
    stage.frames();
    EXPECT_EQ(hero_names[0], "Heron");
    EXPECT_TRUE(stage.shows("Speed"));
    EXPECT_FALSE(stage.shows("Name the Hero"));
}

class Team : public ScreenFixture {
protected:
    // Returns the heroes of the first slots, counted from 0. party_heroes counts from 1 and has 0
    // for an empty slot, which becomes nobody here.
    static std::vector<int> party(int slots) {
        std::vector<int> heroes(party_heroes.begin(), party_heroes.begin() + slots);
        for (int& id : heroes)
            --id;
        return heroes;
    }

    static constexpr int nobody = -1;
};

TEST_F(Team, OrderModeExchangesActivePlacesEvenLockedOnes) {
    start({{bea, 1}, {cal, 4}});
    set_hero_locked(0, true);
    Stage stage([] { team_screen(TeamMode::order); });
    // Down does nothing in this mode, as the missing sound below shows. Left wraps from slot 0 to
    // slot 3, the last active one.
    stage.tap({use, down, left, use});
    EXPECT_THAT(party(5), ElementsAre(nobody, bea, nobody, hero, cal));
    EXPECT_FALSE(stage.shows("Cal"));
    EXPECT_EQ(stage.pixel(200, 70), 5) << "the second walker, facing down";
    // With a place chosen, the first cancel just lets go of it, and the second closes the screen.
    stage.tap({use, cancel, cancel});
    EXPECT_EQ(sounds(), "accept accept cursor accept accept cancel cancel");
    EXPECT_TRUE(stage.finished());
}

TEST_F(Team, NeitherTheLastHeroNorALockedOneLeaves) {
    start({{bea, 5}, {cal, 6}});
    set_hero_locked(6, true);
    Stage stage([] { team_screen(TeamMode::team); });
    // A locked hero in the reserve is not listed.
    EXPECT_FALSE(stage.shows("Cal"));
    stage.tap(use);
    EXPECT_EQ(stage.colour_of("-REMOVE-"), ui_colors[ui::meter_filling]);
    // Tries the removal from both sides: the hero first and then -REMOVE-, and the other way
    // round. Each refusal keeps the choice, so a cancel has to follow.
    stage.tap({up, use, cancel, use, down, use, cancel});
    EXPECT_EQ(party_heroes[0], hero + 1);

    // Exchanging the empty slot 1 with Bea, the first of the reserve, brings her in.
    stage.tap({right, use, down, use});
    EXPECT_THAT(party(6), ElementsAre(hero, bea, nobody, nobody, nobody, nobody));
    set_hero_locked(1, true);
    stage.tap({use, up, use});
    EXPECT_EQ(party_heroes[1], bea + 1);
    // -REMOVE- is still chosen after the refusal over Bea, so one step left and use send the hero
    // to the reserve. That is allowed now, because Bea remains active.
    stage.tap({left, use});
    EXPECT_THAT(party(5), ElementsAre(nobody, bea, nobody, nobody, hero));
}

TEST_F(Team, AFullReserveScrollsAndAnUnlistedOneCannotBeEntered) {
    start({{bea, last_party_slot}});
    for (int slot = active_party_size; slot < last_party_slot; ++slot)
        add_hero(cal + 1, slot);
    {
        Stage stage([] { team_screen(TeamMode::team); });
        // Up from the active row wraps to the end of the list, which scrolls to Bea. With every
        // place in the reserve taken, there is none to remove a hero to, so -REMOVE- is missing.
        stage.tap(up);
        EXPECT_EQ(place_of(stage, "Bea"), std::pair(149, 171));
        EXPECT_FALSE(stage.shows("-REMOVE-"));
    }
    for (int slot = active_party_size; slot < party_size; ++slot)
        set_hero_locked(slot, true);
    Stage stage([] { team_screen(TeamMode::team); });
    // All of the reserve is locked, so up and down find no entry to go to. The cursor stays in the
    // active row, and the hero moves from slot 0 to slot 1.
    stage.tap({up, use, down, right, use});
    EXPECT_EQ(party_heroes[1], hero + 1);
}

} // namespace
