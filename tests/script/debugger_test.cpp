/*
 * Drives the script debugger by key presses and checks where the scripts stand after each one. A
 * reduced frame loop runs under a Stage, which feeds it keys and exposes the drawn text; in it the
 * debugger's hook comes first, then the scripts, then the drawing. Scripts record their progress
 * in the shared notes, so a stop can be placed both by the statement text and by the effects that
 * have or have not happened yet.
 */
#include "engine/keys.h"
#include "engine/pacing.h"
#include "engine/ui_colors.h"
#include "gamedata/script_state.h"
#include "script/debugger.h"
#include "script/stack.h"
#include "script/statement_text.h"
#include "support/script_fixture.h"

namespace {

using testing::EndsWith;

class Debugger : public ScriptTest {
protected:
    // Script 2 is the callee for these tests. Called with 4, it sets its second local to 8 and
    // notes that, so an 8 in the notes shows that its second statement has run.
    Debugger() {
        add(2, {set(local(1), local(0) * 2), note(local(1)), return_(5)}, 1);
        script_debug_mode = debug_level::advanced;
    }

    // The debugger's and the scripts' part of the frame loop. Every wait lasts one frame.
    static void frame_loop() {
        // Has no way out of its own: the tests move it on through the Stage, key by key and frame
        // by frame.
        for (;;) {
            setwait(frame_ms);
            keypoll();
            // Runs before the scripts do, so a stop in the hook holds them at the statement
            // reached in the previous frame.
            if (script_debug_mode >= debug_level::advanced)
                debugger_step_hook(StepReason::frame);
            // The check for nowscript comes first because there is no current instance when it is
            // -1. Releasing without looking at the wait's argument is what makes wait(9) as short
            // as wait(1).
            if (nowscript >= 0 && current_instance().state == ScriptState::waiting)
                release_wait();
            if (nowscript >= 0)
                step_statements();
            pageclear(draw_page);
            if (script_debug_mode != debug_level::off)
                script_debugger(true);
            pageflip();
            dowait();
        }
    }

    // Triggering only puts the script on the stack. Its first statement runs once the frame loop
    // reaches step_statements.
    static void start(const Block& block) {
        add(1, block);
        trigger_script(1, "test");
    }

    // Where the current script stands at the stop that follows the key.
    static std::string after(Stage& stage, int scancode) {
        stage.tap(scancode);
        stage.frames(3);
        return nowscript < 0 ? "" : script_statement_text(nowscript);
    }
};

// A fraction such as 0/1 gives the finished arguments out of their total. A statement is ready
// once its own arguments are done, so add(1,2) is a stop before cmd500(3) is. At the latter the
// notes are still empty, which shows that the stop precedes the effect.
TEST_F(Debugger, StepStopsBeforeEachStatementThatIsReady) {
    start({if_(0, {}, {for_(local(0), 1, 1, 1, {note(local(0) + 2)})}), wait()});
    Stage stage(frame_loop);
    const std::string loop = "do 0/2: if(0): else 0/1: for(var0,1,1,1):";
    EXPECT_EQ(after(stage, key::s), loop);
    EXPECT_EQ(after(stage, key::s), loop + " do 0/1: cmd500() 0/1 add(1,2) 2/2");
    EXPECT_EQ(after(stage, key::s), loop + " do 0/1: cmd500(3) 1/1");
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(after(stage, key::s), loop + " do 1/1:");
    EXPECT_EQ(after(stage, key::s), loop); // about to go round
    EXPECT_EQ(after(stage, key::s), loop); // about to test
    EXPECT_EQ(after(stage, key::s), "do 0/2: if(0): else 1/1:");
    EXPECT_EQ(after(stage, key::s), "do 1/2: cmd1(1) 1/1");
    EXPECT_THAT(notes, ElementsAre(3));
}

// The nested block gives stepping out two levels to leave. The first time, notes 1 and 2 are made
// and the stop is at the end of the inner block; the second time, note 3 is made and the stop is
// at the end of the outer one.
TEST_F(Debugger, StepOverPassesACallAndStepOutLeavesAStatement) {
    start({do_({call(2, 4), note(1), note(2)}), note(3)});
    Stage stage(frame_loop);
    EXPECT_THAT(after(stage, key::s), EndsWith("(4) 1/1"));
    after(stage, key::f);
    EXPECT_EQ(nowscript, 0);
    EXPECT_THAT(notes, ElementsAre(8));
    EXPECT_EQ(after(stage, key::f), "do 0/2: do 1/3: cmd500(1) 1/1");
    EXPECT_EQ(after(stage, key::u), "do 0/2: do 3/3:");
    EXPECT_THAT(notes, ElementsAre(8, 1, 2));
    EXPECT_EQ(after(stage, key::u), "do 2/2:");

    // With no script left the step is forgotten, and the debugger stops at each frame again.
    EXPECT_EQ(after(stage, key::u), "");
    EXPECT_EQ(script_debug_mode, debug_level::advanced);
    EXPECT_TRUE(stage.shows("Advanced debug mode: no scripts"));
}

// The selected instance gives only the depth: over and out stay in the script that runs.
TEST_F(Debugger, StepOverAndOutStayInTheCurrentScriptWhileALowerOneIsSelected) {
    // Taking the root block as depth 0, the callee stands on multiply at depth 2, while the
    // selected caller is at its call, at depth 1. Stepping over must therefore stop at setvar and
    // stepping out at the root block, both in script 2.
    const struct {
        int scancode;
        const char* stop;
        std::vector<int> notes;
    } cases[] = {
        {key::f, "do 0/3: setvar(var0,8) 2/2", {}}, // back at the caller's depth
        {key::u, "do 3/3:", {8}},                   // above it, at the end of the root block
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.stop);
        notes.clear();
        start({wait(), call(2, 4), note(3)});
        Stage stage(frame_loop);
        after(stage, key::n);
        EXPECT_EQ(after(stage, key::s), "do 0/3: setvar(var0) 1/2 multiply(4,2) 2/2");
        stage.tap(key::page_down); // the caller, at depth 1
        EXPECT_EQ(stage.colour_of("Called #1"), ui_colors[ui::selected]);
        EXPECT_EQ(after(stage, test.scancode), test.stop);
        EXPECT_EQ(nowscript, 1);
        EXPECT_EQ(notes, test.notes);
        // Both scripts are still in the middle of their work here and would otherwise lie below
        // those of the next case.
        reset_interpreter();
    }
}

// The first key runs on until another script is current, which is the callee before its first
// statement. The later one runs on until the selected script is current again, which is the caller
// with its note(3) still to come.
TEST_F(Debugger, RunsUntilAnotherOrTheSelectedScriptIsCurrent) {
    start({wait(), note(1), call(2, 4), note(3)});
    Stage stage(frame_loop);
    EXPECT_EQ(after(stage, key::n), "do 0/3:");
    EXPECT_THAT(notes, ElementsAre(1));
    EXPECT_TRUE(stage.shows("Called #1"));
    EXPECT_EQ(after(stage, key::s), "do 0/3: setvar(var0) 1/2 multiply(4,2) 2/2");

    stage.tap(key::page_down);
    EXPECT_EQ(stage.colour_of("Called #1"), ui_colors[ui::selected]);
    after(stage, key::w);
    EXPECT_EQ(nowscript, 0);
    EXPECT_THAT(notes, ElementsAre(1, 8));

    after(stage, key::f10);
    EXPECT_EQ(script_debug_mode, debug_level::off);
    EXPECT_THAT(notes, ElementsAre(1, 8, 3));
}

TEST_F(Debugger, ShowsLocalsAndGlobals) {
    // The argument is local 0, and the variables are numbered after it, so local 13 is shown as
    // var12. The return value is set before the wait so that it can be seen while the script is
    // still there.
    add(3, {set(local(13), 42), return_(6), wait(9)}, 1);
    script_globals[1024] = 77;
    start({command(TestCommand::run_by_id, 3, 5)});
    Stage stage(frame_loop);
    after(stage, key::space);
    EXPECT_TRUE(stage.shows("wait(9)"));
    EXPECT_TRUE(stage.shows("Called #1 by ID"));

    stage.tap(key::v);
    for (const char* text : {"13 local variables and 1 arguments:", "Return value = 6", "arg0=5"})
        EXPECT_TRUE(stage.shows(text)) << text;
    stage.tap(key::equals, 2);
    EXPECT_TRUE(stage.shows("var12=42"));
    stage.tap(key::page_up); // already the top one
    EXPECT_TRUE(stage.shows("arg0=5"));
    // Moves the selection to the caller, which has neither arguments nor locals.
    stage.tap(key::page_down);
    EXPECT_TRUE(stage.shows("Has no variables"));

    stage.tap(key::v);
    stage.tap(key::keypad_plus, 90);
    EXPECT_TRUE(stage.shows("1005=0"));
    EXPECT_TRUE(stage.shows("1024=77"));
}

// Below the advanced level the loop does not call the hook. Each instance increments global 0
// before testing it, so the script calls itself until 40 instances are stacked. The top one then
// loops and counts in global 1, and its line must stay on the screen with the heading.
TEST_F(Debugger, TheOverlayNeverStopsAndKeepsTheTopOfALongListVisible) {
    script_debug_mode = debug_level::overlay;
    start({inc(global(0)), if_(global(0) < 40, {call(1)}), while_(1, {wait(3), inc(global(1))})});
    Stage stage(frame_loop);
    stage.frames(4);
    EXPECT_EQ(script_globals[1], 4);
    EXPECT_TRUE(stage.shows("# Name           Depth State CmdKn"));
    EXPECT_TRUE(stage.shows("wait(3)"));
}

// The first case value is itself a wait, so the script can be caught while a case is being
// compared as well as inside a block. In the second round neither value matches 2, and the last
// block is taken.
TEST_F(Debugger, DescribesSwitchesAndNoticesACorruptStack) {
    script_debug_mode = debug_level::off;
    play_block({for_(global(7), 1, 2, 1,
                     {switch_(global(7), {wait(), 1, do_({wait()}), do_({wait()})})})});
    for (const char* text : {"switch(1) case() cmd1() 1/1", "switch(1) case: do 0/1: cmd1() 1/1",
                             "switch(2) case() cmd1() 1/1"}) {
        EXPECT_EQ(script_statement_text(0), concat("do 0/1: for(global7,1,2,1): do 0/1: ", text));
        release_wait();
        step_statements();
    }
    EXPECT_THAT(script_statement_text(0), EndsWith("switch(2) else: do 0/1: cmd1() 1/1"));
    // Cuts the stack shorter than the nested statements need. The description has to notice this
    // and say so in its text.
    script_stack.used = 3;
    EXPECT_THAT(script_statement_text(0), EndsWith("state corrupt; stack underflow 22"));
}

} // namespace
