// The screen on which a save slot is picked, with a preview of the game in each.
#include "engine/controls.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/music.h"
#include "engine/numbers.h"
#include "gamedata/global_texts.h"
#include "gamedata/names.h"
#include "gamedata/palettes.h"
#include "gamedata/saved_games.h"
#include "menus/hero_pieces.h"
#include "menus/screen_loop.h"
#include "menus/screens.h"
#include "rules/play_time.h"
#include "rules/sounds.h"

#include <algorithm>

namespace {

constexpr int slot_spacing = 44;
constexpr int left_button_x = 50;
constexpr int right_button_x = 270;

// A default-made view stands for an empty slot: not used, with blank lines and default pictures.
// Drawing does not test `used`, but choosing a slot does.
struct SlotView {
    bool used = false;
    std::array<std::string, 4> lines; // leader, level, play time, map
    std::array<BattlePicture, active_party_size> heroes;
};

struct SlotScreen {
    SlotMode mode{};
    Page background{};
    std::array<SlotView, menu_slot_count> slots;
    int cursor = 0;     // a slot, or the slot_choice that a button gives
    int hero_frame = 0; // of the slot under the cursor: flips on every other frame of this screen
    std::string left_button, right_button;
};

// The answer starts at "no", so pressing use straight away keeps the old save.
struct OverwriteQuestion {
    bool replace = false;
    std::string text = globaltext(text_id::replace_old_data);
    std::string yes = globaltext(text_id::overwrite_yes);
    std::string no = globaltext(text_id::overwrite_no);
};

// Both the load at start and the ordinary load count as loading, because the test is for anything
// but save.
bool loading(const SlotScreen& screen) {
    return screen.mode != SlotMode::save;
}

SlotView view_of(int slot) {
    const std::optional<SlotPreview> preview = read_slot_preview(slot);
    if (!preview)
        return {};
    SlotView view{.used = true};
    view.lines = {
        preview->leader_name, globaltext(text_id::level) + numbertext(preview->leader_level),
        playtime_text(preview->days, preview->hours, preview->minutes), mapname(preview->map)};
    // Places without a hero keep their default picture, so the others stay in their own columns of
    // the preview.
    for (int place = 0; place < active_party_size; ++place)
        if (const SlotPreview::Hero& hero = preview->heroes[place]; hero.present)
            view.heroes[place] = load_battle_picture(hero.battle_picture, hero.battle_palette);
    return view;
}

// A choice of 0 or more is a slot and a negative one is a button. Slot 2, for example, has its box
// centred at y 128. The margin widens and heightens the box, which lets the cursor's box surround
// the plain one at the same place.
void draw_choice_box(int choice, int margin, int style) {
    if (choice >= 0)
        centerbox(160, 40 + slot_spacing * choice, 310 + margin, 42 + margin, style, draw_page);
    else
        centerbox(choice == slot_choice::none ? left_button_x : right_button_x, 10, 80 + margin,
                  12 + margin, style, draw_page);
}

void draw_preview(const SlotScreen& screen, int slot) {
    const SlotView& view = screen.slots[slot];
    const bool selected = slot == screen.cursor;
    const int top = 20 + slot_spacing * slot;
    for (int place = 0; place < active_party_size; ++place)
        draw_battle_picture(view.heroes[place], selected ? screen.hero_frame : 0, 140 + 42 * place,
                            top);
    for (int line = 0; line < std::ssize(view.lines); ++line)
        textoutlined(view.lines[line], 14, top + 1 + 9 * line, choice_colour(selected), draw_page);
}

void draw_slots(const SlotScreen& screen) {
    // The button choices lie below slot 0, with exit the lower of the two. Loading therefore
    // counts through both buttons before the slots, while saving starts at none and has just the
    // left button.
    const int first = loading(screen) ? slot_choice::exit : slot_choice::none;
    for (int choice = first; choice < menu_slot_count; ++choice)
        draw_choice_box(choice, 0, box_style::plain);
    // The cursor's box comes after the plain boxes, so that it covers the one it marks, and before
    // the previews and captions, so that they stay readable on top of it.
    draw_choice_box(screen.cursor, 2, loading(screen) ? box_style::inset : box_style::panel);
    for (int slot = 0; slot < menu_slot_count; ++slot)
        draw_preview(screen, slot);

    textcentred(screen.left_button, left_button_x, 5,
                choice_colour(screen.cursor == slot_choice::none), draw_page);
    textcentred(screen.right_button, right_button_x, 5,
                choice_colour(screen.cursor == slot_choice::exit), draw_page);
}

// Both ways out return Next::leave, so the answer travels in `replace` alone. That is why cancel
// must reset it: the cursor may be standing on "yes" at that moment. Several steps arriving in one
// frame flip the answer once.
Next question_input(OverwriteQuestion& question) {
    if (control_pressed(control::cancel)) {
        question.replace = false;
        play_cancel_sound();
        return Next::leave;
    }
    if (!vertical_steps().empty()) {
        question.replace = !question.replace;
        play_cursor_sound();
    }
    return control_pressed(control::use) ? Next::leave : Next::stay;
}

void draw_question(const SlotScreen& screen, const OverwriteQuestion& question) {
    draw_slots(screen);
    // The question is laid over the slot under the cursor, which must be a real slot here; choose
    // asks just for used slots.
    const int y = slot_spacing * screen.cursor;
    const int answers = maxvalue(text_width(question.yes), text_width(question.no));
    centerbox(160, y + 14, text_width(question.text) + answers + 40, 22, box_style::warning,
              draw_page);
    textendingat(question.text, 200, y + 9, ui_colors[ui::heading], draw_page);
    textoutlined(question.yes, 216, y + 5, choice_colour(question.replace), draw_page);
    textoutlined(question.no, 216, y + 14, choice_colour(!question.replace), draw_page);
}

// Runs a second screen loop inside the input step of the first. The slots are drawn again under
// the question, and the caller goes on once an answer is given.
bool overwrite_confirmed(const SlotScreen& screen) {
    OverwriteQuestion question;
    play_accept_sound();
    run_screen({.input = [&] { return question_input(question); },
                .draw = [&] { draw_question(screen, question); },
                .continues_frames = true},
               screen.background);
    return question.replace;
}

Next choose(const SlotScreen& screen) {
    if (screen.cursor == slot_choice::none) {
        play_cancel_sound();
        return Next::leave;
    }
    if (screen.cursor != slot_choice::exit) {
        const bool used = screen.slots[screen.cursor].used;
        // Loading accepts a used slot and refuses an empty one. Saving takes an empty slot at once
        // and asks before replacing a used one; because of the short circuit, the question does
        // not appear for an empty slot.
        const bool accepted = loading(screen) ? used : !used || overwrite_confirmed(screen);
        if (!accepted) {
            play_cancel_sound();
            return Next::stay;
        }
        // Kept counting from 1, so cursor 0 is stored as 1. The buttons leave the remembered slot
        // alone.
        last_save_slot = screen.cursor + 1;
    }
    play_accept_sound();
    return Next::leave;
}

Next slot_input(SlotScreen& screen) {
    int& cursor = screen.cursor;
    if (flash() == 1)
        screen.hero_frame ^= 1;
    if (control_pressed(control::cancel)) {
        play_cancel_sound();
        // The cursor is what save_slot_screen returns, so cancelling has to move it to the choice
        // that means leaving: exit when loading, none when saving.
        cursor = loading(screen) ? slot_choice::exit : slot_choice::none;
        return Next::leave;
    }
    for (const int step : vertical_steps()) {
        // Raising exit to none makes a vertical step start from the same row whichever button is
        // marked. A step up from that row wraps to the last slot, and a step down from the last
        // slot wraps to the left button.
        const int row = maxvalue(cursor, slot_choice::none); // the buttons share one
        cursor = wrapstep(row, slot_choice::none, menu_slot_count - 1, step);
        play_cursor_sound();
    }
    // Sideways steps matter just on the button row, and just when loading, since saving offers no
    // right button to move to.
    if (loading(screen) && cursor < 0) {
        for (const int step : horizontal_steps()) {
            cursor = step < 0 ? slot_choice::none : slot_choice::exit;
            play_cursor_sound();
        }
    }
    return control_pressed(control::use) ? choose(screen) : Next::stay;
}

void fade_in_at_start(const SlotScreen& screen) {
    // Called after the frames of the screen, but acts when screen_frame is 2, and for the load at
    // start alone.
    if (screen.mode == SlotMode::load_at_start && screen_frame == 2) {
        songvolumefade(saved_music_volume);
        fadescreenin();
    }
}

} // namespace

// Returns a slot counted from 0, or one of the negative slot_choice values. Callers must test the
// sign before using the result as a slot.
int save_slot_screen(SlotMode mode) {
    SlotScreen screen{.mode = mode};
    for (int slot = 0; slot < menu_slot_count; ++slot)
        screen.slots[slot] = view_of(slot);

    if (loading(screen)) {
        const auto used = [](const SlotView& view) { return view.used; };
        // With nothing to load, the screen is skipped and the result is the same as picking the
        // new game button.
        if (std::none_of(screen.slots.begin(), screen.slots.end(), used))
            return slot_choice::none;
        screen.left_button = globaltext(text_id::new_game);
        screen.right_button = globaltext(text_id::load_exit);
    } else {
        screen.left_button = globaltext(text_id::save_cancel);
        // A last save in slot 3 puts the cursor on index 2. The clamp keeps a remembered value
        // outside the slots from giving an index past either end.
        screen.cursor = clampvalue(last_save_slot - 1, slot_choice::none, menu_slot_count - 1);
    }
    if (mode != SlotMode::load_at_start) {
        // The page on view becomes the backdrop, so it must be copied before the loop draws. At
        // the start the backdrop stays the default page, and no sound is played.
        pagetoarray(show_page, screen.background);
        play_accept_sound();
    }

    run_screen({.input = [&] { return slot_input(screen); },
                .draw = [&] { draw_slots(screen); },
                .after_frame = [&] { fade_in_at_start(screen); },
                .counts_play_time = !loading(screen)},
               screen.background);
    // Clears the press that closed this screen, so that the caller does not act on it as well.
    controlsclearusecancel();
    return screen.cursor;
}

// A save that could not be written has been shown as failed, and counts as not made.
int save_in_chosen_slot() {
    const int slot = save_slot_screen(SlotMode::save);
    // The sign test comes first, so that a cancelled choice does not reach the writing of a save.
    if (slot >= 0 && !writesaveslot(slot))
        return slot_choice::none;
    return slot;
}
