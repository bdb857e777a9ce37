// After its signature a song is a run of commands. A byte from 0x80 up is a delay; any other has
// the command in its high nibble and a channel or a label in its low one. MIDI has no jumps, so
// they are unrolled.
#include "engine/bam_to_midi.h"

#include "engine/files.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view signature = "CBMF";
constexpr std::int64_t max_song_bytes = 1 << 23;

namespace command {
constexpr int end = 0;
constexpr int note_on = 1; // then the note
constexpr int note_off = 2;
constexpr int instrument = 3; // then an FmPatch
constexpr int label = 5;
constexpr int jump = 6; // then a count
constexpr int go_back = 7;
} // namespace command

constexpr int first_delay_byte = 0x80;
constexpr int ticks_per_delay_step = 4;
constexpr int max_repeat_count = 253;
constexpr int endless_count = 255;
constexpr int nibble_values = 16;

// Jumps can go round for ever, or multiply without bound; such a song is cut off here. The limit
// also keeps the longest run of delays within MIDI's 28 bits.
constexpr int max_commands = 200'000;

namespace midi {
constexpr int note_off = 0x80;
constexpr int note_on = 0x90;
constexpr int controller = 0xB0;
constexpr int program = 0xC0;
constexpr int meta = 0xFF;
constexpr int meta_end_of_track = 0x2F;
constexpr int meta_tempo = 0x51;
constexpr int loop_start_controller = 111;
constexpr int attack_velocity = 0x60;
constexpr int release_velocity = 0x40;
constexpr int data_bits = 0x7F;
constexpr int ticks_per_quarter = 37;
} // namespace midi

struct KnownPatch {
    FmPatch patch;
    int program;
};

// The first match counts: the standard patches come first, then their alternatives.
constexpr KnownPatch known_patches[] = {
    {{0x21, 0x31, 0x4F, 0x80, 0xF2, 0x72, 0x52, 0x73, 0x00, 0x00, 0x06}, 0},
    {{0x01, 0x01, 0x4B, 0x83, 0xF2, 0x92, 0x50, 0x76, 0x00, 0x00, 0x06}, 1},
    {{0x13, 0x11, 0xC6, 0x05, 0xF2, 0xF1, 0xF5, 0xF5, 0x01, 0x00, 0x00}, 2},
    {{0x02, 0x01, 0x50, 0x0E, 0xF1, 0xD2, 0x50, 0x76, 0x00, 0x00, 0x06}, 1},
    {{0x01, 0x01, 0x4B, 0x0E, 0xF1, 0xD2, 0x50, 0x76, 0x00, 0x00, 0x06}, 1},
};

struct Label {
    std::optional<std::size_t> position;
    std::optional<int> repeats_left;
};

struct Conversion {
    Bytes song;
    std::size_t position = signature.size();
    std::array<int, nibble_values> last_notes{};
    std::array<Label, nibble_values> labels{};
    std::optional<std::size_t> return_position;
    int pending_delay = 0; // in ticks
    Bytes track;
};

// Past the end of the song this gives 0, which is also the end command.
std::uint8_t next_byte(Conversion& state) {
    return state.position < state.song.size() ? state.song[state.position++] : 0;
}

// The delay goes first, seven bits to a byte, with bit 7 set on all but the last.
void write_event(Conversion& state, std::initializer_list<int> event) {
    for (int shift = 21; shift > 0; shift -= 7) {
        if (state.pending_delay >> shift != 0)
            state.track.push_back(0x80 | (state.pending_delay >> shift & midi::data_bits));
    }
    state.track.push_back(state.pending_delay & midi::data_bits);
    state.pending_delay = 0;
    for (const int byte : event)
        state.track.push_back(byte);
}

// Coming back to a label, or from an endless jump, skips one byte. Songs are heard that way.
std::size_t landing_position(const Conversion& state) {
    return state.position + 1;
}

void jump(Conversion& state, Label& label, int count) {
    if (!label.position)
        return;
    if (count == endless_count && !state.return_position) {
        state.return_position = landing_position(state);
        state.position = *label.position;
    } else if (count <= max_repeat_count) {
        const int repeats = label.repeats_left.value_or(count);
        label.repeats_left.reset();
        if (repeats > 0) {
            label.repeats_left = repeats - 1;
            state.position = *label.position;
        }
    }
}

void convert_command(Conversion& state, int kind, int number) {
    switch (kind) {
    case command::note_on:
        // With bit 7 set, the note would be read as the start of another event.
        state.last_notes[number] = next_byte(state) & midi::data_bits;
        write_event(state,
                    {midi::note_on + number, state.last_notes[number], midi::attack_velocity});
        break;
    case command::note_off:
        write_event(state,
                    {midi::note_off + number, state.last_notes[number], midi::release_velocity});
        break;
    case command::instrument: {
        FmPatch patch;
        std::ranges::generate(patch, [&state] { return next_byte(state); });
        write_event(state, {midi::program + number, bampatchprogram(patch)});
        break;
    }
    case command::label:
        if (number == 0)
            write_event(state, {midi::controller, midi::loop_start_controller, midi::data_bits});
        state.labels[number].position = landing_position(state);
        break;
    case command::jump:
        jump(state, state.labels[number], next_byte(state));
        break;
    case command::go_back:
        state.position = state.return_position.value_or(state.position);
        state.return_position.reset();
        break;
    }
}

Bytes convert_track(Bytes song) {
    Conversion state{.song = std::move(song)};
    write_event(state, {midi::meta, midi::meta_tempo, 3, 0x07, 0xA1, 0x20}); // 0.5 s a quarter
    for (int done = 0; done < max_commands; ++done) {
        const int byte = next_byte(state);
        if (byte / nibble_values == command::end)
            break;
        if (byte >= first_delay_byte)
            state.pending_delay += (byte - first_delay_byte + 1) * ticks_per_delay_step;
        else
            convert_command(state, byte / nibble_values, byte % nibble_values);
    }
    write_event(state, {midi::meta, midi::meta_end_of_track, 0});
    return state.track;
}

void append_chunk(Bytes& file, std::string_view name, const Bytes& data) {
    for (const char letter : name)
        file.push_back(letter);
    for (int shift = 24; shift >= 0; shift -= 8)
        file.push_back(data.size() >> shift & 0xFF);
    file.insert(file.end(), data.begin(), data.end());
}

} // namespace

void bammidiconvert(const std::string& song_file, const std::string& midi_file) {
    std::optional<Bytes> song = filereadall(song_file, max_song_bytes);
    if (!song || song->size() < signature.size() ||
        !std::equal(signature.begin(), signature.end(), song->begin()))
        return;

    Bytes file;
    append_chunk(file, "MThd", {0, 0, 0, 1, 0, midi::ticks_per_quarter}); // format 0, one track
    append_chunk(file, "MTrk", convert_track(std::move(*song)));

    const std::string path = midi_file.empty() ? song_file + ".mid" : midi_file;
    filedeleteifexists(path);
    filewriteall(path, file);
}

int bampatchprogram(const FmPatch& patch) {
    const KnownPatch* known = std::ranges::find(known_patches, patch, &KnownPatch::patch);
    return known != std::end(known_patches) ? known->program : 0;
}
