/*
 * Converts sound files by running madplay and oggenc as separate programs. Each conversion checks
 * its input, then its program, and reports trouble only in the debug log, so a caller has to look
 * for the output file itself. mp3_to_ogg chains the two through a temporary WAV file.
 */
#include "gamedata/converters.h"

#include "engine/debug_log.h"
#include "engine/files.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/temp_folder.h"
#include "engine/text.h"
#include "platform/process.h"

namespace {

const std::string& madplay_path() {
    // The search runs once, on first use. An empty result is remembered too, so a program added
    // later is not noticed until the next start.
    static const std::string path = helperprogrampath("madplay");
    return path;
}

const std::string& oggenc_path() {
    static const std::string path = [] {
        const std::string usual = helperprogrampath("oggenc");
        return usual.empty() ? helperprogrampath("oggenc2") : usual;
    }();
    return path;
}

// So that a file's name is never taken for an option.
std::string as_argument(const std::string& path) {
    // "-x.mp3" becomes "./-x.mp3", which names the same file.
    return path.starts_with('-') ? "./" + path : path;
}

} // namespace

std::string helperprogrampath(const std::string& name) {
    // The "support/" folder takes precedence over the program's own.
    for (const char* folder : {"support/", ""})
        if (const auto path = concat(programfolder(), folder, name); fileexists(path))
            return path;
    return {};
}

bool mp3toolsfound() {
    return !madplay_path().empty() && !oggenc_path().empty();
}

void mp3_to_wav(const std::string& input, const std::string& output) {
    if (!fileexists(input)) {
        debuglogwrite(concat("mp3_to_wav: ", input, " does not exist"));
    } else if (madplay_path().empty()) {
        debuglogwrite("mp3_to_wav: failed to find madplay");
    } else {
        // The "wave:" prefix already keeps the output from looking like an option, so only the
        // input needs as_argument.
        platform::run_program(madplay_path(), {"-o", "wave:" + output, as_argument(input)});
        if (!fileexists(output))
            debuglogwrite("mp3_to_wav: failed to create " + output);
    }
}

void wav_to_ogg(const std::string& input, const std::string& output, int quality) {
    if (!fileexists(input)) {
        debuglogwrite(concat("wav_to_ogg: ", input, " does not exist"));
    } else if (oggenc_path().empty()) {
        debuglogwrite("wav_to_mp3: failed to find oggenc");
    } else {
        platform::run_program(
            oggenc_path(), {"-q", concat(quality), "-o", as_argument(output), as_argument(input)});
        if (!fileexists(output))
            debuglogwrite(concat("wav_to_ogg: ", output, " does not exist"));
    }
}

void mp3_to_ogg(const std::string& input, const std::string& output, int quality) {
    // The random number makes it unlikely that two conversions use the same file.
    const std::string wave = concat(temp_folder, "temp.", random_below(100'000), ".wav");
    mp3_to_wav(input, wave);
    // If the first step made no file, this one logs the missing input and stops, and there may be
    // nothing to delete afterwards.
    wav_to_ogg(wave, output, quality);
    filedeleteifexists(wave);
}
