// The menu stack: handles, input, what items do, layout and captions.
#include "engine/controls.h"
#include "engine/keys.h"
#include "engine/music.h"
#include "engine/pacing.h"
#include "gamedata/maps.h"
#include "gamedata/play_state.h"
#include "gamedata/saved_games.h"
#include "gamedata/script_state.h"
#include "menus/menu_captions.h"
#include "menus/menu_drawing.h"
#include "menus/menu_fields.h"
#include "menus/menu_handles.h"
#include "menus/menu_stack.h"
#include "rules/sounds.h"
#include "screen_fixture.h"
#include "script/instances.h"

#include <climits>

namespace {

// Runs the menu code in a small frame loop without the map, while a Stage presses keys and looks
// at the page between frames. Tests may change open_menus, menu_states and tags directly, and the
// next frame picks the changes up.
class MenuStack : public ScreenFixture {
protected:
    // The frame loop's share of the menus.
    void run_menus() {
        for (;;) {
            setwait(frame_ms);
            keypoll();
            controlsread();
            refresh_menu_items();
            refit_changed_menus();
            // Replaced on each frame, so a test has to look at it right after the key that chose
            // the box.
            text_box = top_menu_input();
            // Stands in for the map, so a pixel of this colour means nothing was drawn there.
            page_buffers[draw_page].fill(map_colour);
            render_open_menus(draw_page);
            pageflip();
            dowait();
        }
    }

    // The menu is already open when this returns, before the loop has run a frame. The loop uses
    // the fixture, so the stage must not outlive it.
    Stage open(int menu) {
        open_menu(menu);
        return Stage([this] { run_menus(); });
    }

    int add_menu(const std::vector<MenuItem>& items) {
        return game.menus.add(make_menu(items));
    }

    int add_counting_menu() {
        std::vector<MenuItem> items;
        for (const char* caption : {"One", "Two", "Three", "Four", "Five"})
            items.push_back(make_menu_item(caption));
        return add_menu(items);
    }

    // Left without a caption, so the menu supplies one that suits the screen.
    static MenuItem screen_item(int screen) {
        return make_menu_item("", MenuItemType::special_screen, screen);
    }

    int text_box = 0;
};

TEST_F(MenuStack, OpensOnceUnlessDuplicatesAreAllowedAndNeverReusesAHandle) {
    const int id = add_counting_menu();
    start();
    const int first = open_menu(id);
    menu_states[0].cursor = 3;
    const int main = open_menu(main_menu_id);
    // Opening it again returns the same handle and brings the menu to the top, which moves the
    // main menu down to slot 0.
    EXPECT_EQ(open_menu(id), first);
    EXPECT_EQ(find_menu_by_handle(main), 0);
    EXPECT_EQ(menu_states[1].cursor, 3) << "the state moves with its menu";

    const int second = open_menu(id, true);
    EXPECT_NE(second, first);
    // With two copies open, the search by id finds the upper one.
    EXPECT_EQ(find_menu_by_id(id), 2);

    const int item = item_handle_at_slot(2, 1, true);
    int stack_slot = 0;
    EXPECT_EQ(locate_menu_item(item, stack_slot), 1);
    EXPECT_EQ(stack_slot, 2);
    EXPECT_EQ(find_item_by_caption(2, "Four", 0, true), 3);
    // The search starts at the given slot, and "Four" is in slot 3.
    EXPECT_EQ(find_item_by_caption(2, "Four", 4, true), not_found);
    EXPECT_EQ(first_free_item_slot(open_menus[2]), 5);

    remove_all_menus();
    // Handles keep rising after all menus are gone, so one that a script still holds can't point
    // at a newer menu.
    EXPECT_GT(open_menu(id), second);
    EXPECT_EQ(locate_menu_item(item, stack_slot), not_found);
    // The slot is also reset on failure, so the 2 from the earlier call doesn't linger.
    EXPECT_EQ(stack_slot, not_found);

    // Only slot 0 is open now. A bad slot is logged and otherwise ignored.
    remove_menu(1);
    bring_menu_forward(-1);
    EXPECT_THAT(log_lines(),
                ElementsAre("remove_menu: invalid slot 1", "bring_menu_forward: invalid slot -1"));
}

TEST_F(MenuStack, FlagsGateTheWorldAndTheMenusOwnInput) {
    const int id = add_counting_menu();
    game.menus[id].flags = {.suspends_player = true, .no_cancel = true, .blocks_main_menu = true};
    start();
    const auto gates = [] {
        return std::array{top_menu_allows_gameplay(), top_menu_allows_walking(),
                          may_open_main_menu()};
    };
    EXPECT_THAT(gates(), ElementsAre(true, true, true));

    Stage stage = open(id);
    EXPECT_THAT(gates(), ElementsAre(false, false, false));
    // Cancel is refused, and the cursor still moves.
    stage.tap({cancel, down});
    EXPECT_EQ(menu_states.at(0).cursor, 1);

    open_menu(blank_menu_id);
    // Replaces all the flags at once. The top menu now decides about gameplay and walking, but the
    // main menu stays blocked by the menu below.
    open_menus[1].flags = {.allows_gameplay = true, .no_controls = true};
    EXPECT_THAT(gates(), ElementsAre(true, true, false));
    // The keys reach neither the top menu nor the one beneath it.
    stage.tap({cancel, down});
    EXPECT_EQ(top_menu(), 1);
    EXPECT_EQ(menu_states[0].cursor, 1);
}

TEST_F(MenuStack, CursorWrapsAndPagesAndTheScrollbarFollows) {
    const int id = add_counting_menu();
    game.menus[id].max_rows = 3;
    start();
    Stage stage = open(id);
    const struct {
        int key, cursor, top;
    } steps[] = {{up, 4, 2},           {key::page_up, 2, 2},   {key::page_up, 0, 0},
                 {key::page_up, 0, 0}, {key::page_down, 2, 0}, {key::end, 4, 2},
                 {down, 0, 0},         {down, 1, 0},           {key::home, 0, 0}};
    for (const auto& step : steps) {
        const bool moves = step.cursor != menu_states[0].cursor;
        stage.tap(step.key);
        EXPECT_EQ(menu_states[0].cursor, step.cursor);
        EXPECT_EQ(menu_states[0].top, step.top);
        // A key that leaves the cursor where it is makes no sound.
        EXPECT_EQ(sounds(), moves ? "cursor" : "");
    }

    // The box is 56 x 46 at (132, 77); its track runs from y 79 to 120, and the thumb is 25 long.
    stage.tap(key::end);
    EXPECT_FALSE(stage.shows("Two"));
    EXPECT_EQ(place_of(stage, "Three"), std::pair(141, 86));
    // The track is 42 pixels high, and 42 * 3 / 5 gives a thumb of 25. At the end of the list it
    // covers y 96 to 120, so 95 is still track.
    EXPECT_EQ(stage.pixel(182, 95), ui_colors[ui::background]);
    EXPECT_EQ(stage.pixel(182, 96), ui_colors[ui::panel_border]);
    EXPECT_EQ(stage.pixel(185, 120), ui_colors[ui::panel_border]);
}

TEST_F(MenuStack, HiddenItemsCloseUpAndTheCursorStaysOnItsItem) {
    const int id = add_counting_menu();
    // A negative condition asks for the tag to be off. "One" vanishes while tag 10 is on, but
    // "Three" has no hiding flag and is only greyed out.
    game.menus[id].items[0].condition1 = -10;
    game.menus[id].items[0].hide_when_disabled = true;
    game.menus[id].items[2].condition2 = -10;
    game.menus[id].items[2].set_tag = 11;
    start();
    Stage stage = open(id);
    stage.tap(down, 2);

    set_tag(10, true);
    stage.tap(use);
    EXPECT_FALSE(stage.shows("One"));
    // "Three" moves up from row 2 to 1 when "One" disappears, and the cursor goes with it.
    EXPECT_EQ(menu_states[0].cursor, 1);
    EXPECT_EQ(stage.colour_of("Three"), ui_colors[ui::selected_unavailable + menu_states[0].flash]);
    // Choosing a disabled item has no effect, so its tag stays off.
    EXPECT_FALSE(tag_is_set(11));

    set_tag(10, false);
    stage.tap(use);
    EXPECT_EQ(menu_states[0].cursor, 2);
    EXPECT_TRUE(tag_is_set(11));
}

TEST_F(MenuStack, AMenuWithoutVisibleItemsCanOnlyBeCancelledWhichChecksForDefeat) {
    MenuItem hidden = screen_item(special_screen::save);
    hidden.hide_when_disabled = true;
    const int id = add_menu({hidden});
    start();
    Stage stage = open(id);
    stage.tap({up, down, key::end, use});
    // -1 means that no item is selected, so the use key has nothing to act on.
    EXPECT_EQ(menu_states.at(0).cursor, -1);

    hp(0) = 0;
    stage.tap(cancel);
    EXPECT_EQ(top_menu(), -1);
    // The four earlier keys made no sound.
    EXPECT_EQ(sounds(), "cancel");
    // The key is used up, or the same press could go on to open the main menu.
    EXPECT_FALSE(control_pressed(control::cancel));
    EXPECT_TRUE(game_over_flag);
}

TEST_F(MenuStack, ItemsOpenMenusShowBoxesStartScriptsAndChangeTags) {
    MenuItem box = make_menu_item("", MenuItemType::text_box, 12);
    // A negative number turns the tag off, so tag 20 is set beforehand to make the change visible.
    box.set_tag = -20;
    box.toggle_tag = 21;
    box.close_when_chosen = true;
    const int inner = add_menu({box});
    MenuItem opener = make_menu_item("", MenuItemType::open_menu, inner);
    const int script = game.add_trigger("greet", game.add_script({0}, 1));
    const int outer = add_menu({opener, make_menu_item("", MenuItemType::script, script)});
    start();
    set_tag(20, true);
    Stage stage = open(outer);
    EXPECT_TRUE(stage.shows("Menu 1"));

    stage.tap(use);
    // Only the top menu is active. The outer one becomes active again once the inner menu closes.
    EXPECT_FALSE(menu_states[0].active);
    EXPECT_TRUE(stage.shows("Text Box 12"));
    stage.tap(use);
    EXPECT_EQ(text_box, 12);
    EXPECT_FALSE(tag_is_set(20));
    EXPECT_TRUE(tag_is_set(21));
    EXPECT_EQ(top_menu(), 0);
    EXPECT_TRUE(menu_states[0].active);

    stage.tap({down, use});
    EXPECT_TRUE(is_selected(stage, "greet"));
    EXPECT_EQ(nowscript, 0);

    // A menu that closes as it opens another hands over to it.
    open_menus[0].items[0].close_when_chosen = true;
    stage.tap({up, use});
    // The outer menu is gone, so the new one drops from slot 1 to slot 0.
    ASSERT_EQ(top_menu(), 0);
    EXPECT_EQ(open_menus[0].id, inner);
}

TEST_F(MenuStack, VolumeStaysInItsRangeAndIsNeverAChoice) {
    MenuItem volume = screen_item(special_screen::volume);
    volume.close_when_chosen = true;
    const int id = add_menu({volume});
    start();
    saved_music_volume = 14;
    Stage stage = open(id);
    // From 14 the second step to the right stops at 15. The use key does nothing here, even though
    // the item is set to close the menu.
    stage.tap({right, right, use});
    EXPECT_EQ(songvolumeget(), 15);
    // One step more than is needed to get from 15 to 0, to try the lower end too.
    stage.tap(left, 16);
    EXPECT_EQ(saved_music_volume, 0);
    EXPECT_EQ(top_menu(), 0);
}

TEST_F(MenuStack, AnItemsTextBoxAndALoadCloseMenusWithoutTheItemsOwnEffects) {
    std::vector items{screen_item(special_screen::items), screen_item(special_screen::load)};
    for (MenuItem& item : items) {
        item.set_tag = 30;
        item.close_when_chosen = true;
    }
    const int id = add_menu(items);
    // A negative use value shows a text box, here box 7.
    const int letter = game.items.add(make_item("Letter", {{item_word::field_use, -7}}));
    start();
    put_item(0, letter);
    // Gives the load screen a slot that can be chosen.
    ASSERT_TRUE(writesaveslot(0));
    open_menu(main_menu_id);

    Stage stage = open(id);
    stage.tap({use, down, use, use});
    EXPECT_EQ(text_box, 7);
    // Only the menu that led to the item list has closed, and the main menu is still open.
    EXPECT_EQ(top_menu(), 0);

    open_menu(id);
    stage.tap({down, use, use});
    // The request holds the slot plus one, so slot 0 is 1. A load also closes every menu below.
    EXPECT_EQ(script_requests.load_slot, 1);
    EXPECT_EQ(top_menu(), -1);
    EXPECT_FALSE(tag_is_set(30));
}

TEST_F(MenuStack, ThePickerLeadsToTheChosenHerosScreenAndStaysBehindIt) {
    const int id = add_menu({screen_item(special_screen::equip)});
    // Moves the menu far down, away from the pixels checked below.
    game.menus[id].layout.y_offset = 500;
    start({{bea, 2}});
    Stage stage = open(id);
    stage.tap({use, right});
    EXPECT_TRUE(stage.shows("Equip Whom?"));
    stage.tap(use);
    EXPECT_TRUE(stage.shows("Bea"));
    // Between the equip screen's boxes every other pixel lets the background through.
    const auto two_pixels = [&](int y) {
        return std::array{stage.pixel(180, y), stage.pixel(181, y)};
    };
    const int fill = ui_colors[ui::panel_fill];
    stage.frames(2);
    // At y 120 the picker's box is still drawn behind the equip screen, so both pixels have its
    // fill. At 150 there is nothing behind, and the map's colour shows through.
    EXPECT_THAT(two_pixels(120), ElementsAre(fill, fill));
    EXPECT_THAT(two_pixels(150), testing::UnorderedElementsAre(map_colour, fill));
}

TEST_F(MenuStack, LayoutPlacesTheCaption) {
    start();
    const struct {
        MenuLayout layout;
        const char* shown;
        int x, y;
    } cases[] = {
        {{}, "Lantern", 132, 95},
        {{.anchor_x = -1, .anchor_y = 1, .alignment = -1, .border = 2}, "Lantern", 170, 80},
        {{.x_offset = 20, .anchor_x = 1, .alignment = 1, .min_characters = 10}, "Lantern", 116, 95},
        {{.alignment = 1, .max_characters = 4}, "tern", 144, 95},
        {{.y_offset = -50, .max_characters = 4}, "Lant", 144, 45},
        {{.alignment = -1, .min_characters = 99}, "Lantern", 8, 95},
    };
    for (const auto& test : cases) {
        Menu menu = make_menu({make_menu_item("Lantern")});
        menu.layout = test.layout;
        MenuState state;
        pageclear(0);
        render_menu(menu, state, 0);
        const FoundText found = find_text(page_buffers[0], test.shown).value_or(FoundText{});
        // Text is found one pixel to the right of and below where it is placed.
        EXPECT_EQ(std::pair(found.x - 1, found.y - 1), std::pair(test.x, test.y));
        EXPECT_EQ(menu_item_text(menu.items[0], menu), test.shown);
    }
}

TEST_F(MenuStack, EveryFieldKeepsWhatAScriptWritesAndNoValueDoesHarm) {
    const int id = add_counting_menu();
    start();
    Stage stage = open(id);
    Menu& menu = open_menus[0];
    // The ends of the int range catch sums that overflow. The loop ends with 2, which the page
    // size below depends on.
    for (const int value : {INT_MIN, INT_MAX, -3, 300, 2}) {
        for (int offset = menu_field::box_style; offset <= menu_field::border; ++offset) {
            if (offset == menu_field::flags)
                continue;
            write_menu_int(menu, offset, value);
            // Runs several frames of layout, drawing and paging with the odd value in place. Any
            // limits apply when a field is used, as it still reads back unchanged.
            stage.tap({key::page_down, up, key::page_up});
            EXPECT_EQ(read_menu_int(menu, offset), value);
        }
    }
    // The page size is one less than the rows shown, so the limit of 2 gives 1.
    EXPECT_EQ(menu_states[0].page_size, 1) << "a new row limit takes effect";

    write_menu_int(menu, menu_field::flags, 0x1A4);
    // Only the low eight bits are flags, so 0x100 is dropped. The rest, 0x80 + 0x20 + 0x04, sets
    // the three flags checked next.
    EXPECT_EQ(read_menu_int(menu, menu_field::flags), 0xA4);
    EXPECT_TRUE(menu.flags.allows_gameplay && menu.flags.no_cancel && menu.flags.blocks_main_menu);

    MenuItem item;
    // Each field gets its offset plus 2, so a value in the wrong field is noticed. Offset 32 is
    // one past the last field and must only be logged.
    for (int offset = 22; offset <= 32; ++offset)
        write_menu_item_int(item, offset, offset + 2);
    EXPECT_EQ(read_menu_item_int(item, menu_item_field::type), 24);
    EXPECT_THAT((std::array{item.sub_type, item.condition1, item.condition2, item.set_tag,
                            item.toggle_tag, item.extra[0], item.extra[2]}),
                ElementsAre(25, 26, 27, 28, 29, 31, 33));
    // Offset 28 holds the item's flags and got 30, which has bit 1 set and bit 0 clear.
    EXPECT_TRUE(item.close_when_chosen && !item.hide_when_disabled);
    EXPECT_EQ(read_menu_int(menu, 11), 0);
    EXPECT_THAT(log_lines(), ElementsAre("write_menu_item_int: 32 is an invalid integer offset",
                                         "read_menu_int: 11 is an invalid integer offset"));
}

TEST_F(MenuStack, ATextListShowsTheRowsInView) {
    start();
    const std::vector<std::string> texts{"One", "Two", "Three", "Four"};
    // A page size of 1 from top 1 shows rows 1 and 2. The cursor's row is the second of them, 8
    // pixels below the start at y 20.
    draw_text_list(texts, {.cursor = 2, .top = 1, .last = 3, .page_size = 1}, 10, 20, 0, false,
                   false);
    const FoundText three = find_text(page_buffers[0], "Three").value_or(FoundText{});
    EXPECT_EQ(three.y, 28);
    EXPECT_EQ(three.colour, ui_colors[ui::selected_alternate]);
    EXPECT_FALSE(find_text(page_buffers[0], "One") || find_text(page_buffers[0], "Four"));
}

} // namespace
