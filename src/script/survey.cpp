// One walk over a freshly loaded script, so that the stepper can trust a statement's extent and
// knows which arithmetic needs no frames. Nothing is reported here: a bad statement is an error
// only once it is reached.
#include "engine/numbers.h"
#include "gamedata/script_state.h"
#include "script/compiled_script.h"
#include "script/statements.h"
#include "script/variables.h"

#include <span>

namespace {

enum class Progress : std::uint8_t { unseen, open, closed };

// A statement on the path from the root, and its arguments that are still to be visited.
struct OpenStatement {
    int at = 0;
    std::span<const int> arguments;
};

struct Survey {
    CompiledScript& script;
    std::vector<Progress> progress;
    std::vector<int> sizes; // of immediate statements
    std::vector<OpenStatement> path;
    // Each argument takes a word of its own, unless statements overlap.
    int arguments_left = 0;
};

Shape leaf_shape(const CompiledScript& script, int at) {
    const auto kind = kind_at(script.code, at);
    if (kind <= StatementKind::noop)
        return Shape::general;
    if (at + statement_word::value >= script.size())
        return Shape::unsound;
    const int value = script.code[at + statement_word::value];
    if (kind == StatementKind::global && !is_index(value, script_global_count))
        return Shape::general;
    if (kind == StatementKind::local && !is_index(value, max_locals))
        return Shape::general;
    return Shape::immediate;
}

bool possible_argument_count(StatementKind kind, int value, int argc) {
    if (kind == StatementKind::math || kind == StatementKind::command)
        return argc <= max_command_arguments;
    const auto flow = static_cast<Flow>(value);
    const bool needs_value = flow == Flow::set_return || flow == Flow::exit_return ||
                             flow == Flow::break_out || flow == Flow::continue_on;
    return kind != StatementKind::flow || !needs_value || argc > 0;
}

// Whether a statement that takes arguments can be entered.
bool is_sound(const Survey& survey, int at) {
    const std::vector<int>& code = survey.script.code;
    const int room = survey.script.size() - at - statement_word::arguments;
    if (room < 0)
        return false;
    const int argc = code[at + statement_word::argc];
    return in_range(argc, 0, minvalue(room, survey.arguments_left)) &&
           possible_argument_count(kind_at(code, at), code[at + statement_word::value], argc);
}

void visit(Survey& survey, int at) {
    CompiledScript& script = survey.script;
    if (!is_index(at, script.size()) || survey.progress[at] == Progress::closed)
        return;
    if (survey.progress[at] == Progress::open) {
        script.shapes[at] = Shape::circular;
        return;
    }
    survey.progress[at] = Progress::closed;
    if (!takes_arguments(kind_at(script.code, at))) {
        script.shapes[at] = leaf_shape(script, at);
    } else if (is_sound(survey, at)) {
        script.shapes[at] = Shape::general;
        survey.progress[at] = Progress::open;
        survey.path.push_back({at, arguments_of(script.code, at)});
        survey.arguments_left -= script.code[at + statement_word::argc];
    }
}

// Assigning to a local outside the heap ends all scripts, so the variable has to be known.
bool names_safe_variable(const CompiledScript& script, int at) {
    return kind_at(script.code, at) == StatementKind::number &&
           script.code[at + statement_word::value] > local_variable_id(max_locals);
}

// Given that all its arguments are immediate.
bool can_be_immediate(const CompiledScript& script, int at) {
    const auto kind = kind_at(script.code, at);
    const int value = script.code[at + statement_word::value];
    if (kind == StatementKind::flow)
        return is_block(static_cast<Flow>(value));
    const std::span<const int> operands = arguments_of(script.code, at);
    return kind == StatementKind::math && (operands.size() == 1 || operands.size() == 2) &&
           (!assigns(static_cast<Operator>(value)) || names_safe_variable(script, operands[0]));
}

bool is_immediate(const CompiledScript& script, int at) {
    return is_index(at, script.size()) && script.shapes[at] == Shape::immediate;
}

void flatten_arguments(CompiledScript& script, int at) {
    for (const int argument : arguments_of(script.code, at)) {
        if (is_immediate(script, argument) && takes_arguments(kind_at(script.code, argument)) &&
            script.expression_at[argument] == no_expression) {
            script.expression_at[argument] = static_cast<int>(script.expressions.size());
            script.expressions.push_back(flatten_statement(script.code, argument));
        }
    }
}

// After its arguments have been visited.
void close_statement(Survey& survey, int at) {
    CompiledScript& script = survey.script;
    survey.progress[at] = Progress::closed;
    bool immediate = at != root_statement; // the root is always entered
    int size = 1;
    for (const int argument : arguments_of(script.code, at)) {
        immediate = immediate && is_immediate(script, argument);
        size += immediate ? survey.sizes[argument] : 0;
    }
    if (immediate && size <= max_expression_size && can_be_immediate(script, at)) {
        script.shapes[at] = Shape::immediate;
        survey.sizes[at] = size;
    } else {
        flatten_arguments(script, at);
    }
}

} // namespace

void survey_statements(CompiledScript& script) {
    script.shapes.assign(script.code.size(), Shape::unsound);
    script.expression_at.assign(script.code.size(), no_expression);
    Survey survey{.script = script,
                  .progress = std::vector(script.code.size(), Progress::unseen),
                  .sizes = std::vector(script.code.size(), 1),
                  .arguments_left = script.size()};
    visit(survey, root_statement);
    while (!survey.path.empty()) {
        OpenStatement& innermost = survey.path.back();
        if (innermost.arguments.empty()) {
            close_statement(survey, innermost.at);
            survey.path.pop_back();
        } else {
            const int argument = innermost.arguments.front();
            innermost.arguments = innermost.arguments.subspan(1);
            visit(survey, argument);
        }
    }
}
