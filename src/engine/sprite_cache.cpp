/*
 * Reads sprite frame sets and palettes from files and shares them through two caches of counted
 * references. A load builds a text key, asks the cache, and on a miss reads the file and adds the
 * result. The cache's own reference keeps data that nobody uses until its entry is needed for
 * another key; if no entry can be spared, the cache grows. Emptying a cache does not disturb other
 * holders, whose references keep the data alive.
 */
#include "engine/sprite_cache.h"

#include "engine/files.h"
#include "engine/numbers.h"
#include "engine/paths.h"
#include "engine/records.h"
#include "engine/text.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int initial_cache_entries = 51;
constexpr int max_frames_in_set = 256;

// A ".pal" file either starts with this word and its last palette's number, or is a BSAVE file.
constexpr int palette_file_signature = 4444;
constexpr int palette_file_header_bytes = 16;

// An entry's users are the holders of its reference other than the cache itself.
template <typename Ref>
struct CacheEntry {
    std::string key;
    Ref held; // empty in a free entry
};
using FrameCacheEntry = CacheEntry<FrameSetRef>;
using SpritePaletteCacheEntry = CacheEntry<SpritePaletteRef>;

template <typename Entry>
struct Cache {
    // Entries below this index are not refilled merely because they have no users; for palettes
    // that is entry 0.
    int first_reusable = 0;
    std::vector<Entry> entries = std::vector<Entry>(initial_cache_entries);
};

Cache<FrameCacheEntry> frame_cache;
Cache<SpritePaletteCacheEntry> sprite_palette_cache{.first_reusable = 1};

// Returning the reference by value raises its count, so entry_to_fill leaves the entry alone while
// the caller holds on to it.
template <typename Ref>
Ref cache_find(const Cache<CacheEntry<Ref>>& cache, const std::string& key) {
    for (const auto& entry : cache.entries) {
        if (entry.held && entry.key == key)
            return entry.held;
    }
    return {};
}

// From start onwards, the first free entry is taken at once. Failing that, it is the last reusable
// one with a count of 1, which means that only the cache still holds it.
template <typename Ref>
std::optional<int> entry_to_fill(const Cache<CacheEntry<Ref>>& cache, int start) {
    std::optional<int> unused;
    for (int i = start; i < std::ssize(cache.entries); ++i) {
        if (!cache.entries[i].held)
            return i;
        if (cache.entries[i].held.use_count() == 1 && i >= cache.first_reusable)
            unused = i;
    }
    return unused;
}

template <typename Ref>
void cache_add(Cache<CacheEntry<Ref>>& cache, const std::string& key, const Ref& held, int start) {
    // A failed load is not remembered, so the next request tries the file again.
    if (!held)
        return;
    const int last = static_cast<int>(cache.entries.size()) - 1;
    const std::optional<int> index = entry_to_fill(cache, clampvalue(start, 0, last + 1));
    // With 51 entries last is 50, and 50 * 1.3 + 5 is 70, so the cache grows to 71 and the new
    // entry goes to index 51.
    if (!index)
        cache.entries.resize(round_even(last * 13.0L / 10 + 5) + 1);
    cache.entries[index.value_or(last + 1)] = {key, held};
}

template <typename Ref>
void cache_remove(Cache<CacheEntry<Ref>>& cache, Ref& held) {
    for (auto& entry : cache.entries) {
        if (entry.held == held)
            entry = {};
    }
    held.reset();
}

template <typename Ref>
void cache_reset(Cache<CacheEntry<Ref>>& cache, std::size_t size) {
    cache.entries.assign(size, {});
}

template <typename Ref>
CacheUsage cache_usage(const Cache<CacheEntry<Ref>>& cache) {
    CacheUsage usage{.capacity = static_cast<int>(cache.entries.size())};
    for (const auto& entry : cache.entries) {
        if (entry.held) {
            ++usage.entries;
            usage.users += static_cast<int>(entry.held.use_count()) - 1;
        }
    }
    return usage;
}

// The pixels go down each column, two to a byte, the upper one in the high nibble.
void unpack_columns(const Bytes& packed, SpriteFrame& frame) {
    // Halves round to even when the bytes are counted, so 9 pixels come in 4 bytes and 15 in 8.
    // Taking the smaller number leaves the ninth pixel blank and ignores the sixteenth.
    const auto pixels = std::min(std::ssize(frame.image), 2 * std::ssize(packed));
    for (int i = 0; i < pixels; ++i) {
        const int colour = i % 2 == 0 ? packed[i / 2] >> 4 : packed[i / 2] & 0x0F;
        // The row is i % height and the column i / height. With height 3 and width 2, i = 4 is row
        // 1 of column 1, at index 1 * 2 + 1 = 3.
        frame.image[i % frame.height * frame.width + i / frame.height] = colour;
    }
    framemaskzero(frame);
}

FrameSetRef read_frames(const std::string& path, int record, int count, int width, int height) {
    const SpriteFrame blank = framecreate(width, height);
    File file(path, FileMode::read);
    if (!file || blank.image.empty() || !in_range(count, 1, max_frames_in_set))
        return {};

    Bytes packed(round_even(width * height / 2.0L));
    // A record is a whole set: with 8 frames of 20 by 20 pixels, 200 bytes each, record 2 starts
    // at byte 3200.
    file.seek(std::int64_t{record} * count * std::ssize(packed));
    std::vector<SpriteFrame> frames(count, blank);
    for (SpriteFrame& frame : frames) {
        file.read(packed);
        unpack_columns(packed, frame);
    }
    return std::make_shared<const std::vector<SpriteFrame>>(std::move(frames));
}

SpritePaletteRef read_palette(const std::string& path, int number) {
    File file(path, FileMode::read);
    if (!file || number < 0)
        return {};
    const bool has_header = fileread16(file) == palette_file_signature;
    // The second word is read only after the signature. A BSAVE file has no such number to check
    // against.
    if (has_header && fileread16(file) < number)
        return {};

    SpritePalette palette;
    file.seek((has_header ? palette_file_header_bytes : bsave_header_bytes) +
              number * std::ssize(palette));
    file.read(palette);
    return std::make_shared<const SpritePalette>(palette);
}

} // namespace

FrameSetRef frameload(const std::string& file, int record, int count, int width, int height) {
    // Neither the folder nor the sizes are part of the key, so calls with the same file name and
    // record must agree on them.
    const std::string key = concat(pathfilename(file), '#', record);
    FrameSetRef frames = framecachefind(key);
    if (!frames) {
        frames = read_frames(file, record, count, width, height);
        framecacheadd(key, frames);
    }
    return frames;
}

// Gives up this reference only. The cache keeps the set for the next frameload, whereas framefree
// removes it there too.
void frameunload(FrameSetRef& frames) {
    frames.reset();
}

// The pointer is good only while some reference to the set remains.
const SpriteFrame* frameat(const FrameSetRef& frames, int index) {
    return frames && is_index(index, std::ssize(*frames)) ? &(*frames)[index] : nullptr;
}

SpritePaletteRef spritepaletteload(const std::string& file, int number, int default_of) {
    // default_of only tells entries apart; the colours read do not depend on it.
    const std::string key = concat(pathfilename(file), '#', number, ':', default_of);
    SpritePaletteRef palette = spritepalettecachefind(key);
    if (!palette) {
        palette = read_palette(file, number);
        spritepalettecacheadd(key, palette);
    }
    return palette;
}

void spritepaletterelease(SpritePaletteRef& palette) {
    palette.reset();
}

FrameSetRef framecachefind(const std::string& key) {
    return cache_find(frame_cache, key);
}

void framecacheadd(const std::string& key, const FrameSetRef& frames, int start) {
    cache_add(frame_cache, key, frames, start);
}

void framecacheclear() {
    cache_reset(frame_cache, frame_cache.entries.size());
}

SpritePaletteRef spritepalettecachefind(const std::string& key) {
    return cache_find(sprite_palette_cache, key);
}

void spritepalettecacheadd(const std::string& key, const SpritePaletteRef& palette, int start) {
    cache_add(sprite_palette_cache, key, palette, start);
}

void spritepalettecacheclear() {
    cache_reset(sprite_palette_cache, sprite_palette_cache.entries.size());
}

void framefree(FrameSetRef& frames) {
    cache_remove(frame_cache, frames);
}

void spritepalettefree(SpritePaletteRef& palette) {
    cache_remove(sprite_palette_cache, palette);
}

void enginelibinit() {
    cache_reset(frame_cache, initial_cache_entries);
    cache_reset(sprite_palette_cache, initial_cache_entries);
}

void enginelibexit() {
    // No entries are left, yet a later load still finds room: cache_add grows an empty cache to 5.
    cache_reset(frame_cache, 0);
    cache_reset(sprite_palette_cache, 0);
}

CacheUsage framecacheusage() {
    return cache_usage(frame_cache);
}

CacheUsage spritepalettecacheusage() {
    return cache_usage(sprite_palette_cache);
}
