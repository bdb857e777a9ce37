// When a waiting script goes on. Here every command waits, with its first argument.
#include "commands/command_ids.h"
#include "commands/run_scripts.h"
#include "engine/controls.h"
#include "engine/keys.h"
#include "engine/pacing.h"
#include "gamedata/general.h"
#include "gamedata/npcs.h"
#include "gamedata/script_state.h"
#include "gamedata/walkers.h"
#include "support/script_fixture.h"
#include "world/map_entry.h"
#include "world/textbox.h"

namespace {

// The hook takes the place of the commands' own work, so teleport or start_battle does nothing
// here but begin its wait.
class Waits : public ScriptTest {
protected:
    Waits() {
        command_hook = [] { begin_wait(command_args[0]); };
    }

    // Leaves the script inside its wait: the one frame run here executes the command. What the
    // command returns goes to script_globals[0], where later checks read it.
    static void start_waiting(Command id, int argument = 0) {
        reset_interpreter();
        add(1, {set(global(0), command(id, argument))});
        trigger_script(1, "test");
        run_scripts();
    }

    // Runs a frame before it answers, so the number of calls matters. A negative nowscript means
    // that no script is left.
    static bool released() {
        run_scripts();
        return nowscript < 0;
    }
};

TEST_F(Waits, LastWhileWhatTheyWatchIsBusy) {
    npc_instances[7].id = 3;
    // wait_for_all heeds NPCs only while their own movement is suspended; otherwise the xgo of
    // slot 7 would not hold it.
    set_suspended(Suspend::npc_movement, true);
    // An NPC reference of 0 or more is matched with the id less one, so 2 finds the instance whose
    // id is 3. A negative one names the slot, so -8 gives slot 7.
    const struct {
        Command id;
        int argument;
        int& watched;
        int busy;
    } cases[] = {
        {Command::wait_for_all, 0, walker_ygo[3], -20},
        {Command::wait_for_all, 0, npc_instances[7].xgo, 20},
        {Command::wait_for_all, 0, gen[gen_word::camera_mode], camera_mode::pan},
        {Command::wait_for_hero, 2, walker_xgo[2], 4},
        {Command::wait_for_npc, 2, npc_instances[7].ygo, 4},
        {Command::wait_for_npc, -8, npc_instances[7].xgo, 4},
        {Command::wait_for_camera, 0, gen[gen_word::camera_mode], camera_mode::glide},
        {Command::wait_for_textbox, 0, textbox_shown, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        start_waiting(c.id, c.argument);
        c.watched = c.busy;
        EXPECT_FALSE(released());
        c.watched = 0;
        EXPECT_TRUE(released());
    }
}

TEST_F(Waits, IgnoreWhatWouldNeverComeToRest) {
    npc_instances[0] = {.xgo = 20, .id = 1};
    start_waiting(Command::wait_for_all);
    EXPECT_TRUE(released()) << "it moves of its own accord";
    npc_instances[0].id = -1;
    // Slot 0 has the id -1 by now, and no instance was given the id 6, so neither reference leads
    // to an NPC to wait for.
    for (const int reference : {-1, 5}) {
        start_waiting(Command::wait_for_npc, reference);
        EXPECT_TRUE(released());
    }
    textbox_shown = 1;
    set_suspended(Suspend::textbox_keys, true);
    start_waiting(Command::wait_for_textbox);
    EXPECT_TRUE(released());
}

TEST_F(Waits, ForRequestsTakeOneFrameOrForEver) {
    battle_result = 1;
    for (const Command id : {Command::go_through_door, Command::activate_npc, Command::teleport,
                             Command::start_battle}) {
        start_waiting(id);
        EXPECT_TRUE(released());
        EXPECT_EQ(script_globals[0], id == Command::start_battle);
    }
    for (const Command id : {Command::end_game, Command::load_game, Command::choose_load_slot}) {
        start_waiting(id);
        EXPECT_FALSE(released());
    }
    start_waiting(Command::noop);
    EXPECT_THAT(errors_of(run_scripts), ElementsAre("illegal wait substate 0"));
    EXPECT_TRUE(released());
}

// Script 1 waits two ticks under script 2's wait of one. If its wait were first tested in the
// frame after script 2 ended, a fourth frame would be needed.
TEST_F(Waits, AreTestedInTheFrameThatATriggeredScriptEnds) {
    start_waiting(Command::wait, 2);
    add(2, {command(Command::wait, 1)});
    trigger_script(2, "test");
    EXPECT_FALSE(released()); // script 2 begins its wait
    EXPECT_FALSE(released()); // it ends, and script 1 counts its first tick
    EXPECT_TRUE(released());
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST_F(Waits, ForKeys) {
    Stage stage([] {
        for (;;) {
            setwait(frame_ms);
            keypoll();
            controlsread();
            run_scripts();
            dowait();
        }
    });
    // 99 names no control: the tapped key releases the wait and its code becomes the result. A
    // named control or a scancode gives 0.
    const struct {
        Command id;
        int argument, ignored, releasing, result;
    } cases[] = {
        {Command::wait_for_key, control::use, key::up, key::enter, 0},
        {Command::wait_for_key, 99, key::none, key::q, key::q},
        {Command::wait_scancode, key::z, key::enter, key::z, 0},
    };
    for (const auto& c : cases) {
        start_waiting(c.id, c.argument);
        EXPECT_EQ(script_waits_for_key(), c.id == Command::wait_for_key);
        stage.tap(c.ignored);
        stage.frames();
        EXPECT_EQ(nowscript, 0);
        stage.tap(c.releasing);
        EXPECT_EQ(nowscript, -1);
        EXPECT_EQ(script_globals[0], c.result);
        stage.frames();
    }
}

} // namespace
