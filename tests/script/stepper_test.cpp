/*
 * Runs small scripts and compares the values they note, the errors they report and the state they
 * leave. Most are built as trees of nodes that play_block compiles and runs until they wait or
 * end, returning the error messages; a few are written word by word to reach code that the builder
 * would not produce. A waiting script is moved on by release_wait and then step_statements. When
 * everything has ended, nowscript is -1.
 */
#include "gamedata/script_state.h"
#include "support/script_fixture.h"

#include <climits>
#include <set>

namespace {

using Stepper = ScriptTest;

// Shorthand for the first two locals, which are also where a script's first two arguments arrive.
const Node i = local(0), j = local(1);

// Builds a flow statement with whatever arguments it is given, so that tests can leave out blocks
// or add too many.
Node flow(Flow id, const Block& arguments) {
    return {StatementKind::flow, static_cast<int>(id), arguments};
}

Node math(Operator op, const Block& operands) {
    return {StatementKind::math, static_cast<int>(op), operands};
}

// Every case runs twice, with plain numbers and with operands that come out of a command. Numbers
// can be taken directly, commands have to be stepped through, and both ways must agree. Arithmetic
// wraps to 32 bits: 65537 * 65537 is 4295098369, less 2^32 gives 131073. Powers stop at INT_MAX
// instead. INT_MIN divided by -1 needs its own treatment, since in C++ the quotient does not fit.
// The logical operators go by truth, so 2 and 4 give 1 although they share no bit.
TEST_F(Stepper, OperatorsGiveTheSameWhetherFlattenedOrSteppedThrough) {
    const struct {
        Operator op;
        int a, b, result;
    } cases[] = {
        {Operator::random, 3, 3, 3},
        {Operator::exponent, 3, 2, 9},
        {Operator::exponent, 2, -1, 0},
        {Operator::exponent, -2, 31, INT_MIN},
        {Operator::exponent, 10, 10, INT_MAX},
        {Operator::mod, -7, 2, -1},
        {Operator::mod, INT_MIN, -1, 0},
        {Operator::divide, -7, 2, -3},
        {Operator::divide, INT_MIN, -1, INT_MIN},
        {Operator::multiply, 65537, 65537, 131073},
        {Operator::subtract, INT_MIN, 1, INT_MAX},
        {Operator::add, INT_MAX, 1, INT_MIN},
        {Operator::bit_xor, 6, 3, 5},
        {Operator::bit_or, 6, 3, 7},
        {Operator::bit_and, 6, 3, 2},
        {Operator::equal, 4, 4, 1},
        {Operator::not_equal, 4, 4, 0},
        {Operator::less, 4, 4, 0},
        {Operator::less, -1, 4, 1},
        {Operator::greater, 4, 4, 0},
        {Operator::greater, 5, 4, 1},
        {Operator::less_or_equal, 4, 4, 1},
        {Operator::less_or_equal, 5, 4, 0},
        {Operator::greater_or_equal, 4, 4, 1},
        {Operator::greater_or_equal, 3, 4, 0},
        {Operator::setvar, 9, 5, 5},
        {Operator::inc, 9, 5, 0},
        {Operator::logical_not, 0, 9, 1},
        {Operator::logical_and, 2, 4, 1},
        {Operator::logical_and, 2, 0, 0},
        {Operator::logical_or, 0, 4, 1},
        {Operator::logical_or, 4, 0, 1},
        {Operator::logical_or, 0, 0, 0},
        {Operator::logical_xor, 2, 4, 0},
        {Operator::logical_xor, 0, 4, 1},
    };
    for (const auto& [op, a, b, result] : cases) {
        SCOPED_TRACE(concat("operator ", static_cast<int>(op), " on ", a, ", ", b));
        EXPECT_THAT(play_block({note(math(op, {a, b})), note(math(op, {echo(a), echo(b)}))}),
                    IsEmpty());
        EXPECT_THAT(notes, ElementsAre(result, result));
    }
}

// Both ends belong to the range, which has six values. With 200 even draws the chance of missing
// one is below one in 10^14. The set sorts the values and drops repeats.
TEST_F(Stepper, RandomCoversItsRange) {
    play_block({for_(i, 1, 200, 1, {note(random_between(-2, 3))})});
    EXPECT_THAT(std::set(notes.begin(), notes.end()), ElementsAre(-2, -1, 0, 1, 2, 3));
}

TEST_F(Stepper, FlowStatementsRunTheRightBlocks) {
    // Values 2 and 3 share a block, and 3 comes out of a command to show that case values are
    // evaluated like other expressions. The second parameter ends that shared block, so a test can
    // put a break or continue there. The last block has no value and serves as the default.
    const auto three_cases = [](const Node& value, const Node& second_ends_with) {
        return switch_(value, {1, do_({note(10)}), 2, echo(3), do_({note(20), second_ends_with}), 4,
                               do_({note(40)}), do_({note(99)})});
    };
    // Some results are easy to misread. In "nested shortcuts" i is 0, so set(j, 4) is skipped, j
    // becomes 2, and 1 + 2 gives 3. In "left to right" the 3 is read before i becomes 10. A
    // continue in a switch moves on to the next block, hence 20, 40, while in a plain block it
    // starts the block again. A break inside an expression drops the half-finished operands, so
    // the loop counts as 0 in 100 + 0.
    const struct {
        const char* name;
        Block script;
        std::vector<int> notes;
    } cases[] = {
        {"if", {if_(0, {note(1)}, {note(2)}), if_(-5, {note(3)}, {note(4)})}, {2, 3}},
        {"if without else", {flow(Flow::if_else, {0, do_({note(1)})}), note(2)}, {2}},
        {"for up", {for_(i, 1, 3, 1, {note(i)}), note(i)}, {1, 2, 3, 4}},
        {"for down", {for_(global(2), 3, 1, -1, {note(global(2))})}, {3, 2, 1}},
        {"for, never", {for_(i, 5, 1, 1, {note(0)}), note(i)}, {5}},
        {"for, step 0", {for_(i, 5, 1, 0, {inc(j), if_(j == 3, {break_()})}), note(j)}, {3}},
        {"while", {while_(i < 3, {note(i), inc(i)})}, {0, 1, 2}},
        {"shortcuts",
         {note(0 && set(i, 1)), note(5 || set(i, 2)), note(i), note(0 && note(8)),
          note(5 || note(9))},
         {0, 1, 0, 0, 1}},
        {"nested shortcuts", {note(((i && set(j, 4)) || set(j, j + 2)) + j)}, {3}},
        {"left to right", {set(i, 3), note(i + set(i, 10)), note(set(i, 1) + i)}, {13, 2}},
        {"inc and dec", {inc(i, 5), dec(i, 7), note(i), note(do_({inc(i), i}))}, {-2, 0}},
        {"missing operands",
         {note(echo(5) + 6), note(math(Operator::add, {echo(4)})), command(TestCommand::note)},
         {11, 4, 0}},
        {"switch", {for_(i, 0, 4, 1, {three_cases(i, 0)})}, {99, 10, 20, 20, 40}},
        {"the last block is the default",
         {switch_(5, {1, do_({note(1)}), 2, do_({note(2)})}), switch_(5, {do_({note(3)})})},
         {2, 3}},
        {"switch without blocks", {note(7 + switch_(5, {})), note(8 + switch_(5, {5, 6}))}, {7, 8}},
        {"continue in a case", {three_cases(2, continue_())}, {20, 40}},
        {"break in a case",
         {for_(i, 1, 2, 1, {three_cases(3, break_()), note(i)})},
         {20, 1, 20, 2}},
        {"break through a switch", {while_(1, {three_cases(2, break_(2))}), note(5)}, {20, 5}},
        {"break out of a switch's value", {while_(1, {switch_(break_(), {})}), note(5)}, {5}},
        {"break 2", {while_(1, {while_(1, {break_(2)}), note(1)}), note(2)}, {2}},
        {"continue 2",
         {for_(i, 1, 2, 1, {for_(j, 1, 9, 1, {if_(j == 2, {continue_(2)}), note(i * 10 + j)})})},
         {11, 21}},
        {"continue in a plain block",
         {do_({inc(i), note(i), if_(i < 3, {continue_()})})},
         {1, 2, 3}},
        {"break inside an expression", {note(100 + while_(1, {note(1 + break_())}))}, {100}},
        {"exit", {for_(i, 1, 9, 1, {note(i), exit_()}), note(0)}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(play_block(c.script), IsEmpty());
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(nowscript, -1);
    }
}

// The single break has to leave 300 loops at once. In the sum the right operand is the nested one,
// so up to 300 left operands wait on the stack. The result is 0 + 1 + ... + 299.
TEST_F(Stepper, NestsToAnyDepth) {
    Node loops = break_(300);
    Node sum = 0;
    for (int level = 0; level < 300; ++level) {
        loops = while_(1, {loops});
        sum = level + sum;
    }
    EXPECT_THAT(play_block({loops, note(sum)}), IsEmpty());
    EXPECT_THAT(notes, ElementsAre(299 * 300 / 2));
}

TEST_F(Stepper, CallsPassArgumentsAndReturnValues) {
    // Setting the return value does not end the script, which is why the 0 is noted before 1123.
    // That 0 is local 3: the fourth argument is dropped, as the script takes three.
    add(2, {return_(local(0) * 100 + local(1) * 10 + local(2)), note(local(3))}, 3);
    // A factorial by recursion: 5 gives 120, and 3 gives the 6 behind the final 56.
    add(3, {if_(i < 2, {exit_returning(1)}), return_(i * call(3, i - 1))}, 1);
    // Leaving more levels than there are ends the script but keeps the return value already set,
    // so the caller gets 20 + 9. The continue in script 5 behaves the same way.
    add(4, {return_(9), for_(i, 1, 5, 1, {note(1 + break_(50))})});
    add(5, {return_(8), continue_(50)});
    EXPECT_THAT(play_block({note(1000 + call(2, 1, 2, 3, 4)), note(call(3, 5)), note(20 + call(4)),
                            note(30 + call(5)), note(40 + call(0, echo(6))),
                            note(50 + command(TestCommand::run_by_id, 3, 3))}),
                IsEmpty());
    EXPECT_THAT(notes, ElementsAre(0, 1123, 120, 29, 38, 40, 56));
}

TEST_F(Stepper, AnExpressionSurvivesAWaitAndATriggeredScript) {
    add(2, {wait(), return_(i * 2)}, 1);
    add(3, {set(i, 77), note(i), return_(5)});
    // While script 2 waits, the caller's 100 is on the stack as an unfinished operand. Script 3
    // runs on top and must leave it alone. Afterwards 100 + 12 + 4 gives 116, with the caller's
    // own i still 4.
    play_block({set(i, 4), note(100 + call(2, 6) + i)});
    EXPECT_EQ(nowscript, 1);

    ASSERT_TRUE(trigger_script(3, "test"));
    // Script 3 has finished by now, and the stepper has come back to script 2, whose wait has not
    // been released.
    EXPECT_EQ(step_statements(), Resumed::waiting_script);
    release_wait();
    EXPECT_EQ(step_statements(), Resumed::nothing);
    EXPECT_THAT(notes, ElementsAre(77, 116));
}

// The command starts script 2 before its own result is used. The sum must take the command's
// value, 7, and not the 55 that script 2 returns, and the single 1 shows that the command is not
// run again on return.
TEST_F(Stepper, ACommandThatTriggersAScriptRunsOnceAndKeepsItsValue) {
    add(2, {note(1), wait(), exit_returning(echo(55))});
    play_block({note(100 + command(TestCommand::trigger, 2))});
    release_wait();
    EXPECT_EQ(step_statements(), Resumed::running_script);
    EXPECT_THAT(notes, ElementsAre(1, 107));
    EXPECT_EQ(nowscript, -1);
}

// Ending everything from inside an expression must drop the additions pending in both scripts.
// With successor 2 that script runs afterwards; with 0 nothing does.
TEST_F(Stepper, ACommandMayEndAllScripts) {
    add(2, {note(2)});
    add(3, {note(1 + command(TestCommand::end_scripts, i))}, 1);
    for (const int successor : {0, 2}) {
        EXPECT_THAT(play_block({note(1 + call(3, successor))}), IsEmpty());
        EXPECT_EQ(notes, successor ? std::vector{2} : std::vector<int>{});
        EXPECT_EQ(nowscript, -1);
    }
}

TEST_F(Stepper, SomeErrorsLetTheScriptGoOn) {
    // The limits differ for reading and writing: 4095 can be read, but writing stops after 1024.
    // Incrementing 4096 breaks both, hence two messages. Division by zero and the unknown operator
    // give 0. The failed call gives 4, the value of its argument, so the last note is 5.
    script_globals[4095] = 6;
    EXPECT_THAT(play_block({note(1 / global(0)), note(echo(1) % 0), set(global(1024), 3),
                            set(global(1025), 3), inc(4096), note(global(4095)),
                            note(math(Operator{23}, {1, 2})), note(1 + call(9, echo(4)))}),
                ElementsAre("division by zero", "division by zero",
                            "Cannot write global 1025. out of range",
                            "Cannot read global 4096. out of range",
                            "Cannot write global 4096. out of range", "unsupported math",
                            "script id 9 does not exist", "Failed to load indirect script 9"));
    EXPECT_THAT(notes, ElementsAre(0, 0, 6, 0, 5));
    EXPECT_EQ(script_globals[1024], 3);
    EXPECT_EQ(script_globals[1025], 0);
}

// The faults are found when the statement is reached, not when the script is loaded: note 1 is
// made, and after the message neither note 2 nor the caller's note 3 is. Locals passed by
// reference are decoded first, so -2049 is reported as index 2048. Position 13 is where the
// statement begins, after 6 words for the block, 4 for the note and 3 for its number.
TEST_F(Stepper, MalformedStatementsEndAllScriptsOnceTheyAreReached) {
    const Node empty = do_({});
    const std::pair<Node, const char*> cases[] = {
        {{StatementKind::noop, 0}, "Illegal statement type 0"},
        {{StatementKind{8}, 3}, "illegal kind 8 3 in stnext"},
        {set(global(0), 1 + global(4096)), "Illegal global variable id 4096"},
        {{StatementKind::local, 2048}, "Illegal local variable index 2048"},
        {{StatementKind::local, -1}, "Illegal local variable index -1"},
        {set(global(0), 1 + inc(-2049)), "Illegal local variable index 2048"},
        {for_(-9000, 1, 2, 1, {}), "Illegal local variable index 8999"},
        {flow(Flow::if_else, {0, empty, empty, empty}), "if statement overstepped bounds"},
        {flow(Flow::while_loop, {1, empty, empty}), "while statement has jumped the curb"},
        {flow(Flow::while_loop, {1}), "while fell out of bounds, landed on 1"},
        {flow(Flow::for_loop, {1, 1, 2, 1, empty, empty}), "for statement is being difficult"},
        {flow(Flow::for_loop, {1, 1}), "for fell out of bounds, landed on 2"},
        {flow(Flow::break_out, {}), "Corrupt statement at 13"},
        {{StatementKind::command, 500, Block(34, 0)}, "Corrupt statement at 13"},
    };
    for (const auto& [statement, message] : cases) {
        add(2, {note(1), statement, note(2)});
        EXPECT_THAT(play_block({set(i, 1), call(2), note(3)}), ElementsAre(message));
        EXPECT_THAT(notes, ElementsAre(1)) << message;
        EXPECT_EQ(nowscript, -1);
        EXPECT_EQ(script_globals[0], 0);
    }
}

// A statement needs a kind, an id and room for its arguments, all inside the code. Argument
// position 4 in four words of code is just past the end, and with a fifth word the id is still
// lacking. The last case is a loop of two statements, 4 pointing to 8 and 8 back to 4.
TEST_F(Stepper, CodeCannotPointOutsideOrIntoItself) {
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{}, "Corrupt statement at 0"},
        {{1, 5}, "Root script command not flow, but 1"},
        {{2, 0, 2, 3}, "Corrupt statement at 0"},
        {{2, 0, -1}, "Corrupt statement at 0"},
        {{2, 0, 1, 4}, "Corrupt statement at 4"},
        {{2, 0, 1, -1}, "Corrupt statement at -1"},
        {{2, 0, 1, 4, 1}, "Corrupt statement at 4"},
        {{2, 0, 1, 0}, "Statement at 0 contains itself"},
        {{2, 0, 1, 4, 5, 19, 1, 8, 5, 19, 1, 4}, "Statement at 4 contains itself"},
    };
    for (const auto& [code, message] : cases) {
        reset_interpreter();
        // A four-byte header with no locals comes first, so the table holds nothing but the code.
        write_bytes("1.kvx", joined({word_bytes({4, 0}), word_bytes(code)}));
        EXPECT_THAT(play(1), ElementsAre(message));
        EXPECT_EQ(nowscript, -1);
    }
}

// Both arguments of the block point to the note at 5. Sharing is allowed because the note does not
// contain itself, and it simply runs twice. The number at 9 ends the file right after its value.
TEST_F(Stepper, StatementsMayBeSharedAndALeafNeedsNoArgumentCount) {
    write_words("1.kvx",
                {4, 0, /* do */ 2, 0, 2, 5, 5, /* note */ 6, 500, 1, 9, /* -1 */ 1, 0xFFFF});
    EXPECT_THAT(play(1), IsEmpty());
    EXPECT_THAT(notes, ElementsAre(-1, -1));
}

TEST_F(Stepper, LiteralsStayInsideTheirTable) {
    const Node text = command(TestCommand::literal, "Hello");
    EXPECT_THAT(play_block({command(TestCommand::literal, "first"), text}), IsEmpty());
    EXPECT_EQ(last_literal, "Hello");
    EXPECT_THAT(play_block({command(TestCommand::literal, 0)}), IsEmpty());
    EXPECT_EQ(last_literal, "none");
    // With one string the valid offset is 0. The others lie before the table, inside the
    // characters, where a length would be misread, or too far on. The message is followed by the
    // end of the script, so note(1) is not reached.
    for (const int offset : {-1, 1, 3}) {
        EXPECT_THAT(play_block({text, command(TestCommand::literal, offset), note(1)}),
                    ElementsAre(concat("Illegal string literal ", offset)));
        EXPECT_THAT(notes, IsEmpty());
    }
}

TEST_F(Stepper, AnErrorIsShownUntilAKeyIsPressed) {
    add(1, {note(1 / global(0))});
    trigger_script(1, "test");
    // The message waits for a key, so stepping has to run under a Stage; called directly it would
    // not return by itself.
    Stage stage([] { step_statements(); });
    stage.frames(3);
    EXPECT_TRUE(stage.shows("Script Error!"));
    // The text is centred: 16 characters of 8 pixels are 128 wide, and (320 - 128) / 2 = 96.
    EXPECT_EQ(stage.find("division by zero")->x, 96);
    EXPECT_THAT(notes, IsEmpty());
    stage.tap(key::x);
    EXPECT_TRUE(stage.finished());
}

} // namespace
