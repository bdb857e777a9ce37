// Loading and caching scripts, starting them, and the timers that start them.
#include "gamedata/general.h"
#include "gamedata/play_state.h"
#include "gamedata/script_state.h"
#include "script/cache.h"
#include "script/timers.h"
#include "support/script_fixture.h"

#include <algorithm>
#include <filesystem>

namespace {

// Writes script files of a chosen size and looks into the cache directly, since the cache's limits
// are counted in words of code.
class Cache : public ScriptTest {
protected:
    // Padded to exactly that many words of code.
    static void add_sized(int id, int words, const Block& block = {}) {
        // With an eight-byte header and version 0, a code word takes two bytes. Resizing appends
        // zeros behind the compiled block, so the block itself must fit into the given number of
        // words.
        Bytes bytes = compile({.root = do_(block), .version = 0, .header_bytes = 8});
        bytes.resize(8 + 2 * words);
        write_bytes(concat(id, ".kvx"), bytes);
    }

    static bool cached(int id) {
        return std::any_of(script_cache.begin(), script_cache.end(),
                           [id](const ScriptCacheEntry& entry) { return entry.id == id; });
    }
};

// The first word is the header's length in bytes, and a field counts only if it lies wholly
// inside. With 4 there is no argument count, and 999 stands in for it. With 11 the string table's
// offset is cut off, and the table is taken as 0. Negative local counts become 0, version 1
// switches to four-byte words, and bytes left over at the end are dropped. The table's position is
// converted to words: (16 - 12) / 4 = 1.
TEST_F(Cache, TheHeaderLengthTellsWhichFieldsThereAre) {
    const struct {
        Bytes file;
        int locals, arguments, string_table;
        std::vector<int> code;
    } cases[] = {
        {{4, 0, 3, 0, 2, 0, 255, 255, 9}, 3, 999, 0, {2, -1}},
        {{6, 0, 255, 255, 2, 0, 1, 0}, 0, 2, 0, {1}},
        {{8, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 9, 9}, 0, 0, 0, {65537}},
        {{10, 0, 0, 0, 0, 0, 0, 0, 12, 0, 1, 0, 2, 0}, 0, 0, 1, {1, 2}},
        {{11, 0, 0, 0, 0, 0, 0, 0, 13, 0, 0, 1, 0, 2, 0}, 0, 0, 0, {1, 2}},
        {{12, 0, 0, 0, 0, 0, 2, 0, 16, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}, 0, 0, 1, {1, 2}},
    };
    for (const auto& c : cases) {
        // The header's length differs in every case, so it can serve as the script's id, and no
        // case finds another's entry in the cache.
        const int id = c.file[0];
        SCOPED_TRACE(id);
        write_bytes(concat(id, ".kvz"), c.file);
        write_text(concat(id, ".kvx"), "only read when there is no other");
        const CompiledScript& script = script_cache.at(cache_script(id)).script;
        EXPECT_EQ(script.local_count, c.locals);
        EXPECT_EQ(script.argument_count, c.arguments);
        EXPECT_EQ(script.string_table, c.string_table);
        EXPECT_EQ(script.code, c.code);
    }
}

TEST_F(Cache, RefusesWhatItCannotLoad) {
    // Leaves a waiting script at the bottom. It must survive the refusals that follow, which is
    // why nowscript is 0 further down.
    play_block({wait()});
    write_words("12.kvz", {8, 0, 0, 3});
    EXPECT_THAT(play(12), ElementsAre("script 12 is in an unsupported format",
                                      "Failed to load test script 12"));
    add_sized(13, 65537);
    EXPECT_EQ(play(13).at(0), "Script 13 exceeds maximum size");
    add_sized(14, 65536);
    EXPECT_THAT(play(14), IsEmpty());
    EXPECT_EQ(nowscript, 0);

    // In order: an empty file, a negative length, one too short to hold the local count, one
    // longer than the file, and string tables beyond the end of the file and inside the header.
    // Unlike the refusals above, these also end the script that was waiting.
    const std::vector<int> headers[] = {{},
                                        {-4, 0},
                                        {2, 0},
                                        {40, 0, 2, 0, 0},
                                        {10, 0, 0, 0, 18, 2, 0, 0},
                                        {10, 0, 0, 0, 4, 2, 0, 0}};
    for (const std::vector<int>& header : headers) {
        play_block({wait()});
        write_words("15.kvx", header);
        EXPECT_EQ(play(15).at(0), "Script 15 has a corrupt header");
        EXPECT_EQ(nowscript, -1);
    }
}

// The cache has 128 places. Running script 1 raises its value, so script 129 has to take place 1,
// which held script 2. Deleting the file afterwards proves that script 1 is served from memory.
TEST_F(Cache, AFullCacheLosesItsLeastValuableScript) {
    for (int id = 1; id <= 129; ++id)
        add_sized(id, 3);
    for (int id = 1; id <= 128; ++id)
        cache_script(id);
    play(1);
    EXPECT_EQ(cache_script(129), 1);
    EXPECT_EQ(loaded_script_count, 128);
    std::filesystem::remove("1.kvx");
    EXPECT_EQ(cache_script(1), 0);
}

TEST_F(Cache, EvictionLeavesHeadroomAndTakesLargeScriptsFirst) {
    // Room for 536 more words means a target of 65000, which is lowered to 49016.
    for (const int kept_words : {49016, 49017}) {
        reset_interpreter();
        // Script 1 is the largest and goes first, leaving exactly kept_words. With 49016 the
        // target is met and script 2 stays; one word more and script 2 has to go as well.
        const int sizes[] = {16400, 16000, 16000, 16000, kept_words - 48000, 536};
        for (int id = 1; id <= 6; ++id) {
            add_sized(id, sizes[id - 1]);
            cache_script(id);
        }
        EXPECT_FALSE(cached(1));
        EXPECT_EQ(cached(2), kept_words == 49016);
        EXPECT_TRUE(cached(3));
    }
}

// Two scripts of 40000 words do not fit together, so every call pushes out the caller, which must
// be read again on return. The notes 10 + 1 and 10 + 2 show that its local and its place in the
// loop survive that. The four messages come from the two failed calls of script 3.
TEST_F(Cache, ARunningScriptIsReloadedAfterEviction) {
    add_sized(1, 40000, {for_(local(0), 1, 2, 1, {note(local(0) + call(2)), call(3)}), call(4)});
    add_sized(2, 40000, {return_(10)});
    // This one pushes its caller out of the cache, and then fails to start.
    add_sized(3, 40000, {local(2048)});
    add_sized(4, 40000, {wait()});
    EXPECT_EQ(play(1).size(), 4u);
    EXPECT_THAT(notes, ElementsAre(11, 12));

    // Script 4 is waiting and its caller is out of the cache. Without the file the caller cannot
    // be resumed, and everything ends.
    std::filesystem::remove("1.kvx");
    release_wait();
    EXPECT_THAT(errors_of(step_statements), ElementsAre("script id 1 does not exist"));
    EXPECT_EQ(nowscript, -1);
}

TEST_F(Cache, TriggerNumbersGoThroughTheirTable) {
    EXPECT_EQ(resolve_trigger(16384, 1), 16384);
    // A record has 20 words: the script id, the name's length, then the name with two characters
    // to a word. Number 16384 is record 0 and maps to 7. Record 1 has a name but id 0, hence the
    // message about "hi". Numbers below the range or beyond the last record come back unchanged.
    std::vector<int> table(40);
    table[0] = 7;
    table[21] = 2;
    table[22] = 'h' + 256 * 'i';
    write_words("lookup1.bin", table);
    EXPECT_EQ(resolve_trigger(16383, 1), 16383);
    EXPECT_EQ(resolve_trigger(16384, 1), 7);
    EXPECT_EQ(resolve_trigger(16386, 1), 16386);
    EXPECT_THAT(play(16385), ElementsAre("Script hi is not imported"));
}

using Instances = ScriptTest;

// No statement is run between the triggers, so the instances pile up. Script 1 is refused while it
// is on top, but accepted again once script 2 lies in between.
TEST_F(Instances, OnlyTheScriptDirectlyBelowBlocksItsOwnTrigger) {
    add(1, {});
    add(2, {});
    EXPECT_TRUE(trigger_script(1, "test"));
    EXPECT_FALSE(trigger_script(1, "test"));
    EXPECT_TRUE(trigger_script(2, "test"));
    EXPECT_TRUE(trigger_script(1, "test"));
    set_game_option(Option::double_triggering, true);
    EXPECT_TRUE(trigger_script(1, "test"));
}

// The script calls itself and counts in global 0, so the limit of 128 instances can be read there.
// Locals share a heap of 2048 words: 2047 + 1 fits, 2047 + 2 does not.
TEST_F(Instances, TheirNumberAndTheirLocalsAreBounded) {
    EXPECT_THAT(play_block({inc(global(0)), call(1)}),
                ElementsAre("interpreter overloaded", "failed to load indirect script 1"));
    EXPECT_EQ(script_globals[0], 128);

    add_script(2, {.root = do_({call(3), call(4)}), .locals = 2047});
    add_script(3, {.root = do_({note(3)}), .locals = 1});
    add_script(4, {.root = do_({note(4)}), .locals = 2});
    EXPECT_THAT(play(2), ElementsAre("Script heap overflow", "failed to load indirect script 4"));
    EXPECT_THAT(notes, ElementsAre(3));
}

TEST_F(Instances, AScriptOfUnknownArgumentsTakesAll) {
    // The last statement leaves a 9 behind in local 1. Script 2 takes a single argument and must
    // read 0 there, neither the 6 it was offered nor the old 9.
    const Node body = do_({note(local(0)), note(local(1)), set(local(1), 9)});
    add_script(1, {.root = body, .header_bytes = 4});
    add_script(2, {.root = body, .arguments = 1});
    for (const int id : {1, 2}) {
        trigger_script(id, "test", {5, 6, 7});
        step_statements();
    }
    EXPECT_THAT(notes, ElementsAre(5, 6, 5, 0));
}

TEST_F(Instances, AHeaderMayUnderstateTheLocals) {
    add_script(1, {.root = do_({set(local(0), 1), call(2, 5, 6), note(local(0))}), .locals = 2048});
    const Node last = local(2047);
    Bytes file =
        compile({.root = do_({set(last, local(0) + local(1)), note(last)}), .arguments = 2});
    // Claims that there are no locals although the code uses index 2047. The caller already has
    // 2048 of them, and its local 0 must still be 1 after the write.
    file[2] = file[3] = 0; // the local count
    write_bytes("2.kvz", file);
    EXPECT_THAT(play(1), IsEmpty());
    EXPECT_THAT(notes, ElementsAre(11, 1));
}

class Timers : public ScriptTest {
protected:
    // Notes its argument, which is the number of the timer that started it.
    Timers() {
        add(1, {note(local(0))}, 1);
    }

    // Ticks first and then runs what the tick started, so a script's note is there in the same
    // frame in which its timer runs out.
    static void map_frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            tick_script_timers(TimerMode::map);
            if (nowscript >= 0)
                step_statements();
        }
    }
};

// A count lasts 18 frames by default, and the timer fires one full count after reaching 0. From 61
// that takes 62 * 18 = 1116 frames, and the calls add up to 36 + 1 + 1078 + 1. The text is cleared
// in between to show that it is written again on every frame, even when the count stays the same.
TEST_F(Timers, CountDownInAStringAndThenStartTheirScript) {
    set_script_timer(script_timers[3], {.count = 61, .trigger = 1, .string = 0});
    EXPECT_EQ(script_strings[0].text, "1:01");
    map_frames(2 * 18);
    EXPECT_EQ(script_strings[0].text, "0:59");
    script_strings[0].text.clear();
    map_frames(1);
    EXPECT_EQ(script_strings[0].text, "0:59");
    map_frames(60 * 18 - 2);
    EXPECT_THAT(notes, IsEmpty());
    map_frames(1);
    EXPECT_THAT(notes, ElementsAre(3));
    EXPECT_EQ(script_strings[0].text, "0:00");
}

// At speed 2 and count 0 the timer needs two ticks. Running out in battle makes the tick return
// true but starts no script; that happens on the first map frame after the restart.
TEST_F(Timers, OneThatRanOutOnTheMapIsDoneUntilItIsSetAgain) {
    set_script_timer(script_timers[0], {.count = 0, .speed = 2, .trigger = 1, .flags = 1});
    map_frames(2);
    EXPECT_FALSE(tick_script_timers_in_battle());
    restart_stopped_timers();
    map_frames(9);
    EXPECT_EQ(notes.size(), 1u);

    // At its old speed, this time in a battle.
    set_script_timer(script_timers[0], {.count = 0});
    EXPECT_FALSE(tick_script_timers_in_battle());
    EXPECT_TRUE(tick_script_timers_in_battle());
    EXPECT_EQ(nowscript, -1);
    restart_stopped_timers();
    map_frames(1);
    EXPECT_EQ(notes.size(), 2u);

    // Its count is spent: a slower speed set before it fires only waits out the difference.
    set_script_timer(script_timers[0], {.count = 0});
    tick_script_timers_in_battle();
    EXPECT_TRUE(tick_script_timers_in_battle());
    restart_stopped_timers();
    // Two ticks have been spent already, so a speed of 5 leaves three more map frames before the
    // script starts.
    set_script_timer(script_timers[0], {.speed = 5});
    map_frames(2);
    EXPECT_EQ(notes.size(), 2u);
    map_frames(1);
    EXPECT_EQ(notes.size(), 3u);
}

// A trigger of -2 means game over. Timer 1 would run out in the same frame, but it is not reached
// and its count stays as it was set.
TEST_F(Timers, GameOverStopsTheLaterTimersOfThatFrame) {
    set_script_timer(script_timers[0], {.count = 0, .speed = 1, .trigger = -2});
    set_script_timer(script_timers[1], {.count = 0, .speed = 1, .trigger = 1});
    map_frames(1);
    EXPECT_TRUE(game_over_flag);
    EXPECT_EQ(quit_request, QuitRequest::quit);
    EXPECT_EQ(script_timers[1].count, 0);
}

} // namespace
