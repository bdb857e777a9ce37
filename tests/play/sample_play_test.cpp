// The sample game, played on the whole program.
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/palettes.h"
#include "gamedata/party_state.h"
#include "gamedata/script_state.h"
#include "gamedata/vehicles.h"
#include "gamedata/walkers.h"
#include "play/guide.h"
#include "rules/sounds.h"
#include "rules/tags.h"
#include "support/files.h"

#include <gmock/gmock.h>

namespace {

using namespace sample;

// The tag is checked before and after the boxes are read, which shows that the opening itself sets
// it and that it wasn't set from the start.
void watch_opening(Guide& guide) {
    guide.frames(2);
    ASSERT_TRUE(guide.shows("Press Enter"));
    guide.tap(key::enter);
    ASSERT_TRUE(guide.until_shown("Every evening"));
    EXPECT_FALSE(tag_is_set(tag::light_stolen));
    guide.read_on();
    EXPECT_TRUE(tag_is_set(tag::light_stolen));
    EXPECT_TRUE(tag_is_set(tag::eager));
    EXPECT_EQ(gold, 90);
}

void buy_and_equip(Guide& guide) {
    guide.go_to(spot::shop_door);
    guide.use(spot::grocers_counter);
    guide.dismiss_box();
    for (const char* entry : {"Buy", "Cutlass", "Oilskin"})
        guide.choose(entry);
    // One escape leaves the list of goods and the next the shop, after which the rest of the talk
    // is read.
    guide.tap(key::escape, 2);
    guide.read_on();
    EXPECT_EQ(gold, 90 - 30 - 20);

    // Read while the first weapon is still in hand, because the later expectation is about the
    // change: 7 - 2, a gain of 5.
    const int attack = hero_stats[0].current[stat_id::attack];
    guide.tap(key::escape);
    // Taking Lamp Rod opens the weapon slot, where Cutlass is then chosen to replace it.
    for (const char* entry : {"Equip", "Lamp Rod", "Cutlass"})
        guide.choose(entry);
    // Two rows below the weapon is slot 2. The first enter opens it, the second puts on the
    // oilskin, and the escapes close both menus. Equipment is stored one higher than the item's
    // number, with 0 for an empty slot.
    guide.tap({key::down, key::down, key::enter, key::enter, key::escape, key::escape});
    EXPECT_THAT(hero_equipment[0],
                testing::ElementsAre(item_id::cutlass + 1, 0, item_id::oilskin + 1, 0, 0));
    EXPECT_EQ(hero_stats[0].current[stat_id::attack], attack + 7 - 2);
    guide.go_to(spot::shop_mat);
}

void hire_sorrel(Guide& guide) {
    guide.go_to(spot::inn_door);
    guide.use(spot::sorrel);
    guide.dismiss_box();
    ASSERT_TRUE(guide.until_shown("20 shells"));
    // The first visit declines the price. The same escape must not reach the map as well, where it
    // would open the main menu.
    guide.tap(key::escape);
    guide.read_on();
    EXPECT_FALSE(guide.shows("Journal")) << "the key that closed the shop opened the menu";

    guide.use(spot::sorrel);
    guide.dismiss_box();
    guide.choose("Sorrel");
    guide.read_on();
    EXPECT_EQ(hero_names[1], "Sorrel");
    EXPECT_FALSE(npc_shown(npc_instances[2])); // she no longer waits by the fire

    guide.tap(key::escape);
    guide.choose("Journal");
    EXPECT_TRUE(guide.until_shown("can't abide rain", 5));
    EXPECT_FALSE(guide.shows("Find help"));
    guide.tap(key::escape, 2);
    guide.go_to(spot::inn_mat);
}

// By pacing the long grass beside the chest.
void gain_a_level(Guide& guide) {
    // The two ends lie three tiles apart, so a lap is at least six steps when it starts from the
    // lower end. go_to fights whatever it meets there, and the limit of 20 laps ends a run in
    // which no experience comes.
    const Spot& chest = spot::meadow_chest;
    for (int lap = 0; hero_stats[0].current[in_current::level] == 1; ++lap) {
        ASSERT_LT(lap, 20);
        guide.go_to({chest.map, chest.x + 2, chest.y});
        guide.go_to({chest.map, chest.x + 2, chest.y + 3});
    }
}

void sail(Guide& guide, const Spot& from, const Spot& to, int arrow_to_pier) {
    guide.use(from);
    // Boarding takes several frames. The walk has to wait until the mounting is over and any text
    // has been read.
    ASSERT_TRUE(guide.until([] { return riding() && !in_phase(VehiclePhase::mounting); }));
    guide.read_on();
    guide.go_to(to);
    // The boat stops beside the pier, so the arrow turns the party to it before enter asks to
    // land.
    guide.tap({arrow_to_pier, key::enter});
    ASSERT_TRUE(guide.until([] { return !riding(); }));
}

void save(Guide& guide) {
    guide.tap(key::escape);
    guide.choose("Save");
    // With no earlier save the cursor starts on the button above the slots, so one press down
    // reaches slot 0. Escape then closes the main menu.
    guide.tap({key::down, key::enter, key::escape});
}

void quit_and_load(Guide& guide) {
    guide.tap(key::escape);
    guide.choose("Quit");
    // Holding left for 11 frames walks far enough to answer the prompt without a further key.
    guide.hold(key::left, 11);
    ASSERT_TRUE(guide.until_shown("Press Enter"));
    // The party has been cleared by now, so the comparison after loading can't succeed on heroes
    // left in memory.
    EXPECT_FALSE(slot_occupied(0));
    guide.tap(key::enter); // before the title has faded in, as a key still held would
    // The slot's preview is drawn before the fade is over, so both are awaited before enter takes
    // the slot.
    ASSERT_TRUE(guide.until([&] { return guide.shows("Bramble Meadow") && screen_faded_in; }));
    guide.tap(key::enter);
    guide.read_on();
}

// The order of the crystals matters, since one lit out of turn starts the puzzle over.
void light_crystals(Guide& guide) {
    for (const Spot& crystal : spot::crystals) {
        guide.use(crystal);
        guide.read_on();
    }
    ASSERT_TRUE(tag_is_set(tag::gate_open));
}

void challenge_cinder(Guide& guide) {
    guide.use(spot::cinder);
    // Cinder speaks first. The condition is tested before each key, so reading stops as soon as
    // the battle music plays.
    guide.read_until([&] { return guide.in_battle(); });
    guide.fight();
}

// For tests that are not about the way there.
void skip_to(Guide& guide, const Spot& spot) {
    // The trail holds pixels while a spot holds tiles, hence the factor. Setting the request makes
    // the program load the map by itself, and the two frames give it time to do so.
    current_map = spot.map;
    trail_x[leader] = spot.x * tile_size;
    trail_y[leader] = spot.y * tile_size;
    script_requests.teleport = true;
    guide.frames(2);
}

void expect_a_clean_log() {
    // Matching exactly one line makes any further message, such as a warning, fail the test.
    EXPECT_THAT(log_lines(), testing::ElementsAre(testing::StartsWith("Playing game sample.rpg")));
}

TEST(Sample, IsPlayedFromItsTitleToItsEnding) {
    Guide guide;
    // A failed assertion in a helper returns from the helper alone. The wrapper stops the test
    // too, so that later steps don't run from the wrong place.
    ASSERT_NO_FATAL_FAILURE(watch_opening(guide));
    ASSERT_NO_FATAL_FAILURE(buy_and_equip(guide));
    ASSERT_NO_FATAL_FAILURE(hire_sorrel(guide));

    guide.go_to(spot::village_exit);
    guide.use(spot::meadow_chest);
    guide.read_on();
    EXPECT_TRUE(tag_is_set(tag::chest_opened));
    ASSERT_NO_FATAL_FAILURE(gain_a_level(guide));
    ASSERT_NO_FATAL_FAILURE(sail(guide, spot::near_mooring, spot::far_mooring, key::up));

    // The tuple holds copies. If it held references, both sides of the later comparison would read
    // the same live state and always agree.
    const auto progress = [] {
        return std::tuple(current_map, leader_tile(), gold, hero_names, hero_equipment,
                          hero_stats[1].current, tag_bits);
    };
    const auto saved = progress();
    save(guide);
    ASSERT_NO_FATAL_FAILURE(quit_and_load(guide));
    ASSERT_EQ(progress(), saved);

    guide.go_to(spot::cave_mouth);
    ASSERT_NO_FATAL_FAILURE(light_crystals(guide));
    guide.use(spot::spring);
    guide.read_on();
    EXPECT_EQ(hero_stats[1].current[stat_id::mp], hero_stats[1].maximum[stat_id::mp]);

    ASSERT_NO_FATAL_FAILURE(challenge_cinder(guide));
    // The backdrop is stored one higher than its number.
    guide.read_until([] { return gen[gen_word::script_backdrop] == backdrop::the_end + 1; });
    guide.frames(20);
    guide.tap(key::enter);
    EXPECT_TRUE(guide.until_shown("Press Enter"));
    expect_a_clean_log();
}

TEST(Sample, ThePuzzleStartsOverAfterAWrongCrystalOrTooLongAWait) {
    Guide guide;
    ASSERT_NO_FATAL_FAILURE(watch_opening(guide));
    skip_to(guide, {map_id::cave, spot::gate.x, spot::gate.y + 1});
    // Crystal 0 is the right one to begin with and sets the tag. Crystal 2 is out of turn and
    // clears it again.
    for (const int crystal : {0, 2}) {
        guide.use(spot::crystals[crystal]);
        guide.read_on();
        EXPECT_EQ(tag_is_set(tag::crystal_lit), crystal == 0);
    }

    // Lighting all of them now works from the beginning, which also shows that the mistake left
    // nothing behind. This time the party waits until the countdown ends and the gate closes.
    ASSERT_NO_FATAL_FAILURE(light_crystals(guide));
    EXPECT_TRUE(guide.until_shown("0:01"));
    EXPECT_TRUE(guide.until_shown("The gate drops shut"));
    guide.read_on();
    EXPECT_FALSE(tag_is_set(tag::gate_open));
    EXPECT_FALSE(guide.shows("0:00"));

    ASSERT_NO_FATAL_FAILURE(light_crystals(guide));
    // With the party standing at the gate the countdown no longer matters, and it's still open 300
    // frames later.
    guide.go_to(spot::gate);
    guide.frames(300);
    EXPECT_TRUE(tag_is_set(tag::gate_open));
    expect_a_clean_log();
}

TEST(Sample, APartyThatFallsWakesAtTheInnAndPlaysOn) {
    Guide guide;
    ASSERT_NO_FATAL_FAILURE(watch_opening(guide));
    skip_to(guide, {map_id::cave, spot::cinder.x, spot::cinder.y + 1});
    ASSERT_NO_FATAL_FAILURE(challenge_cinder(guide)); // alone and unarmed
    guide.read_on();
    EXPECT_EQ(hero_stats[0].current[stat_id::hp], hero_stats[0].maximum[stat_id::hp]);
    // go_to first requires the party to be on the spot's map, so this also checks where it woke.
    // The mat leads out to the village.
    guide.go_to(spot::inn_mat);
    EXPECT_EQ(current_map, map_id::village);
    expect_a_clean_log();
}

TEST(Sample, TheBoatWaitsOnWhicheverShoreThePartyArrives) {
    Guide guide;
    ASSERT_NO_FATAL_FAILURE(watch_opening(guide));
    // The party gets to the far shore without having sailed, and the boat must be there all the
    // same. It lands one tile below the near mooring, in the direction of the arrow passed to
    // sail.
    skip_to(guide, spot::cave_mouth);
    ASSERT_NO_FATAL_FAILURE(sail(guide, spot::far_mooring, spot::near_mooring, key::down));
    EXPECT_EQ(leader_tile(), (Point{spot::near_mooring.x, spot::near_mooring.y + 1}));
}

} // namespace
