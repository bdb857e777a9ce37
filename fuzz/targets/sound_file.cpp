// Any bytes as a sound effect of each format, and as an Ogg song whose loop tags are taken out, as
// the player looks through them before the mixer gets them.
#include "builder/audio.h"
#include "builder/bytes.h"
#include "fuzz/harness.h"
#include "platform/ogg.h"
#include "platform/sound_files.h"

namespace fuzz {
namespace {

Bytes text(std::string_view letters) {
    return {letters.begin(), letters.end()};
}

// A Vorbis stream's first header, its comments with a loop of one sample, and three packets.
Bytes looped_ogg() {
    using namespace builder;
    Bytes identification = text("\x01vorbis");
    append_long(identification, 0);
    identification.push_back(1); // channel
    for (const int number : {22'050, 0, 0, 0})
        append_long(identification, number);
    append(identification, {0xB8, 1}); // blocks of 256 and 2048 samples
    Bytes comments = text("\x03vorbis");
    append_long(comments, 0);
    append_long(comments, 2);
    for (const std::string_view comment : {"LOOPSTART=0", "loop_end=1"}) {
        append_long(comments, static_cast<int>(comment.size()));
        append_text(comments, comment);
    }
    comments.push_back(1);
    Bytes ogg = ogg_page(2, 0, 0, {identification});
    append(ogg, ogg_page(0, 0, 1, {comments}));
    append(ogg, ogg_page(4, 1024, 2, {{0}, {0, 1}, {0, 2, 3}}));
    return ogg;
}

std::vector<Bytes> seeds() {
    Bytes frames;
    for (int frame = 0; frame < 3; ++frame)
        builder::append(frames, {0xFF, 0xE3, static_cast<std::uint8_t>(frame * 0x10), 0xC0, 0, 0});
    return {looped_ogg(), builder::plain_sound().bytes, frames};
}

void run(const Bytes& input) {
    for (const platform::SoundFormat format :
         {platform::SoundFormat::wave, platform::SoundFormat::ogg, platform::SoundFormat::mp3}) {
        const std::optional<double> seconds = platform::longest_sound_seconds(format, input);
        require(!seconds || *seconds >= 0, "no sound lasts less than nothing");
    }
    const Bytes untagged = platform::without_loop_tags(input);
    require(untagged.size() == input.size(), "tags are turned into remarks where they stand");
    require(platform::without_loop_tags(untagged) == untagged, "turning the tags once is enough");
}

} // namespace

const Target target{.seeds = seeds, .mutate = mutate_bytes, .run = run};

} // namespace fuzz
