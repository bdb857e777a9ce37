// Any bytes as a sound effect of each format, and as an Ogg song whose loop tags are taken out, as
// the player looks through them before the mixer gets them. Bytes that the player would load as an
// effect of some format are then decoded by the real mixer, in a child process of its own, and must
// not last longer than the player allowed for.
#include "builder/audio.h"
#include "builder/bytes.h"
#include "engine/sound_effects.h"
#include "fuzz/harness.h"
#include "platform/mixer.h"
#include "platform/ogg.h"
#include "platform/sound_files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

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

// On the clock on the wall, for opening the mixer and decoding.
constexpr unsigned max_wall_seconds = 10;

// As long as the mixer made it, at the rate and in the samples that it opened with.
double decoded_seconds(const Mix_Chunk& chunk) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const int frame_bytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<double>(chunk.alen) / frame_bytes / rate;
}

// As the player loads an effect, whatever its name says it is.
void decode(const Bytes& input, double allowed_seconds) {
    std::signal(SIGALRM, [](int) { require(false, "a sound effect is decoded in time"); });
    alarm(max_wall_seconds);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES); // it is no sound device
    require(platform::mixer_open(), "the mixer opens");
    // The stream is closed here, as the mixer leaves it open when it has no decoder for the kind
    // of music that it takes the bytes for.
    SDL_RWops* stream = SDL_RWFromConstMem(input.data(), static_cast<int>(input.size()));
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, SDL_FALSE);
    SDL_RWclose(stream);
    if (chunk) {
        require(decoded_seconds(*chunk) <= allowed_seconds,
                "a sound effect lasts no longer once decoded than its bytes allowed for");
        Mix_FreeChunk(chunk);
    }
    // Closing the mixer would wait a few buffers' time for them to be heard: the process ends with
    // it open instead.
    alarm(0);
}

void run(const Bytes& input) {
    std::optional<double> allowed_seconds; // under every name that the player would load it by
    for (const platform::SoundFormat format :
         {platform::SoundFormat::wave, platform::SoundFormat::ogg, platform::SoundFormat::mp3}) {
        const std::optional<double> seconds = platform::longest_sound_seconds(format, input);
        require(!seconds || *seconds >= 0, "no sound lasts less than nothing");
        if (seconds && *seconds <= max_effect_seconds)
            allowed_seconds = std::min(allowed_seconds.value_or(*seconds), *seconds);
    }
    if (allowed_seconds)
        run_isolated([&] { decode(input, *allowed_seconds); });
    const Bytes untagged = platform::without_loop_tags(input);
    require(untagged.size() == input.size(), "tags are turned into remarks where they stand");
    require(platform::without_loop_tags(untagged) == untagged, "turning the tags once is enough");
}

} // namespace

const Target target{.seeds = seeds, .mutate = mutate_bytes, .run = run};

} // namespace fuzz
