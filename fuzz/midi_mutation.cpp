/*
 * Mutates a song by parsing it into tracks of events, changing a few things and writing it out
 * again with fresh chunk lengths. Reading and writing meet in Event, whose body carries its own
 * status byte, so that events can be removed, copied or moved without regard to their neighbours.
 * A song that has been read has at least one track; the changes rely on that and keep it so. Input
 * that cannot be read goes to the byte mutator, as does a share of the rest.
 */
#include "fuzz/midi_mutation.h"

#include "fuzz/harness.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace fuzz {
namespace {

constexpr std::size_t header_size = 14;
constexpr std::size_t largest_song = 4096; // the fuzzers' inputs

struct Event {
    std::uint32_t delta = 0;
    Bytes body; // from the status byte on, which is always written
};

// The header stays as raw bytes, since only the track count at 10 and 11 and the division at 12
// and 13 are ever changed.
struct Song {
    Bytes header;
    std::vector<std::vector<Event>> tracks;
};

// A loose reading: it stops at the first track that makes no sense, and leaves that out.
struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
    bool failed = false;

    // Past the end this returns 0 and raises `failed` without moving, so that callers can read on
    // and check once when they are done.
    int byte() {
        if (at >= bytes.size()) {
            failed = true;
            return 0;
        }
        return bytes[at++];
    }

    // Seven bits to a byte, highest first, with the top bit set on all but the last: 0x83 0x60
    // gives 3 * 128 + 96 = 480. A fourth byte with its top bit set is a failure, so a good value
    // has at most 28 bits.
    std::uint32_t quantity() {
        std::uint32_t number = 0;
        for (int count = 0; count < 4; ++count) {
            const int next = byte();
            number = number << 7 | (next & 0x7F);
            if (next < 0x80)
                return number;
        }
        failed = true;
        return number;
    }

    std::uint32_t number(int count) {
        std::uint32_t value = 0;
        while (count-- > 0)
            value = value << 8 | byte();
        return value;
    }
};

// The inverse of Reader::quantity: 480 is 0 at shifts 21 and 14, gives 0x83 at shift 7 and ends
// with 0x60. The last byte is written even for 0. Bits beyond the 28th would be lost.
void append_quantity(Bytes& bytes, std::uint32_t number) {
    for (int shift = 21; shift > 0; shift -= 7) {
        if (number >> shift != 0)
            bytes.push_back(0x80 | (number >> shift & 0x7F));
    }
    bytes.push_back(number & 0x7F);
}

// `status` outlives the call, because an event may leave its status byte out and so repeat the
// previous one. A first byte below 0x80 is then already data, and the reader steps back to it.
std::optional<Event> read_event(Reader& reader, int& status) {
    Event event{.delta = reader.quantity()};
    const int first = reader.byte();
    if (first >= 0x80)
        status = first;
    else
        --reader.at;
    // Still 0 when a track opens with a data byte, as there is no earlier status to repeat.
    if (status < 0x80)
        return std::nullopt;
    event.body.push_back(static_cast<std::uint8_t>(status));
    const std::size_t start = reader.at;
    if (status == 0xFF)
        reader.byte();
    if (status >= 0xF0) {
        const std::uint32_t length = reader.quantity();
        // A length that runs beyond the file lands one past its end, which the check below turns
        // into a failure.
        reader.at = std::min(reader.at + length, reader.bytes.size() + 1);
    } else {
        // Statuses 0xC0 to 0xDF have one data byte, the other channel messages two: 0xD3 & 0xE0 is
        // 0xC0, but 0x93 & 0xE0 is 0x80.
        reader.at += (status & 0xE0) == 0xC0 ? 1 : 2;
    }
    if (reader.failed || reader.at > reader.bytes.size())
        return std::nullopt;
    event.body.insert(event.body.end(), reader.bytes.begin() + start,
                      reader.bytes.begin() + reader.at);
    return event;
}

std::optional<Song> read_song(const Bytes& bytes) {
    if (bytes.size() < header_size)
        return std::nullopt;
    Song song{.header = Bytes(bytes.begin(), bytes.begin() + header_size)};
    Reader reader{.bytes = bytes, .at = header_size};
    while (reader.at + 8 <= bytes.size()) {
        reader.at += 4; // the chunk's name
        const std::uint32_t length = reader.number(4);
        // Capped at the file's end, so that a last track which claims too much is still read.
        const std::size_t end = std::min<std::size_t>(reader.at + length, bytes.size());
        std::vector<Event> track;
        int status = 0;
        while (reader.at < end) {
            std::optional<Event> event = read_event(reader, status);
            if (!event)
                return song.tracks.empty() ? std::nullopt : std::optional(song);
            track.push_back(std::move(*event));
        }
        song.tracks.push_back(std::move(track));
    }
    return song.tracks.empty() ? std::nullopt : std::optional(song);
}

Bytes written(const Song& song) {
    // The track count in the header is copied as it stands; keeping it right is up to
    // change_header.
    Bytes bytes = song.header;
    for (const std::vector<Event>& track : song.tracks) {
        Bytes data;
        for (const Event& event : track) {
            append_quantity(data, event.delta);
            data.insert(data.end(), event.body.begin(), event.body.end());
        }
        bytes.insert(bytes.end(), {'M', 'T', 'r', 'k'});
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<std::uint8_t>(data.size() >> shift));
        bytes.insert(bytes.end(), data.begin(), data.end());
    }
    return bytes;
}

// Events of the kinds that the synthesizer treats in a way of its own.
Bytes telling_event(Dice& dice) {
    constexpr std::array<std::uint8_t, 10> meta_types = {0x01, 0x02, 0x03, 0x05, 0x06,
                                                         0x07, 0x2F, 0x51, 0x58, 0x7F};
    switch (dice.below(8)) {
    case 0: { // a meta event, of any length that its kind allows
        const std::uint8_t type = dice.pick(meta_types);
        if (type == 0x2F)
            return {0xFF, 0x2F, 0};
        if (type == 0x51)
            return {0xFF, 0x51, 3, 0, 0, static_cast<std::uint8_t>(dice.below(2))};
        if (type == 0x58)
            return {0xFF, 0x58, 4, 4, 2, 24, 8};
        return {0xFF, type, 1, 'x'};
    }
    case 1: // a tempo at an edge, or an ordinary one
        // The three bytes are microseconds per quarter note, highest first: 0 to 65,281 when the
        // first is 0, and 16,711,680 or more when it is 0xFF.
        return {0xFF,
                0x51,
                3,
                static_cast<std::uint8_t>(dice.one_in(2) ? 0 : 0xFF),
                static_cast<std::uint8_t>(dice.below(256)),
                static_cast<std::uint8_t>(dice.below(2))};
    case 2:
        return {0xF0, 0};
    case 3: // a message split into packets
        // The first has no closing 0xF7 and the second is a continuation that has one. As they are
        // drawn apart, a start may lack its end and an end its start.
        return dice.one_in(2) ? Bytes{0xF0, 2, 0x43, 0x10} : Bytes{0xF7, 2, 0x4C, 0xF7};
    case 4:
        return {0xF0, 5, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    case 5:
        return {0xB0, static_cast<std::uint8_t>(dice.one_in(2) ? 121 : 123), 0};
    case 6:
        return {static_cast<std::uint8_t>(0x90 | dice.below(16)),
                static_cast<std::uint8_t>(dice.below(128)),
                static_cast<std::uint8_t>(dice.below(128))};
    default:
        return {static_cast<std::uint8_t>(0xB0 | dice.below(16)),
                static_cast<std::uint8_t>(dice.below(128)),
                static_cast<std::uint8_t>(dice.below(128))};
    }
}

std::uint32_t telling_delta(Dice& dice) {
    switch (dice.below(4)) {
    case 0:
        return 0;
    case 1:
        return dice.below(8);
    case 2:
        return dice.below(1000);
    default:
        // Cut to the 28 bits that append_quantity can write; -1 becomes 0x0FFFFFFF, the longest
        // delta there is.
        return static_cast<std::uint32_t>(dice.telling_number()) & 0x0FFFFFFF;
    }
}

// A track may be empty, so the changes that need an event test `size` first, and an insertion caps
// its position at the end.
void change_event(Song& song, Dice& dice) {
    std::vector<Event>& track = song.tracks[dice.below(static_cast<int>(song.tracks.size()))];
    const int size = static_cast<int>(track.size());
    // The last events of a track are the ones that decide how long it takes.
    const int at =
        size > 0 && dice.one_in(3) ? size - 1 - dice.below(std::min(size, 3)) : dice.below(size);
    switch (dice.below(8)) {
    case 0:
        if (size > 0)
            track.erase(track.begin() + at);
        break;
    case 1:
        if (size > 0)
            track[at].delta = telling_delta(dice);
        break;
    case 2:
        if (size > 0)
            track[at].body = telling_event(dice);
        break;
    case 3:
        track.insert(track.begin() + std::min(at, size),
                     Event{telling_delta(dice), telling_event(dice)});
        break;
    case 4: // a flood: many of one event at one moment, or a tick apart
        if (size > 0) {
            // The copies go in front of the original, which keeps its own delta and so still comes
            // as long after them as it came after its predecessor. A thousand three-byte events
            // with one-byte deltas take 4000 bytes, which just leaves room in `largest_song` for a
            // short song.
            Event copy = track[at];
            copy.delta = dice.one_in(2) ? 0 : 1;
            track.insert(track.begin() + at, dice.between(10, 1000), copy);
        }
        break;
    case 5: // all of a track at one moment
        for (Event& event : track)
            event.delta = 0;
        break;
    case 6: { // a tempo so fast that a block passes far beyond the next, slow one
        const Bytes fast = {0xFF, 0x51, 3, 0, 0, 1}, slow = {0xFF, 0x51, 3, 0xFF, 0xFF, 0xFF};
        const auto where = track.begin() + std::min(at, size);
        // The second insertion starts from the iterator that the first returns, since `where` may
        // no longer be valid. The slow tempo thus follows the fast one by a single tick.
        track.insert(track.insert(where, Event{telling_delta(dice), fast}) + 1, Event{1, slow});
        break;
    }
    default:
        if (size > 0)
            track.erase(track.begin() + at, track.end());
    }
}

void change_header(Song& song, Dice& dice) {
    if (dice.one_in(2)) { // the division
        constexpr std::array<int, 6> divisions = {0, 1, 96, 480, 0x7FFF, 0xE728};
        // Stored high byte first, so 480 becomes 0x01 0xE0. The last value has its top bit set,
        // which in a MIDI file means time-code units instead of ticks per quarter note.
        const int division = dice.pick(divisions);
        song.header[12] = static_cast<std::uint8_t>(division >> 8);
        song.header[13] = static_cast<std::uint8_t>(division);
    } else if (dice.one_in(2) && !song.tracks.empty()) { // one more track, or one fewer
        // A lone track is doubled and never removed, as change_event must have one to choose from.
        if (dice.one_in(2) || song.tracks.size() == 1)
            song.tracks.push_back(song.tracks[dice.below(static_cast<int>(song.tracks.size()))]);
        else
            song.tracks.pop_back();
    }
    // Done even when nothing above was changed, so a count that disagreed with the tracks read is
    // put right here.
    song.header[10] = static_cast<std::uint8_t>(song.tracks.size() >> 8);
    song.header[11] = static_cast<std::uint8_t>(song.tracks.size());
}

} // namespace

void mutate_midi(Bytes& song, Dice& dice) {
    std::optional<Song> read = dice.one_in(4) ? std::nullopt : read_song(song);
    if (!read) {
        mutate_bytes(song, dice);
        return;
    }
    for (int changes = dice.between(1, 3); changes > 0; --changes) {
        if (dice.one_in(5))
            change_header(*read, dice);
        else
            change_event(*read, dice);
    }
    Bytes changed = written(*read);
    // A result that has grown too long is thrown away, and the input stays as it was.
    if (changed.size() <= largest_song)
        song = std::move(changed);
}

} // namespace fuzz
