/*
 * Produces the information line for the entry under the cursor and starts its sound when it has
 * one. chooser_describe_entry silences the previous preview, then preview gives places a fixed
 * word and sends files on to preview_file, which works by the chooser's kind. The slot of a
 * playing sound effect is kept in the state, so that stop_previewed_sound can free it later.
 */
#include "chooser/previews.h"

#include "chooser/file_checks.h"
#include "engine/bmp.h"
#include "engine/text.h"
#include "gamedata/converters.h"

namespace {

constexpr int unnumbered_effect = -1;

std::string bitmap_text(ChooserKind kind, const std::string& path) {
    BmpHeader bitmap;
    // An unreadable header leaves the information line empty.
    if (!bmpheaderread(path, bitmap))
        return "";
    // Only a true-colour palette is read from the pixels, so only there does the size matter.
    if (kind == ChooserKind::master_palette && bitmap.bits_per_pixel != 24)
        return concat(bitmap.bits_per_pixel, "-bit color BMP");
    return concat(bitmap.width, '*', bitmap.height, " pixels, ", bitmap.bits_per_pixel,
                  "-bit color");
}

void play_sound(ChooserState& state, const std::string& path) {
    state.preview_slot = LoadSound(path, unnumbered_effect);
    effectstart(state.preview_slot, false, true);
}

// Gives the file's information line.
std::string preview_file(ChooserState& state, const ChooserEntry& entry) {
    const std::string path = state.folder + entry.file_name;
    switch (state.kind) {
    case ChooserKind::any_file:
    case ChooserKind::game:
        break;
    case ChooserKind::old_song:
        // Tested again with BAM alone, so another format that passed the listing check is named as
        // invalid and not played.
        if (!chooser_audio_file_ok(path, audio_format::bam))
            return entry.file_name + " is not a valid BAM file";
        songplay(path);
        break;
    case ChooserKind::master_palette:
        if (has_mas_extension(path))
            return mas_format_name(path).value_or("Not a valid MAS file");
        return bitmap_text(state.kind, path);
    case ChooserKind::picture:
    case ChooserKind::backdrop:
        return bitmap_text(state.kind, path);
    case ChooserKind::song:
    case ChooserKind::sound_effect:
        // This comes before the unselectable test because an MP3 is unselectable when the tools
        // are absent. The user then reads which tools are needed, not that the file is invalid.
        if (musicformatof(path) == audio_format::mp3)
            return chooser_mp3_note();
        // Leaves the switch without playing, so the fault stored by checked_entry is shown.
        if (entry.kind == RowKind::unselectable)
            break;
        if (state.kind == ChooserKind::song)
            songplay(path);
        else
            play_sound(state, path);
        break;
    }
    // A game's description or a file's fault. It is empty for a song or sound that has just
    // started.
    return entry.info;
}

std::string preview(ChooserState& state, const ChooserEntry& entry) {
    switch (entry.kind) {
    case RowKind::drive:
        return "Drive";
    case RowKind::root:
        return "Root";
    case RowKind::path_element:
        return "Directory";
    case RowKind::subfolder:
        return "Subdirectory";
    case RowKind::file:
    case RowKind::unselectable:
        break;
    }
    return preview_file(state, entry);
}

} // namespace

void chooser_describe_entry(ChooserState& state) {
    // Both stops must precede preview, since play_sound overwrites preview_slot and the old slot
    // could no longer be freed.
    stop_previewed_song(state);
    stop_previewed_sound(state);
    // The cursor must point at an existing entry, as the index is not checked.
    state.info = preview(state, state.entries[state.cursor]);
    state.refresh_info = false;
}

void stop_previewed_song(const ChooserState& state) {
    // For other kinds no song was started here, so music that is already playing goes on.
    if (state.kind == ChooserKind::old_song || state.kind == ChooserKind::song)
        songstop();
}

void stop_previewed_sound(ChooserState& state) {
    effectslotfree(state.preview_slot);
    // Forgetting the slot keeps a second call from freeing it again.
    state.preview_slot = no_effect_slot;
}

std::string chooser_mp3_note() {
    return mp3toolsfound() ? "Cannot preview MP3, try importing"
                           : "madplay & oggenc required. See README";
}
