// A game with menu sounds, interface colours that can be told apart, and heroes to spare.
#pragma once

#include "gamedata/audio_files.h"
#include "gamedata/inventory_slots.h"
#include "gamedata/party_state.h"
#include "platform/scripted/speaker.h"
#include "rules/inventory.h"
#include "rules/party.h"
#include "rules/tags.h"
#include "rules/walkabouts.h"
#include "support/files.h"
#include "support/game_fixture.h"
#include "support/stage.h"

#include <gmock/gmock.h>

#include <numeric>

using namespace builder;
using testing::ElementsAre;

// Builds a small game in its constructor, which derived fixtures and tests then extend. After
// that, start() opens it and fills the party, and the remaining helpers set up live state or read
// what a Stage shows. Changes to the definitions belong before start(), changes to inventory, HP
// or money after it.
class ScreenFixture : public testing::Test {
protected:
    static constexpr int use = key::enter, cancel = key::escape;
    static constexpr int up = key::up, down = key::down, left = key::left, right = key::right;
    // Hero numbers, counted from 0. The last four follow the order in which the constructor adds
    // them.
    static constexpr int hero = 0, bea = 1, cal = 2, dot = 3, eve = 4;
    static constexpr int map_colour = 77;

    ScreenFixture() {
        game.sounds[2];
        // These words count sounds from 1, while sounds() looks up the files from 0: accept is 1
        // here and 0 there.
        put_words(game.general, {{gen_word::accept_sound, 1},
                                 {gen_word::cancel_sound, 2},
                                 {gen_word::cursor_sound, 3}});
        UIColorSet& colours = game.master_palettes[0].interface_colours;
        // Numbers the colours 200, 201 and so on, so no two are the same and a check on one cannot
        // pass for another.
        std::iota(colours.begin(), colours.end(), 200);
        for (const char* name : {"Bea", "Cal", "Dot", "Eve"}) {
            HeroDef def = make_hero(name);
            // B gives 1 and E gives 4, the same as the heroes' numbers, so a pixel's palette tells
            // whose picture it is.
            def.walkabout_palette = def.battle_palette = static_cast<int>(name[0] - 'A');
            game.heroes.add(def);
        }
    }

    // Opens the game with more heroes, as pairs of hero and slot, over a plain "map".
    void start(Words heroes = {}) {
        open_test_game(game);
        for (const auto& [id, slot] : heroes)
            add_hero(id + 1, slot);
        // Comes after the heroes have joined, since it loads the pictures of the party as it is
        // then.
        load_party_walkabouts();
        show_map();
    }

    static void show_map() {
        // Both pages are wiped, so nothing drawn earlier can be taken for output of the screen
        // under test.
        page_buffers[show_page].fill(map_colour);
        page_buffers[draw_page].fill(map_colour);
    }

    // The menu sounds since the last call, as in "accept cursor cancel".
    static std::string sounds() {
        const std::array names{"accept", "cancel", "cursor"};
        std::string heard;
        // Takes the list and leaves an empty one, so each call starts afresh. Files that are none
        // of the three are passed over.
        for (const std::string& file : std::exchange(platform::scripted::speaker.sounds_played, {}))
            for (int sound = 0; sound < 3; ++sound)
                if (file == sfxfilename(sound))
                    heard += concat(heard.empty() ? "" : " ", names[sound]);
        return heard;
    }

    static void put_item(int slot, int item, int count = 1) {
        inventory[slot] = {.used = true, .item = item, .count = count};
        refresh_inventory_text(slot);
    }

    static void fill_inventory(int item) {
        // Leaves used slots alone, so the stacks that matter to a test go in first.
        for (int slot = 0; slot < inventory_size; ++slot)
            if (!inventory[slot].used)
                put_item(slot, item, max_stack);
    }

    static int& hp(int slot) {
        return hero_stats[slot].current[stat_id::hp];
    }

    // Where the letters stand: outlined ones lie one pixel right of and below the text's position.
    static std::pair<int, int> place_of(const Stage& stage, std::string_view text) {
        // A text that is not on the screen gives (-1, -1), which fails a comparison instead of
        // stopping the test.
        const FoundText found = stage.find(text).value_or(FoundText{-1, -1});
        return {found.x, found.y};
    }

    static bool is_selected(const Stage& stage, std::string_view text) {
        // A selected entry may be drawn in either of two colours, so both count.
        const int colour = stage.colour_of(text);
        return colour == ui_colors[ui::selected] || colour == ui_colors[ui::selected_alternate];
    }

    Game game;
};
