#include "platform/ogg.h"

#include "platform/byte_fields.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string_view>

namespace platform {

namespace {

// A page: "OggS", a version, flags, a position (8 bytes), the stream's serial number, the page's
// number, the checksum, the count of lacing values, the lacing values, then the packets' bytes,
// as many as the lacing values add up to. A packet goes on into the next lacing value after each
// value of 255, and into the next page after the last.
constexpr std::string_view capture = "OggS";
constexpr std::size_t flags_at = 5, serial_at = 14, checksum_at = 22, lacing_count_at = 26;
constexpr std::size_t lacing_at = 27;
constexpr int checksum_bytes = 4;
constexpr int continues_packet = 1; // flag: the page begins with the rest of a packet
constexpr int packet_goes_on = 255;

struct Page {
    std::size_t start = 0, body = 0, end = 0;
    bool continues_packet = false;
    std::uint32_t serial = 0;
};

// The part of a packet that lies in one page.
struct Piece {
    std::size_t page_start = 0, page_end = 0;
    std::size_t start = 0, size = 0;
};

// Vorbis identification header: type 1, "vorbis", a version (4 bytes), the channels, the sample
// rate (4 bytes), three bit rates (12 bytes), then the two block sizes as powers of two, the long
// one in the high four bits.
constexpr std::string_view vorbis_identification = "\x01vorbis";
constexpr std::size_t vorbis_rate_at = 12, vorbis_block_sizes_at = 28;
constexpr int shortest_block_power = 6, longest_block_power = 13; // what the decoder accepts

// Vorbis comment header: type 3, "vorbis", the vendor's name after its length (4 bytes), the
// number of comments (4 bytes), then each comment, "NAME=value", after its length.
constexpr std::string_view vorbis_comments = "\x03vorbis";
constexpr int length_bytes = 4;
// The mixer reads a loop from the comments whose names begin with these letters, in any case.
constexpr std::string_view loop_tag = "loop";
constexpr std::uint8_t remark_mark = '_';

// The mixer takes a stream for Opus when its first page holds Opus's header here. Opus decodes
// to 48000 samples a second, at most 120 ms of them from one packet.
constexpr std::string_view opus_header = "OpusHead";
constexpr std::size_t opus_header_at = 28;
constexpr double opus_rate = 48'000;
constexpr int longest_opus_packet = 5760;

constexpr std::array<std::uint32_t, 256> checksum_table = [] {
    constexpr std::uint32_t polynomial = 0x04C11DB7;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t value = byte << 24;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x8000'0000) != 0 ? value << 1 ^ polynomial : value << 1;
        table[byte] = value;
    }
    return table;
}();

std::optional<Page> page_at(std::span<const std::uint8_t> bytes, std::size_t start) {
    if (!holds_text(bytes, start, capture) || bytes.size() - start < lacing_at)
        return std::nullopt;
    const std::size_t lacing_count = bytes[start + lacing_count_at];
    const std::size_t body = start + lacing_at + lacing_count;
    if (body > bytes.size())
        return std::nullopt;
    std::size_t end = body;
    for (std::size_t value = 0; value < lacing_count; ++value)
        end += bytes[start + lacing_at + value];
    if (end > bytes.size() || ogg_page_checksum(bytes.subspan(start, end - start)) !=
                                  little_endian(bytes, start + checksum_at, checksum_bytes))
        return std::nullopt;
    return Page{.start = start,
                .body = body,
                .end = end,
                .continues_packet = (bytes[start + flags_at] & continues_packet) != 0,
                .serial = little_endian(bytes, start + serial_at, 4)};
}

// The decoders pass over bytes that are not a page, and take each page whose checksum holds, then
// look on after it. After a seek they may look inside a page's packets too: with `nested` the
// pages inside pages count as well.
template <typename Visit>
void visit_pages(std::span<const std::uint8_t> bytes, bool nested, Visit visit) {
    auto at = bytes.begin();
    while ((at = std::search(at, bytes.end(), capture.begin(), capture.end())) != bytes.end()) {
        const std::optional<Page> page = page_at(bytes, at - bytes.begin());
        if (page)
            visit(*page);
        at = page && !nested ? bytes.begin() + static_cast<std::ptrdiff_t>(page->end) : at + 1;
    }
}

// Hands visit each piece of a packet in the page, with whether the packet begins and ends there.
template <typename Visit>
void visit_pieces(std::span<const std::uint8_t> bytes, const Page& page, Visit visit) {
    std::size_t start = page.body, end = page.body;
    bool begins = !page.continues_packet;
    for (std::size_t value = page.start + lacing_at; value < page.body; ++value) {
        end += bytes[value];
        if (bytes[value] == packet_goes_on)
            continue;
        visit(Piece{page.start, page.end, start, end - start}, begins, true);
        start = end;
        begins = true;
    }
    if (start < end)
        visit(Piece{page.start, page.end, start, end - start}, begins, false);
}

// Each packet gives at most half a long block: a quarter of the block before and of its own.
std::optional<double> longest_vorbis_seconds(std::span<const std::uint8_t> bytes) {
    std::int64_t packets = 0, lowest_rate = 0, longest_block = 0;
    visit_pages(bytes, true, [&](const Page& page) {
        visit_pieces(bytes, page, [&](const Piece& piece, bool begins, bool ends) {
            packets += ends ? 1 : 0;
            const std::span<const std::uint8_t> packet = bytes.subspan(piece.start, piece.size);
            const std::int64_t rate = little_endian(packet, vorbis_rate_at, 4);
            if (!begins || !holds_text(packet, 0, vorbis_identification) || rate == 0 ||
                packet.size() <= vorbis_block_sizes_at)
                return;
            const int power = std::clamp(packet[vorbis_block_sizes_at] >> 4, shortest_block_power,
                                         longest_block_power);
            lowest_rate = lowest_rate == 0 ? rate : std::min(lowest_rate, rate);
            longest_block = std::max<std::int64_t>(longest_block, 1 << power);
        });
    });
    if (lowest_rate == 0)
        return std::nullopt;
    const std::int64_t most_samples = packets * longest_block / 2;
    return static_cast<double>(most_samples) / static_cast<double>(lowest_rate);
}

// A packet's first byte tells the length of its frames, and how many it holds; with the code 3
// the next byte tells how many.
int opus_packet_samples(std::span<const std::uint8_t> packet) {
    if (packet.empty())
        return longest_opus_packet;
    constexpr std::array silk_frames{480, 960, 1920, 2880}, celt_frames{120, 240, 480, 960};
    constexpr int last_silk = 11, last_hybrid = 15;
    const int configuration = packet[0] >> 3, code = packet[0] & 3;
    const int frame = configuration <= last_silk     ? silk_frames[configuration % 4]
                      : configuration <= last_hybrid ? silk_frames[configuration % 2]
                                                     : celt_frames[configuration % 4];
    const int counted = packet.size() > 1 ? packet[1] & 0x3F : 0;
    const int frames = code == 0 ? 1 : code < 3 ? 2 : counted > 0 ? counted : 48;
    return std::min(frame * frames, longest_opus_packet);
}

double longest_opus_seconds(std::span<const std::uint8_t> bytes) {
    std::int64_t samples = 0;
    visit_pages(bytes, true, [&](const Page& page) {
        visit_pieces(bytes, page, [&](const Piece& piece, bool begins, bool ends) {
            if (ends)
                samples += begins ? opus_packet_samples(bytes.subspan(piece.start, piece.size))
                                  : longest_opus_packet;
        });
    });
    return static_cast<double>(samples) / opus_rate;
}

// The bytes of a packet, wherever its pieces lie.
class PacketBytes {
public:
    PacketBytes(std::vector<std::uint8_t>& song, const std::vector<Piece>& pieces)
        : song_(song), pieces_(pieces) {
        for (const Piece& piece : pieces)
            size_ += piece.size;
    }

    std::size_t size() const {
        return size_;
    }

    // Null past the end.
    std::uint8_t* at(std::size_t offset) const {
        for (const Piece& piece : pieces_) {
            if (offset < piece.size)
                return &song_[piece.start + offset];
            offset -= piece.size;
        }
        return nullptr;
    }

    std::uint8_t byte(std::size_t offset) const {
        const std::uint8_t* found = at(offset);
        return found ? *found : 0;
    }

    std::uint32_t length(std::size_t offset) const {
        std::uint32_t number = 0;
        for (int byte_number = length_bytes - 1; byte_number >= 0; --byte_number)
            number = number << 8 | byte(offset + byte_number);
        return number;
    }

    bool holds(std::size_t offset, std::string_view text, bool any_case) const {
        for (std::size_t letter = 0; letter < text.size(); ++letter) {
            const int found = byte(offset + letter);
            if (found != text[letter] && (!any_case || std::tolower(found) != text[letter]))
                return false;
        }
        return true;
    }

private:
    std::vector<std::uint8_t>& song_;
    const std::vector<Piece>& pieces_;
    std::size_t size_ = 0;
};

// True when a tag was turned.
bool turn_loop_tags_into_remarks(const PacketBytes& packet) {
    if (!packet.holds(0, vorbis_comments, false))
        return false;
    std::size_t at = vorbis_comments.size();
    at += length_bytes + packet.length(at);
    const std::uint32_t count = packet.length(at);
    at += length_bytes;
    bool turned = false;
    for (std::uint32_t comment = 0; comment < count && at < packet.size(); ++comment) {
        const std::size_t length = packet.length(at);
        at += length_bytes;
        if (length >= loop_tag.size() && packet.holds(at, loop_tag, true)) {
            *packet.at(at) = remark_mark;
            turned = true;
        }
        at += length;
    }
    return turned;
}

} // namespace

std::optional<double> longest_ogg_seconds(std::span<const std::uint8_t> bytes) {
    if (holds_text(bytes, opus_header_at, opus_header))
        return longest_opus_seconds(bytes);
    return longest_vorbis_seconds(bytes);
}

// Each stream's packets are put together from their pieces as the decoder does: a packet whose
// start or end went missing is dropped.
std::vector<std::uint8_t> without_loop_tags(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> song(bytes.begin(), bytes.end());
    std::map<std::uint32_t, std::vector<Piece>> packets; // by stream
    std::vector<Piece> changed_pages;
    visit_pages(song, false, [&](const Page& page) {
        std::vector<Piece>& packet = packets[page.serial];
        visit_pieces(song, page, [&](const Piece& piece, bool begins, bool ends) {
            if (begins)
                packet.clear();
            else if (packet.empty())
                return;
            packet.push_back(piece);
            if (!ends)
                return;
            if (turn_loop_tags_into_remarks(PacketBytes(song, packet)))
                changed_pages.insert(changed_pages.end(), packet.begin(), packet.end());
            packet.clear();
        });
    });
    for (const Piece& changed : changed_pages) {
        const std::size_t start = changed.page_start;
        const std::uint32_t checksum =
            ogg_page_checksum(std::span(song).subspan(start, changed.page_end - start));
        for (int byte = 0; byte < checksum_bytes; ++byte)
            song[start + checksum_at + byte] = static_cast<std::uint8_t>(checksum >> 8 * byte);
    }
    return song;
}

std::uint32_t ogg_page_checksum(std::span<const std::uint8_t> page) {
    std::uint32_t checksum = 0;
    for (std::size_t at = 0; at < page.size(); ++at) {
        const bool in_field = at >= checksum_at && at < checksum_at + checksum_bytes;
        checksum = checksum << 8 ^ checksum_table[(checksum >> 24) ^ (in_field ? 0 : page[at])];
    }
    return checksum;
}

} // namespace platform
