// The file chooser's frame loop. It reads keys as they are, without the controls or global keys.
#include "chooser/chooser.h"

#include "chooser/chooser_drawing.h"
#include "chooser/listing.h"
#include "chooser/previews.h"
#include "engine/controls.h"
#include "engine/drives.h"
#include "engine/key_editing.h"
#include "engine/keys.h"
#include "engine/music.h"
#include "engine/pacing.h"
#include "engine/pages.h"
#include "engine/paths.h"
#include "engine/text.h"
#include "gamedata/palettes.h"
#include "platform/process.h"

namespace {

constexpr int full_rows = 17;
constexpr int rows_above_version_line = 16;

void poll_keys() {
    keypoll();
    leaveifclosed();
}

void show_folder(ChooserState& state, const std::string& folder) {
    state.folder = folder;
    chooser_build_list(state);
}

// Unlike opening an entry, these describe the new cursor's entry over what reading the list said.
void rebuild(ChooserState& state, bool reread_drives = false) {
    chooser_build_list(state, reread_drives);
    state.refresh_info = true;
}

void rebuild_at(ChooserState& state, const std::string& folder) {
    state.folder = folder;
    rebuild(state);
}

void open_drive(ChooserState& state, const std::string& root) {
    // The notice is drawn before the drive is asked, so it is already in place while the check
    // runs.
    show_chooser_reading(state);
    if (drivemediaready(root)) {
        show_folder(state, root);
    } else {
        state.info = "No media";
        // Turned off again because open_selected_entry has just asked for a description, which
        // would replace this message on the next frame.
        state.refresh_info = false;
    }
}

std::string path_down_to_cursor(const ChooserState& state) {
    std::string path;
    // The rows after the drives spell out the current folder from the root down. Their names are
    // joined without a separator, so each must bring its own: "/", "games/" and "old/" with the
    // cursor on the second give "/games/".
    for (int index = state.drive_count; index <= state.cursor; ++index)
        path += state.entries[index].file_name;
    return path;
}

// Gives the path of the entry when it is a file that can be picked.
std::string open_selected_entry(ChooserState& state) {
    state.info.clear();
    // Set before the entry is opened, so that the branches below can still overrule it.
    state.refresh_info = true;
    stop_previewed_song(state);

    const ChooserEntry entry = state.entries[state.cursor]; // a copy: the list may be rebuilt
    switch (entry.kind) {
    case RowKind::drive:
        open_drive(state, entry.file_name);
        break;
    case RowKind::root:
    case RowKind::path_element:
        show_folder(state, path_down_to_cursor(state));
        break;
    case RowKind::subfolder:
        show_folder(state, concat(state.folder, entry.file_name, '/'));
        break;
    case RowKind::file:
        return state.folder + entry.file_name;
    case RowKind::unselectable:
        break;
    }
    return "";
}

void jump_to_initial(ChooserState& state, const std::string& initial) {
    // Starts on the row after the cursor and wraps round, so pressing the same letter again moves
    // to the next match. With 5 rows and the cursor on 3, it tries 4, 0, 1 and 2. If nothing
    // matches, the cursor stays.
    for (int ahead = 1; ahead <= state.last(); ++ahead) {
        const int index = (state.cursor + ahead) % (state.last() + 1);
        const ChooserEntry& entry = state.entries[index];
        const bool is_target = entry.kind == RowKind::path_element ||
                               entry.kind == RowKind::subfolder || entry.kind == RowKind::file;
        // Only the caption is put in lower case, so the initial must arrive that way. Drives, the
        // root and unselectable rows are passed over.
        if (is_target && lowercase(entry.caption).starts_with(initial)) {
            state.cursor = index;
            state.refresh_info = true;
            return;
        }
    }
}

void jump_by_typed_key(ChooserState& state) {
    for (int scancode = key::digit_1; scancode <= key::slash; ++scancode) {
        // Keys without a character are skipped. The first pressed key in scancode order wins, and
        // the rest are ignored for this frame.
        const int character = key_chars[scancode][0];
        if (character != 0 && key_pressed(scancode)) {
            jump_to_initial(state, character_text(character));
            return;
        }
    }
}

std::string parent_folder(const std::string& folder) {
    // The closing separator is cut off first, or the search would find that one. "/a/b/" becomes
    // "/a/b" and gives "/a/", while "/" leaves nothing to search and is returned unchanged.
    const std::size_t separator = folder.substr(0, folder.size() - 1).rfind('/');
    return separator == std::string::npos ? folder : folder.substr(0, separator + 1);
}

void handle_shortcuts(ChooserState& state) {
    // While Ctrl is held, letters are commands and do not move the cursor. F5 and Backspace work
    // either way.
    if (!key_down(key::ctrl)) {
        jump_by_typed_key(state);
    } else if (key_pressed(key::h)) {
        state.hidden_too = !state.hidden_too;
        rebuild(state);
    }
    if (key_pressed(key::f5))
        rebuild(state, true);
    if (key_pressed(key::backspace))
        rebuild_at(state, parent_folder(state.folder));
}

std::string run_chooser(ChooserState& state, int frames_to_fade) {
    for (;;) {
        // Paired with dowait at the end of the loop, so the work of the frame counts towards its
        // length.
        setwait(default_frame_ms);
        poll_keys();
        if (key_pressed(key::escape))
            return "";
        // The move is tested first, so the cursor is handled on every frame, even when a
        // description is due anyway.
        if (listcursormove(state.cursor, state.top, 0, state.last(), state.rows) ||
            state.refresh_info)
            chooser_describe_entry(state);
        if (confirmkeypressed()) {
            // An empty string means that nothing was picked: the entry was a folder or drive, or
            // could not be selected, and the loop goes on.
            if (std::string picked = open_selected_entry(state); !picked.empty())
                return picked;
        }
        handle_shortcuts(state);

        draw_chooser(state);
        pageflip();
        pageclear(draw_page);
        // Counts down to a single fade: 1 fades in after the first frame has been drawn and
        // flipped, 3 after the third, and 0 never. The test for a positive count keeps it from
        // running below 0.
        if (frames_to_fade > 0 && --frames_to_fade == 0) {
            fadescreenin();
            poll_keys();
        }
        dowait();
    }
}

} // namespace

std::string file_chooser(ChooserKind kind, std::string& start_folder, const std::string& mask,
                         const std::string& temp, int fade_frame) {
    // When the fade comes with the first frame, the palette is reset beforehand, so the frame does
    // not appear in its colours before the fade.
    if (fade_frame == 1)
        paletteset(Palette{});
    if (chooser_last_folder.empty())
        chooser_last_folder = pathasfolder(platform::current_folder());
    // A reference to the string that supplied the folder, because the last folder visited is
    // written back to it. A caller who passes an empty string leaves it empty and shares
    // chooser_last_folder.
    std::string& remembered_folder = start_folder.empty() ? chooser_last_folder : start_folder;

    ChooserState state;
    // These must be set before rebuild_at, since the list is built from the state alone.
    state.kind = kind;
    state.mask = mask;
    state.temp = temp;
    state.rows = kind == ChooserKind::game ? rows_above_version_line : full_rows;
    rebuild_at(state, pathasfolder(remembered_folder));
    poll_keys();

    std::string picked = run_chooser(state, fade_frame);
    // The folder is kept even when the player leaves with Escape, and any preview is stopped on
    // either way out.
    remembered_folder = state.folder;
    songstop();
    stop_previewed_sound(state);
    return picked;
}
