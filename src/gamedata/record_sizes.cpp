/*
 * Answers how large the records of a lump are, from a fixed table or from the words of
 * "binsize.bin", and keeps single bits in the one word of "fixbits.bin". Readers step through a
 * lump by the stored size, while binsizewords takes the larger of both sizes for buffers.
 */
#include "gamedata/record_sizes.h"

#include "engine/debug_log.h"
#include "engine/records.h"
#include "engine/text.h"
#include "engine/words.h"
#include "gamedata/game_paths.h"
#include "gamedata/lump_bytes.h"

#include <array>

namespace {

struct RecordSizes {
    int current = 0;
    int when_absent = 0;
};

RecordSizes sizes_of(Binsize lump) {
    // The rows follow the order of Binsize, so a new value there needs its row here.
    constexpr std::array<RecordSizes, binsize_count> sizes{
        {{122, 0}, {84, 64}, {32, 0}, {34, 0}, {44, 40}, {48, 0}, {64, 0}, {96, 0}, {400, 400}}};
    const int id = static_cast<int>(lump);
    return is_index(id, binsize_count) ? sizes[id] : RecordSizes{};
}

int offset_of(Binsize lump) {
    return 2 * static_cast<int>(lump);
}

int fix_register() {
    std::array<int, 1> word{};
    wordsload(work_lump("fixbits.bin"), 0, word);
    return word[0];
}

} // namespace

int binsizedefault(Binsize lump) {
    return sizes_of(lump).when_absent;
}

int binsizecurrent(Binsize lump) {
    return sizes_of(lump).current;
}

int binsizestored(Binsize lump) {
    File file(work_lump("binsize.bin"), FileMode::read);
    // A file that ends before this word has no size for the lump: map_general is word 4, so below
    // 10 bytes its size is 40.
    if (file.size() < offset_of(lump) + 2)
        return binsizedefault(lump);
    file.seek(offset_of(lump));
    return fileread16(file) & 0xFFFF;
}

int checked_record_size(Binsize lump) {
    const int bytes = binsizestored(lump);
    if (bytes == 0)
        debuglogonce(concat("binsize.bin: record size ", static_cast<int>(lump), " is 0"));
    return bytes;
}

bool binsizewrite(Binsize lump, int bytes) {
    return wordsstore(work_lump("binsize.bin"), offset_of(lump), std::array{bytes});
}

int binsizewords(Binsize lump) {
    return words_in(maxvalue(binsizecurrent(lump), binsizestored(lump)));
}

bool readfixbit(int fix) {
    return is_index(fix, bits_per_word) && has_bit(fix_register(), fix);
}

bool writefixbit(int fix, bool applied) {
    if (!indexcheck(fix, bits_per_word, "fix"))
        return false;
    // The whole lump is replaced, so the other bits are read first and written back with the
    // changed one.
    const std::array word{with_bit(fix_register(), fix, applied)};
    return replace_lump(work_lump("fixbits.bin"), bytes_of_words(word));
}
