/*
 * Plays numbered effects from a fixed set of slots. The functions for the game pass effect numbers
 * on to the slot functions beneath, which look up the slot. effectstart loads an effect on demand
 * through effectslotload and LoadSound, which gives no slot until mixereffectsopen has succeeded.
 * A finished sound stays loaded until it is freed or mixerslotpick gives its slot to another. The
 * playing flag is atomic because effectfinished clears it on the mixer's thread.
 */
#include "engine/sound_effects.h"

#include "engine/debug_log.h"
#include "engine/files.h"
#include "engine/hooks.h"
#include "engine/music.h"
#include "engine/numbers.h"
#include "engine/paths.h"
#include "engine/text.h"
#include "platform/file.h"
#include "platform/mixer.h"
#include "platform/sound_files.h"

#include <array>
#include <atomic>
#include <optional>

namespace {

constexpr std::int64_t max_effect_bytes = 512'000;

// Slot i plays on the mixer's channel i.
static_assert(effect_slot_count <= platform::mixer_channel_count);

struct EffectSlot {
    platform::SoundRef sound; // empty in an unused slot
    // 0 in an unused slot too, so a match on the number counts only together with is_used.
    int effect = 0;
    bool paused = false;
    std::atomic<bool> playing = false; // also while paused; the mixer's thread clears it
};

std::array<EffectSlot, effect_slot_count> effect_slots;
int last_evicted_slot = 0;
bool effects_open = false;

// The mixer may have more channels than there are slots, and the others are ignored. Only the
// atomic flag is touched, as this runs on the mixer's thread.
void effectfinished(int channel) {
    if (is_index(channel, effect_slot_count))
        effect_slots[channel].playing = false;
}

bool is_used(int slot) {
    return is_index(slot, effect_slot_count) && effect_slots[slot].sound;
}

// The lowest unused slot; failing that, the silent ones are given up in turn.
int mixerslotpick() {
    for (int slot = 0; slot < effect_slot_count; ++slot) {
        if (!is_used(slot))
            return slot;
    }
    for (int tried = 0; tried < effect_slot_count; ++tried) {
        // The search goes on from the last slot given up, so that evictions take turns: the very
        // first try is slot 1, and 0 follows 7. A paused effect has its playing flag set and so
        // keeps its slot.
        last_evicted_slot = (last_evicted_slot + 1) % effect_slot_count;
        if (!effect_slots[last_evicted_slot].playing) {
            effectslotfree(last_evicted_slot);
            return last_evicted_slot;
        }
    }
    return no_effect_slot;
}

std::optional<platform::SoundFormat> named_format(const std::string& file) {
    const std::string extension = lowercase(pathextension(file));
    if (extension == "wav")
        return platform::SoundFormat::wave;
    if (extension == "ogg")
        return platform::SoundFormat::ogg;
    if (extension == "mp3")
        return platform::SoundFormat::mp3;
    return std::nullopt;
}

// The mixer picks its decoder by the bytes, whatever the name says, and decodes the whole sound
// while the game waits: a tracker module that jumps back for ever is never done, and a WAV at 1 Hz
// takes hours of sound at the mixer's rate.
bool is_safe_to_decode(const std::string& file) {
    const std::optional<platform::SoundFormat> format = named_format(file);
    const std::optional<Bytes> bytes = filereadall(file, max_effect_bytes);
    if (!bytes || bytes->empty())
        return false; // as the mixer would fail
    // An extension that is none of the three gives no length either, and the file is refused as a
    // mismatch.
    const std::optional<double> seconds =
        format ? platform::longest_sound_seconds(*format, *bytes) : std::nullopt;
    if (!seconds) {
        debuglogwrite("Sound effect file does not match its extension: " + file);
        return false;
    }
    if (*seconds > max_effect_seconds) {
        debuglogwrite("Sound effect file too long (>3 min): " + file);
        return false;
    }
    return true;
}

// An effect that is not loaded gives no_effect_slot, which is_used rejects, so the callers need no
// test of their own.
int slot_of(int number, bool by_slot) {
    return by_slot ? number : effectslotfind(number);
}

} // namespace

void soundplay(int effect, bool loop) {
    effectstart(effect, loop, false);
}

void soundstop(int effect) {
    effecthalt(effect, false);
}

void soundpause(int effect) {
    effectpause(effect, false);
}

bool soundplaying(int effect) {
    return effectisplaying(effect, false);
}

void soundfree(int effect) {
    effectfree(effect);
}

void mixereffectsopen() {
    if (effects_open || !mixeropen())
        return;
    // Registered before effects_open lets LoadSound work, so that no effect can end without its
    // flag being cleared.
    platform::on_channel_finished(effectfinished);
    effects_open = true;
}

void mixereffectsclose() {
    for (int slot = 0; slot < effect_slot_count; ++slot)
        effectslotfree(slot);
    effects_open = false;
}

int effectslotfind(int effect) {
    for (int slot = 0; slot < effect_slot_count; ++slot) {
        if (is_used(slot) && effect_slots[slot].effect == effect)
            return slot;
    }
    return no_effect_slot;
}

int effectslotload(int effect) {
    const int slot = effectslotfind(effect);
    return slot != no_effect_slot ? slot : LoadSound(engine_hooks.sfxfilename(effect), effect);
}

int LoadSound(const std::string& file, int effect) {
    const platform::File opened(file, platform::FileMode::read);
    if (!effects_open || !opened)
        return no_effect_slot;
    if (opened.size() > max_effect_bytes) {
        debuglogwrite("Sound effect file too large (>500k): " + file);
        return no_effect_slot;
    }
    if (!is_safe_to_decode(file))
        return no_effect_slot;
    platform::SoundRef sound = platform::sound_load(file);
    if (!sound)
        return no_effect_slot;

    // Picked only once the sound is loaded, because mixerslotpick may free a silent effect, and a
    // failed load should not cost one.
    const int slot = mixerslotpick();
    if (slot == no_effect_slot) {
        debuglogwrite(
            concat("LoadSound(\"", file, "\", ", effect, ") no more sound slots available"));
        return no_effect_slot;
    }
    effect_slots[slot].sound = std::move(sound);
    effect_slots[slot].effect = effect;
    return slot;
}

void effectstart(int number, bool loop, bool by_slot) {
    const int slot = by_slot ? number : effectslotload(number);
    if (!is_used(slot))
        return;
    EffectSlot& entry = effect_slots[slot];
    // A paused effect still has playing set. Once resumed it goes on from where it stopped, since
    // the exchange below finds true and starts nothing; loop has no influence then.
    if (entry.paused) {
        platform::channel_resume(slot);
        entry.paused = false;
    }
    // The flag goes up first: a short sound may have finished before channel_play returns.
    if (!entry.playing.exchange(true) && !platform::channel_play(slot, entry.sound, loop))
        entry.playing = false;
}

void effectpause(int number, bool by_slot) {
    const int slot = slot_of(number, by_slot);
    if (!effectisplaying(slot, true) || effect_slots[slot].paused)
        return;
    effect_slots[slot].paused = true;
    platform::channel_pause(slot);
}

void effecthalt(int number, bool by_slot) {
    const int slot = slot_of(number, by_slot);
    if (!is_used(slot))
        return;
    if (effect_slots[slot].playing)
        platform::channel_halt(slot);
    effect_slots[slot].playing = false;
    effect_slots[slot].paused = false;
}

bool effectisplaying(int number, bool by_slot) {
    const int slot = slot_of(number, by_slot);
    return is_used(slot) && effect_slots[slot].playing;
}

void effectfree(int effect) {
    // The loop does not stop at a match, as direct calls of LoadSound can put one effect into
    // several slots. Unused slots match effect 0, but effectslotfree passes over them.
    for (int slot = 0; slot < effect_slot_count; ++slot) {
        if (effect_slots[slot].effect == effect)
            effectslotfree(slot);
    }
}

void effectslotfree(int slot) {
    if (!is_used(slot))
        return;
    // Halting comes before the reset because effecthalt does nothing for a slot without a sound;
    // the playing flag would stay set.
    effecthalt(slot, true);
    effect_slots[slot].sound.reset();
    effect_slots[slot].effect = 0;
}

std::string effectslottext(int slot) {
    if (!is_index(slot, effect_slot_count))
        return {};
    const EffectSlot& entry = effect_slots[slot];
    // A paused effect 12 gives 1 12 1 1, and an unused slot gives four zeros.
    return concat(is_used(slot), ' ', entry.effect, ' ', entry.paused, ' ', entry.playing.load());
}
