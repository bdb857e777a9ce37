/*
 * Plays a plan against a copy of the rich game in a process of its own. The plan is used twice:
 * its steps are first laid out on a timeline of key states with a script to match, then gone
 * through again to damage the lumps. Once the game is written to the current folder, hooks on the
 * scripted machine feed the player one frame of keys at each poll. The hooks also check that the
 * player keeps polling and that it ends when its window is closed.
 */
#include "fuzz/playthrough.h"

#include "app/player.h"
#include "builder/script.h"
#include "engine/numbers.h"
#include "engine/scancodes.h"
#include "engine/text.h"
#include "fuzz/harness.h"
#include "fuzz/rich_game.h"
#include "gamedata/script_state.h"
#include "platform/scripted/machine.h"

namespace fuzz {
namespace {

using platform::scripted::machine;

// A frame here is one poll of the keys.
constexpr int opening_frames = 3;
constexpr int closing_frames = 4;
constexpr int max_frames = 600;
constexpr int max_frames_to_close = 10;
constexpr int max_unresponsive_ms = 60'000;

// Holds the number of the frame, by which the plan's script keeps in step with its keys.
constexpr int frame_global = last_low_global;

void put_word(Bytes& lump, int offset, int value) {
    // Both bytes must fit, so the last offset allowed is the size less 2. Anything else, a
    // negative offset included, is ignored, as plans may hold any number.
    if (!is_index(offset, std::ssize(lump) - 1))
        return;
    lump[offset] = static_cast<std::uint8_t>(value);
    lump[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void add_noise(Bytes& lump, int seed, int spacing) {
    Dice dice(seed);
    for (int offset = first_word_of(lump); offset < std::ssize(lump); offset += 2)
        if (dice.one_in(spacing))
            put_word(lump, offset, dice.telling_number());
}

// Gets every step of the plan. Those that play find no lump by the name of their key, or match no
// verb below. A lump may also be gone because an earlier step dropped it.
void damage(builder::Lumps& lumps, const Step& step) {
    const auto found = lumps.find(step.name);
    if (found == lumps.end())
        return;
    Bytes& lump = found->second;
    if (step.verb == Verb::word)
        put_word(lump, step.number(0), step.number(1));
    else if (step.verb == Verb::noise)
        add_noise(lump, step.number(0), step.number(1));
    else if (step.verb == Verb::cut && is_index(step.number(0), std::ssize(lump)))
        lump.resize(step.number(0));
    else if (step.verb == Verb::drop)
        lumps.erase(found);
}

// While it is being built, its length is also the number of the next frame, which is how
// statements learn when they are due.
struct Timeline {
    std::vector<platform::KeySet> frames; // the keys that are down in each
    platform::KeySet pressed;
    builder::script::Block script;

    int length() const {
        return static_cast<int>(frames.size());
    }
};

void pass_frames(Timeline& timeline, int count, int held_key = key::none) {
    platform::KeySet keys = timeline.pressed;
    // Without a held key this merely clears the entry of key::none.
    keys[held_key] = held_key != key::none;
    for (; count > 0 && timeline.length() < max_frames; --count)
        timeline.frames.push_back(keys);
}

void hold(Timeline& timeline, const std::string& key, int frames) {
    pass_frames(timeline, frames, scancode_named(key));
    // The frame with the key up lets the next tap of the same key count as a new press. A key that
    // the plan has pressed stays down through it.
    pass_frames(timeline, 1);
}

void mash(Timeline& timeline, int seed, int frames) {
    Dice dice(seed);
    // `frames` is capped before the sum, which a huge number from a plan would overflow. Each hold
    // adds at least one frame, so the loop ends, though the last hold may run a little past `end`.
    const int end = minvalue(timeline.length() + minvalue(frames, max_frames), max_frames);
    while (timeline.length() < end) {
        const std::string key = random_key_name(dice);
        hold(timeline, key, dice.one_in(10) ? dice.below(12) : 1);
    }
}

void add_statement(Timeline& timeline, StatementKind kind, const Step& step) {
    using namespace builder::script;
    if (step.numbers.empty())
        return;
    // Makes the script wait until play reaches this point of the timeline. After 3 opening frames
    // and "tap enter 2", which takes 4, the statement that follows waits for the frame global to
    // reach 7.
    timeline.script.push_back(
        while_(global(frame_global) < timeline.length(), {command(Command::wait, 1)}));
    timeline.script.emplace_back(kind, step.numbers.front(),
                                 Block(step.numbers.begin() + 1, step.numbers.end()));
}

void add_step(Timeline& timeline, const Step& step) {
    switch (step.verb) {
    case Verb::tap:
        // A tap without a count has the number 0 and is raised to one.
        for (int times = clampvalue(step.number(0), 1, max_frames); times > 0; --times)
            hold(timeline, step.name, 1);
        break;
    case Verb::hold:
        hold(timeline, step.name, step.number(0));
        break;
    case Verb::press:
    case Verb::release:
        // Takes no frame by itself; the change shows in the frames that later steps add.
        timeline.pressed[scancode_named(step.name)] = step.verb == Verb::press;
        break;
    case Verb::idle:
        pass_frames(timeline, step.number(0));
        break;
    case Verb::mash:
        mash(timeline, step.number(0), step.number(1));
        break;
    case Verb::command:
        add_statement(timeline, StatementKind::command, step);
        break;
    case Verb::math:
        add_statement(timeline, StatementKind::math, step);
        break;
    default:
        break;
    }
}

Timeline timeline_of(const Plan& plan) {
    using builder::script::command;
    // This gives the script a literal for the plan's commands to name.
    Timeline timeline{.script = {command(Command::copy_literal, 0, "${H0} has ${V1} of ${S0}")}};
    pass_frames(timeline, opening_frames);
    for (const Step& step : plan)
        add_step(timeline, step);
    pass_frames(timeline, closing_frames);
    return timeline;
}

void add_script(builder::Lumps& lumps, int id, const Bytes& compiled) {
    builder::append(lumps["game.kvp"], builder::archive_bytes({{concat(id, ".kvz"), compiled}}));
}

void write_game(builder::Lumps lumps) {
    // Taken out of the lumps, so that the save becomes a file beside the game and not a part of
    // it.
    if (const auto save = lumps.extract(save_file_name))
        require(filewriteall(save_file_name, save.mapped()), "the save file can be written");
    require(builder::write_archive(lumps, "game.rpg"), "the game can be written");
}

// The hooks refer to the local variables here, so they must not be called once this function has
// returned.
void follow(const Timeline& timeline) {
    int frame = 0, unresponsive_ms = 0;
    platform::KeySet down;
    machine.on_poll = [&] {
        // With a timeline of 20 frames, polls 0 to 19 play it, poll 20 is the first to ask for the
        // close, and a poll 30 is a finding.
        require(frame < timeline.length() + max_frames_to_close, "the window can be closed");
        machine.close_requested = frame >= timeline.length();
        // `frames` has no entry from the close on, so the keys then stay as they were.
        const platform::KeySet keys = machine.close_requested ? down : timeline.frames[frame];
        for (int scancode = 0; scancode < scancode_count; ++scancode)
            if (keys[scancode] != down[scancode])
                platform::report_key(scancode, keys[scancode]);
        down = keys;
        platform::scripted::sample_now();
        // Written after the keys are reported, so a script that sees this number runs when the
        // keys of that frame have been passed on.
        script_globals[frame_global] = frame++;
        unresponsive_ms = 0;
    };
    machine.on_sleep = [&](int milliseconds) {
        // Adds up the time that the player asks to sleep between two polls, not the time that
        // really passes.
        unresponsive_ms += milliseconds;
        require(unresponsive_ms < max_unresponsive_ms, "the keys are read now and then");
    };
    machine.joysticks[0].emplace();
    platform::scripted::run([] { run_player({"-zoom", "1", "game.rpg"}); });
}

} // namespace

void play(const Plan& plan, const Additions& additions) {
    const builder::Lumps& undamaged = rich_game(); // made once, in the process that lives on
    run_isolated([&] {
        const Timeline timeline = timeline_of(plan);
        builder::Lumps lumps = undamaged;
        add_script(lumps, script_id::plan,
                   builder::script::compile({builder::script::do_(timeline.script)}));
        add_script(lumps, script_id::added, additions.script);
        if (!additions.save_file.empty())
            lumps[save_file_name] = additions.save_file;
        // Comes after the scripts and the save file have been added, so that plans can damage
        // those as well.
        for (const Step& step : plan)
            damage(lumps, step);
        write_game(std::move(lumps));
        follow(timeline);
    });
}

int first_word_of(const Bytes& lump) {
    // Only the first byte is compared, with that of a header made around nothing. As 1 is below
    // the header's size, noise reaches the rest of the header too.
    return !lump.empty() && lump.front() == builder::with_bsave_header({}).front() ? 1 : 0;
}

} // namespace fuzz
