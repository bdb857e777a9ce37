// Songs of the kinds that music programs write are played looped, through the real mixer as the
// player plays them, and cost little.
#include "sound_device/song_files.h"
#include "sound_device/watched_song.h"
#include "support/files.h"

#include <gmock/gmock.h>

#include <iostream>

void PrintTo(const SongFile& song, std::ostream* stream) {
    *stream << song.name;
}

namespace {

class OrdinarySongs : public testing::TestWithParam<SongFile> {};

TEST_P(OrdinarySongs, AreHeardAgainAfterTheirLength) {
    const SongFile& song = GetParam();
    write_bytes("song.mid", song.bytes);
    const Listened listened = play_watched("song.mid", listening::Way::looped, 3 * song.seconds);
    std::cout << listened << '\n';
    // Played once, even the longest sound would have faded by then.
    EXPECT_TRUE(listened.heard_between(2.5 * song.seconds, 3 * song.seconds)) << listened;
    expect_smooth(listened);
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, OrdinarySongs, testing::ValuesIn(ordinary_songs()),
                         [](const testing::TestParamInfo<SongFile>& song) {
                             return song.param.name;
                         });

} // namespace
