// The hero picker, naming, the minimap, the quit prompt, the array editor and the save slots.
#include "engine/controls.h"
#include "gamedata/maps.h"
#include "gamedata/palettes.h"
#include "gamedata/play_state.h"
#include "gamedata/saved_games.h"
#include "menus/array_editor.h"
#include "menus/screens.h"
#include "screen_fixture.h"

namespace {

using SmallScreens = ScreenFixture;

// The hero moves from slot 0 to slot 1, and an unforced question with a single hero is answered at
// once, without a sound. With force the picker opens even for a lone hero and can be cancelled,
// which gives no_slot. Calling sounds() hands over what has gathered and starts afresh, so the
// second expectation covers just the forced run.
TEST_F(SmallScreens, ThePickerSkipsEmptySlotsAndAsksALoneHeroOnlyWhenForced) {
    start();
    // The 99 stays in picked while the picker is still open, so a run whose keys fail to close it
    // can't match any of the slots expected below.
    const auto pick = [](bool force, std::initializer_list<int> keys) {
        int picked = 99;
        Stage stage([&] { picked = pick_hero("Who?", force); });
        stage.tap(keys);
        return picked;
    };
    swap_party_slots(0, 1);
    EXPECT_EQ(pick(false, {}), 1);
    EXPECT_EQ(sounds(), "");
    EXPECT_EQ(pick(true, {cancel}), no_slot);
    EXPECT_EQ(sounds(), "accept cancel");

    // Heroes now stand in slots 1 and 3. One step right jumps the empty slot 2, and a second wraps
    // round to slot 1.
    add_hero(bea + 1, 3);
    EXPECT_EQ(pick(false, {right, use}), 3);
    EXPECT_EQ(pick(false, {right, right, use}), 1);
    // With every slot empty the cursor has nowhere to go. The forced picker must still end, and it
    // answers 0.
    party_heroes = {};
    EXPECT_EQ(pick(true, {left, right, use}), 0);
}

// A limit of 6 makes the edge easy to reach. Cancel brings back "Hero" from "Herx" without closing
// the screen, and then a space and an a make "Hero a", which is 6 characters, so the b is dropped.
TEST_F(SmallScreens, NamingTypesUpToTheLimitUndoesOnCancelAndLightsADarkScreen) {
    game.heroes[hero].max_name_length = 6;
    start();
    fadescreenout(0, 0, 0);
    Stage stage([] { name_hero_screen(0); });
    EXPECT_TRUE(screen_faded_in);
    stage.tap({key::backspace, key::x});
    EXPECT_TRUE(stage.shows("Herx"));
    stage.tap({cancel, key::space, key::a, key::b, use});
    EXPECT_TRUE(stage.finished());
    EXPECT_EQ(hero_names[0], "Hero a");
    // The screen was dark when naming began, so it's dark again afterwards. The key that accepted
    // the name mustn't count as pressed either, or whatever runs next would react to it.
    EXPECT_FALSE(screen_faded_in);
    EXPECT_EQ(gen[gen_word::joystick_calibrated], 0);
    EXPECT_FALSE(control_pressed(control::use));
}

// Each frame puts the box down before it reads the keys, and the texts only after them.
TEST_F(SmallScreens, NamingClosesOnAFrameThatHasDrawnOnlyTheBox) {
    start();
    Stage stage([] { name_hero_screen(0); });
    stage.tap(key::x);
    stage.tap(use);
    ASSERT_TRUE(stage.finished());
    EXPECT_TRUE(stage.shows("Herox")) << "the last frame shown";

    // The draw page isn't the one on show. It holds the frame on which the accepting key was read,
    // so the box is there while the name and the heading are missing.
    const Page& closing = page_buffers[draw_page];
    EXPECT_FALSE(find_text(closing, "Hero"));
    EXPECT_FALSE(find_text(closing, "Name the Hero"));
    const int fill = ui_colors[ui::box_fill(box_style::panel)];
    // Pixels lie row by row, so this is the point (100, 104). The next one, (160, 84), is on the
    // border of the box.
    EXPECT_EQ(closing[104 * page_width + 100], fill) << "in the strip behind the name";
    EXPECT_EQ(closing[84 * page_width + 160], ui_colors[ui::box_border(box_style::panel)]);
}

TEST_F(SmallScreens, TheMinimapBlinksWhereThePartyIsAndAnyKeyClosesIt) {
    start();
    load_map_general(0);
    load_map_tiles(0);
    page_buffers[draw_page].fill(1); // an older frame, which must not show
    // 20 x 15 tiles at 13 pixels each lie at (30, 2).
    Stage stage([] { minimap_screen(40, 20); });
    // The map stays visible left of the frame, at x = 10. The party's place, (40, 20) in pixels,
    // is tile (2, 1), whose square starts at 30 + 2 * 13 = 56 across and 2 + 13 = 15 down. The
    // pixel at x = 55 therefore still belongs to the tile before it.
    EXPECT_EQ(stage.pixel(10, 100), map_colour);
    EXPECT_EQ(stage.pixel(28, 100), ui_colors[ui::panel_border]);
    EXPECT_EQ(stage.pixel(55, 15), plain_tile_colour(0));
    EXPECT_EQ(stage.pixel(56, 15), ui_colors[ui::selected]);
    stage.frames();
    // This is the last pixel of the same square, 56 + 12 and 15 + 12. One frame later the blink
    // has turned it to colour 0.
    EXPECT_EQ(stage.pixel(68, 27), 0);
    stage.tap(key::q);
    EXPECT_TRUE(stage.finished());
    EXPECT_EQ(sounds(), "accept cancel");
    // Both pages must hold the minimap after it closes, so that neither brings back the older
    // frame filled with colour 1.
    for (const int page : {draw_page, show_page})
        EXPECT_EQ(page_buffers[page][15 * page_width + 55], plain_tile_colour(0));
}

TEST_F(SmallScreens, TheQuitPromptIsAnsweredByWalking) {
    start();
    // Four frames to the left are too few for use to answer, while five are enough to quit with
    // use. Cancel closes the prompt without quitting, even from the left, and so does use on the
    // right. After ten frames q does nothing, so in the last row it's the eleventh frame of
    // walking that quits by itself.
    const struct {
        int key, frames, then;
        bool finished, quits;
    } cases[] = {
        {left, 4, use, false, false}, {left, 5, cancel, true, false},
        {right, 5, use, true, false}, {left, 10, key::q, false, false},
        {left, 5, use, true, true},   {left, 11, key::q, true, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(concat(test.key, " for ", test.frames, ", then ", test.then));
        // A case that quits leaves the request set and the screen dark, so both are put back
        // before the next one.
        quit_request = QuitRequest::none;
        screen_faded_in = true;
        Stage stage(quit_prompt);
        stage.tap(test.key, test.frames);
        stage.tap(test.then);
        EXPECT_EQ(stage.finished(), test.finished);
        EXPECT_EQ(quit_request == QuitRequest::quit, test.quits);
        // Quitting fades the screen out, while any other outcome leaves it lit.
        EXPECT_EQ(screen_faded_in, !test.quits);
    }
}

TEST_F(SmallScreens, TheArrayEditorChangesAnElementAndItsBits) {
    start();
    std::array words{7, 7, 4, 7};
    Stage stage([&] { debug_array_editor(words, "demo", 2); });
    // Element 2 holds 4. Typing 0 after it makes 40 and right adds one, which gives 41. The 9
    // pressed beforehand leaves the chosen element at 2.
    stage.tap({key::digit_9, down, key::digit_0, right});
    EXPECT_TRUE(stage.shows("demo(2)"));
    EXPECT_TRUE(stage.shows("value = 41"));
    // The bits are written lowest first. 41 is 1 + 8 + 32, so 0 switches bit 0 off and a switches
    // bit 10 on: 41 - 1 + 1024 = 1064, with ones in places 3, 5 and 10.
    stage.tap({down, down, key::digit_0, key::a});
    EXPECT_EQ(place_of(stage, "0001010000100000"), std::pair(97, 101));
    stage.frames(40);
    stage.tap(cancel);
    EXPECT_THAT(words, ElementsAre(7, 7, 1064, 7));
    // The 40 frames above last over two seconds, yet the play-time clock must stand still in the
    // editor.
    EXPECT_EQ(gen[gen_word::play_seconds], 0);
}

class Slots : public ScreenFixture {
protected:
    // No slot or button has this number, so it shows that the screen hasn't returned yet.
    static constexpr int still_open = 99;

    int choose(SlotMode mode, std::initializer_list<int> keys) {
        int choice = still_open;
        // Throws away the sounds of earlier calls, so that a test which then asks for them gets
        // those of the latest choice alone.
        sounds();
        Stage stage([&] { choice = save_slot_screen(mode); });
        stage.tap(keys);
        return choice;
    }
};

TEST_F(Slots, LoadingOffersOnlyUsedSlotsAndTheTwoButtons) {
    start();
    // Without a used slot there's nothing to load, so the screen returns at once and in silence.
    EXPECT_EQ(choose(SlotMode::load, {}), slot_choice::none);
    EXPECT_EQ(sounds(), "");

    ASSERT_TRUE(writesaveslot(3));
    // The cursor begins on slot 0, which is empty. Use is refused with the cancel sound and the
    // screen stays open.
    EXPECT_EQ(choose(SlotMode::load, {use}), still_open);
    EXPECT_EQ(sounds(), "accept cancel");
    EXPECT_EQ(choose(SlotMode::load, {cancel}), slot_choice::exit);
    // The two buttons lie above the slots, and right moves from the first to the second. Cancel
    // gives the same answer as the second.
    EXPECT_EQ(choose(SlotMode::load, {up, use}), slot_choice::none);
    EXPECT_EQ(choose(SlotMode::load, {up, right, use}), slot_choice::exit);
    EXPECT_EQ(sounds(), "accept cursor cursor accept");
    EXPECT_EQ(last_save_slot, 0);
    // Going up from the buttons wraps round to the bottom slot, number 3. last_save_slot is stored
    // one higher, which leaves 0 for no slot at all, so it becomes 4.
    EXPECT_EQ(choose(SlotMode::load, {up, right, up, use}), 3);
    EXPECT_EQ(last_save_slot, 4);
}

TEST_F(Slots, SavingStartsOnTheLastSlotAndAsksBeforeReplacing) {
    start();
    ASSERT_TRUE(writesaveslot(1));
    // Nothing has been chosen yet, so the cursor starts on the button, and right doesn't leave it.
    // Down then reaches slot 0, which is empty and taken without a question.
    EXPECT_EQ(choose(SlotMode::save, {right, use}), slot_choice::none);
    EXPECT_EQ(choose(SlotMode::save, {down, use}), 0);
    // The cursor now starts on slot 0, and down leads to the used slot 1. The question begins on
    // No, so a second use declines and the slot screen stays open. Cancel does the same even with
    // the cursor on Yes, and use on Yes replaces the slot.
    EXPECT_EQ(choose(SlotMode::save, {down, use, use}), still_open);
    EXPECT_EQ(choose(SlotMode::save, {down, use, up, cancel}), still_open);
    EXPECT_EQ(choose(SlotMode::save, {down, use, up, use}), 1);
    EXPECT_EQ(choose(SlotMode::save, {cancel}), slot_choice::none);
}

// The clock runs while a game is being saved, but not on a load menu.
TEST_F(Slots, TheQuestionStandsOverItsSlotWhileThePlayTimeRuns) {
    start();
    ASSERT_TRUE(writesaveslot(1));
    Stage stage([] { save_slot_screen(SlotMode::save); });
    stage.tap({down, down, use});
    // 17 characters, and 3 of the longer answer: a box of 200 x 22 centred on (160, 58), across
    // the lower edge of slot 0 and the upper one of slot 1 under the cursor.
    EXPECT_EQ(place_of(stage, "Replace Old Data?"), std::pair(65, 54));
    EXPECT_EQ(place_of(stage, "Yes"), std::pair(217, 50));
    EXPECT_EQ(place_of(stage, "No"), std::pair(217, 59));
    EXPECT_TRUE(is_selected(stage, "No"));
    // The box runs from x = 60 to 260, with its border on both edges. Just past it, at x = 261,
    // the slots show again: slot 0 in the plain fill and slot 1, under the cursor, in the panel
    // fill.
    EXPECT_EQ(stage.pixel(60, 58), ui_colors[ui::box_border(box_style::warning)]);
    EXPECT_EQ(stage.pixel(61, 66), ui_colors[ui::box_fill(box_style::warning)]);
    EXPECT_EQ(stage.pixel(260, 58), ui_colors[ui::box_border(box_style::warning)]);
    EXPECT_EQ(stage.pixel(261, 58), ui_colors[ui::box_fill(box_style::plain)]);
    EXPECT_EQ(stage.pixel(261, 66), ui_colors[ui::box_fill(box_style::panel)]);

    const int seconds = gen[gen_word::play_seconds];
    stage.frames(60); // 3.3 seconds
    EXPECT_GE(gen[gen_word::play_seconds], seconds + 3);
    // The first cancel closes the question and the second the slot screen beneath it.
    stage.tap({cancel, cancel});
    ASSERT_TRUE(stage.finished());

    Stage loading([] { save_slot_screen(SlotMode::load); });
    const int before_loading = gen[gen_word::play_seconds];
    loading.frames(60);
    loading.tap(cancel);
    ASSERT_TRUE(loading.finished());
    EXPECT_EQ(gen[gen_word::play_seconds], before_loading);
}

// The question flips the slot screen's own fast toggle, which flips the slow one only on frames of
// the slot screen itself.
TEST_F(Slots, TheQuestionFlashesInStepWithTheSlotScreen) {
    start();
    ASSERT_TRUE(writesaveslot(1));
    // Stored one higher, this puts the cursor on slot 1, the used one, so that use asks straight
    // away.
    last_save_slot = 2;
    const int selected = ui_colors[ui::selected];
    const int alternate = ui_colors[ui::selected_alternate];
    // At this pixel the hero's picture has colour 1 in its first frame and 2 in its second.
    const auto hero_frame = [](const Stage& stage) { return stage.pixel(150, 80) - 1; };

    Stage stage([] { save_slot_screen(SlotMode::save); });
    stage.frames(); // the second
    EXPECT_EQ(stage.colour_of("Hero"), selected);
    EXPECT_EQ(hero_frame(stage), 1);
    stage.tap(use); // the third asks, and the fourth shows the question
    EXPECT_EQ(stage.colour_of("No"), selected);
    EXPECT_EQ(stage.colour_of("Hero"), selected);
    EXPECT_EQ(hero_frame(stage), 0);
    stage.frames();
    EXPECT_EQ(stage.colour_of("No"), alternate);
    EXPECT_EQ(hero_frame(stage), 0);

    stage.tap(cancel); // the sixth closes it, and the slot screen draws on
    EXPECT_FALSE(stage.shows("No"));
    EXPECT_EQ(stage.colour_of("Hero"), selected);
    EXPECT_EQ(hero_frame(stage), 0);
    // Each pose lasts two frames of the slot screen. The 0 above was the first of its pair, so the
    // pairs go on from there as if the question had never stood between them.
    for (const int frame : {1, 1, 0, 0, 1}) {
        stage.frames();
        EXPECT_EQ(hero_frame(stage), frame);
    }
}

TEST_F(Slots, PreviewsFadeInAtStartAndLeaveTheMapsPicturesAlone) {
    game.maps[0].name = "Meadow";
    start({{bea, 2}});
    // The leader goes to slot 3 and slot 0 becomes empty, so the preview has to take its name and
    // level from Bea in slot 2, the first hero it finds.
    swap_party_slots(0, 3);
    hero_stats[2].current[in_current::level] = 7;
    gen[gen_word::play_hours] = 2;
    gen[gen_word::play_minutes] = 1;
    ASSERT_TRUE(writesaveslot(1));
    // The previews need walkabout pictures and palettes of their own. These copies show at the end
    // that those loaded for the map haven't been overwritten.
    const Page store = page_buffers[walkabout_store];
    const auto palettes = palette_slots;

    fadescreenout(0, 0, 0);
    Stage stage([] { save_slot_screen(SlotMode::load_at_start); });
    // The first frame is drawn while the screen is still dark, and the fade comes with the second.
    EXPECT_FALSE(screen_faded_in);
    stage.frames();
    EXPECT_TRUE(screen_faded_in);
    EXPECT_EQ(sounds(), "");
    EXPECT_EQ(stage.pixel(160, 5), 0);

    EXPECT_EQ(place_of(stage, "Bea"), std::pair(15, 66));
    EXPECT_EQ(place_of(stage, "Level 7"), std::pair(15, 75));
    EXPECT_EQ(place_of(stage, "2 hours 1 minute"), std::pair(15, 84));
    EXPECT_EQ(place_of(stage, "Meadow"), std::pair(15, 93));
    EXPECT_EQ(stage.pixel(224, 64), 16 * bea + 1);
    EXPECT_EQ(stage.pixel(297, 103), 16 * hero + 1);
    stage.tap(cancel);
    EXPECT_TRUE(store == page_buffers[walkabout_store] && palettes == palette_slots);
}

} // namespace
