#include "engine/music.h"

#include "engine/bam_to_midi.h"
#include "engine/debug_log.h"
#include "engine/files.h"
#include "engine/numbers.h"
#include "engine/pacing.h"
#include "engine/paths.h"
#include "engine/sound_effects.h"
#include "engine/temp_folder.h"
#include "engine/text.h"
#include "platform/mixer.h"

#include <sstream>

namespace {

constexpr int opening_volume = 8;
constexpr int mixer_volume_step = 8;

struct FormatExtension {
    std::string_view extension;
    int format;
};

constexpr FormatExtension format_extensions[] = {
    {"bam", audio_format::bam}, {"mid", audio_format::midi}, {"mod", audio_format::mod},
    {"ogg", audio_format::ogg}, {"mp3", audio_format::mp3},  {"xm", audio_format::xm},
    {"it", audio_format::it},   {"s3m", audio_format::s3m},  {"wav", audio_format::wav},
};

enum class AudioState { closed, open, failed }; // a failure is for good
AudioState audio_state = AudioState::closed;

// MIDI songs and the others each have a volume of their own, and the current song's is the one
// that is read and set. Opening audio sets the MIDI volume; the digital one is full at the start of
// the run only, so a game chosen after another finds it where that game's fades left it.
int fm_music_volume = 0;                               // 0..max_music_volume
int digital_music_volume = platform::max_mixer_volume; // on the mixer's scale
bool song_is_digital = false;
bool song_loaded = false; // by the last songplay, until audio closes; stopping does not unload it

int saved_mixer_volume = -1; // as the first song found it
std::vector<std::string> converted_song_files;

bool is_open() {
    return audio_state == AudioState::open;
}

int to_mixer_volume(int volume) {
    return volume == 0 ? 0 : (volume + 1) * mixer_volume_step;
}

int from_mixer_volume(int mixer_volume) {
    return maxvalue(mixer_volume / mixer_volume_step - 1, 0);
}

// A fade moves only the current song's volume and may leave the other one at 0. The song that
// follows an audible one must not be silenced by that.
void lift_stale_silence() {
    const int audible = platform::music_volume();
    if (fm_music_volume == 0)
        fm_music_volume = from_mixer_volume(audible);
    if (digital_music_volume == 0)
        digital_music_volume = audible;
}

// The length in the name keeps apart different songs of the same name.
std::string converted_song(const std::string& file) {
    std::ostringstream name;
    name << temp_folder << pathfilename(file) << '-' << std::hex << (filelength(file) & 0xFFF)
         << ".bmd";
    if (!fileexists(name.str())) {
        bammidiconvert(file, name.str());
        converted_song_files.push_back(name.str());
    }
    return name.str();
}

void mixersongplay(std::string file, int format) {
    if (!is_open())
        return;
    file.erase(file.find_last_not_of(' ') + 1);
    if (format == audio_format::bam) {
        file = converted_song(file);
        format = audio_format::midi;
    }
    song_loaded = platform::music_play(file);
    if (!song_loaded) {
        debuglogwrite("Could not load song " + file);
        return;
    }

    if (saved_mixer_volume == -1)
        saved_mixer_volume = platform::music_volume();
    lift_stale_silence();
    song_is_digital = format != audio_format::midi;
    const int volume = song_is_digital ? digital_music_volume : to_mixer_volume(fm_music_volume);
    platform::set_music_volume(fm_music_volume == 0 ? 0 : volume);
}

void mixerclose() {
    if (!is_open())
        return;
    // The song stops first, or a faded one would be heard again for a moment.
    platform::music_halt();
    platform::set_music_volume(saved_mixer_volume > 0 ? saved_mixer_volume
                                                      : platform::max_mixer_volume / 2);
    platform::mixer_close();
    song_is_digital = false;
    song_loaded = false;
    audio_state = AudioState::closed;

    for (const std::string& file : converted_song_files)
        filedeleteifexists(file);
    converted_song_files.clear();
}

// After a song that failed to load there is none to stop, and the volume scale stays the one of
// the song before it.
void mixersongstop() {
    if (!is_open() || !song_loaded)
        return;
    platform::music_halt();
    song_is_digital = false;
}

void mixersongresume() {
    if (is_open() && song_loaded)
        platform::music_resume();
}

int mixermusicvolumeget() {
    return song_is_digital ? from_mixer_volume(digital_music_volume) : fm_music_volume;
}

void mixermusicvolumeset(int volume) {
    volume = clampvalue(volume, 0, max_music_volume);
    if (song_is_digital)
        digital_music_volume = to_mixer_volume(volume);
    else
        fm_music_volume = volume;
    if (is_open())
        platform::set_music_volume(to_mixer_volume(volume));
}

void mixermusicfade(int target) {
    target = clampvalue(target, 0, max_music_volume);
    for (int volume = mixermusicvolumeget();; volume += sign_of(target - volume)) {
        mixermusicvolumeset(volume);
        sleepresponsive(song_fade_step_ms);
        if (volume == target)
            break;
    }
}

void report_stall() {
    debuglogwrite("The mixer stopped responding: playing on without sound");
}

} // namespace

bool mixeropen() {
    if (audio_state != AudioState::closed)
        return is_open();
    if (platform::mixer_open()) {
        platform::on_mixer_stall(report_stall);
        fm_music_volume = opening_volume;
        audio_state = AudioState::open;
    } else {
        debuglogwrite("Can't open audio");
        audio_state = AudioState::failed;
    }
    return is_open();
}

void audioopen() {
    mixeropen();
    mixereffectsopen();
}

void audioclose() {
    mixereffectsclose();
    mixerclose();
}

void audioopenagain() {
    audioopen();
}

void audiocloseagain() {
    audioclose();
}

int musicformatof(const std::string& file) {
    if (file.empty() || file.ends_with('/') || file.ends_with('\\') || direxists(file))
        return audio_format::unknown;

    // The old song lumps have their number for an extension.
    const std::string extension = lowercase(pathextension(file));
    if (extension == concat(text_to_int(extension)))
        return audio_format::bam;
    for (const FormatExtension& known : format_extensions) {
        if (known.extension == extension)
            return known.format;
    }
    debuglogwrite(concat("unknown format: ", file, " - ", extension));
    return audio_format::unknown;
}

bool fileiswave(const std::string& file) {
    constexpr int type_offset = 8, header_bytes = 12;
    const Bytes bytes = filereadall(file, header_bytes).value_or(Bytes());
    const std::string header(bytes.begin(), bytes.end());
    return header.starts_with("RIFF") && header.find("WAVE", type_offset) == type_offset;
}

void songplay(const std::string& file) {
    mixersongplay(file, musicformatof(file));
}

void songstop() {
    mixersongstop();
}

void songresume() {
    mixersongresume();
}

int songvolumeget() {
    return mixermusicvolumeget();
}

void songvolumeset(int volume) {
    mixermusicvolumeset(volume);
}

void songvolumefade(int target) {
    mixermusicfade(target);
}
