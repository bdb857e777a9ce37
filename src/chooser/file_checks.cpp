/*
 * Decides how a file appears in the list: selectable, unselectable with a reason, or not at all.
 * checked_entry picks the test by the chooser's kind, comparing opening bytes for some audio
 * formats and .mas files, and the header for bitmaps. For a game it fetches the captions to show
 * instead of testing. The audio and .mas checks are public because the previews use them too.
 */
#include "chooser/file_checks.h"

#include "engine/bmp.h"
#include "engine/files.h"
#include "engine/lumps.h"
#include "engine/pages.h"
#include "engine/paths.h"
#include "engine/records.h"
#include "engine/text.h"
#include "gamedata/converters.h"
#include "gamedata/game_paths.h"

namespace {

constexpr int palette_grid_side = 16;

// A failed read yields an empty optional, which never equals a value, so it counts as a mismatch
// without a test of its own.
bool file_starts_with(const std::string& path, std::string_view start) {
    return filereadall(path, text_length(start)) == Bytes(start.begin(), start.end());
}

// A picture may be smaller than the page, but a backdrop must match it exactly. What remains is
// the master palette: 8-bit at any size, or 24-bit with 16 by 16 pixels, so 32 by 8 fails although
// it has as many pixels.
bool bitmap_suits(ChooserKind kind, const BmpHeader& bitmap) {
    const int bits = bitmap.bits_per_pixel;
    if (kind == ChooserKind::picture)
        return bits == 4 && bitmap.width <= page_width && bitmap.height <= page_height;
    if (kind == ChooserKind::backdrop)
        return (bits == 8 || bits == 24) && bitmap.width == page_width &&
               bitmap.height == page_height;
    return bits == 8 ||
           (bits == 24 && bitmap.width == palette_grid_side && bitmap.height == palette_grid_side);
}

ChooserEntry file_entry(const std::string& path, bool selectable, const std::string& fault = "") {
    const std::string name = pathfilename(path);
    if (selectable)
        return {RowKind::file, name, name, ""};
    return {RowKind::unselectable, name, name, fault};
}

std::optional<ChooserEntry> bitmap_entry(ChooserKind kind, const std::string& path) {
    BmpHeader bitmap;
    if (!bmpheaderread(path, bitmap))
        return std::nullopt;
    // A bitmap with a readable header but the wrong shape is still listed, as unselectable. Only
    // an unreadable header keeps the file out.
    return file_entry(path, bitmap_suits(kind, bitmap));
}

ChooserEntry game_entry(const std::string& path, const std::string& temp) {
    const std::string copy = temp + game_captions_lump;
    filedeleteifexists(copy); // a game without the lump must not get another's
    lumpfetch(path, game_captions_lump, temp);
    const GameCaptions captions = read_game_captions(copy);
    filedeleteifexists(copy);

    const std::string name = pathfilename(path);
    // Only the caption takes the long name. file_name must stay the real name, since paths are
    // built from it.
    return {RowKind::file, name, captions.long_name.empty() ? name : captions.long_name,
            captions.description};
}

} // namespace

std::optional<ChooserEntry> checked_entry(const ChooserState& state, const std::string& file_name) {
    const std::string path = state.folder + file_name;
    switch (state.kind) {
    case ChooserKind::any_file:
        break;
    case ChooserKind::old_song:
    case ChooserKind::song:
        return file_entry(path, chooser_audio_file_ok(path, song_formats),
                          "Not a valid music file");
    case ChooserKind::sound_effect:
        return file_entry(path, chooser_audio_file_ok(path, sound_effect_formats),
                          "Not a valid sound effect file");
    case ChooserKind::master_palette:
        // Both .mas and .bmp files are listed for this kind, so the extension chooses the check.
        if (has_mas_extension(path))
            return file_entry(path, mas_format_name(path).has_value());
        return bitmap_entry(state.kind, path);
    case ChooserKind::picture:
    case ChooserKind::backdrop:
        return bitmap_entry(state.kind, path);
    case ChooserKind::game:
        return game_entry(path, state.temp);
    }
    return file_entry(path, true);
}

bool chooser_audio_file_ok(const std::string& path, int accepted_formats) {
    // Masking drops a format the caller does not accept, so a BAM file is refused as a sound
    // effect before it is opened.
    switch (musicformatof(path) & accepted_formats) {
    case audio_format::unknown:
        return false;
    case audio_format::bam:
        return file_starts_with(path, "CBMF");
    case audio_format::midi:
        return file_starts_with(path, "MThd");
    case audio_format::xm:
        return file_starts_with(path, "Extended Module: ");
    case audio_format::mp3:
        // The content of an MP3 is not examined. It is accepted only while the tools to convert it
        // are present.
        return mp3toolsfound();
    default:
        return true;
    }
}

bool has_mas_extension(const std::string& path) {
    return lowercase(pathextension(path)) == "mas";
}

std::optional<std::string> mas_format_name(const std::string& path) {
    // Bytes compare by length as well as content, so a file with fewer than the seven bytes below
    // matches neither header.
    const std::optional<Bytes> header = filereadall(path, bsave_header_bytes);
    if (header == Bytes{bsave_marker, 0x0D, 0x9E, 0, 0, 0, 6})
        return "MAS format";
    if (header == Bytes{bsave_marker, 0xD9, 0x9E, 0, 0, 0, 6})
        return "MAS format (TintKit)";
    return std::nullopt;
}
