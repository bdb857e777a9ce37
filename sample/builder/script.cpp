/*
 * Lets scripts be written as C++ expressions and compiles them to the game's script format. The
 * functions and operators run nothing: each returns a Node that holds its arguments, so a whole
 * script is a tree. compile walks that tree with emit, which lays the statements out as words and
 * gathers string literals in a separate table. Each node also carries how many locals it needs,
 * which ends up in the header.
 */
#include "builder/script.h"

#include "engine/text.h"

#include <algorithm>

namespace builder::script {
namespace {

Node flow(Flow id, Block arguments) {
    return {StatementKind::flow, static_cast<int>(id), std::move(arguments)};
}

Node math(Operator id, Block operands) {
    return {StatementKind::math, static_cast<int>(id), std::move(operands)};
}

// Places in both lists are counted in words from the start of that list, not in bytes.
struct Compiled {
    std::vector<int> code, strings;
};

// A length, then four characters to a word. Gives its place in the table.
int add_literal(std::vector<int>& strings, const std::string& text) {
    // "Hello" takes three words: 5, then "Hell" with 'H' in the lowest byte, then "o". An empty
    // text takes just the length word. Equal texts are stored once for each use.
    const int place = static_cast<int>(strings.size());
    strings.push_back(text_length(text));
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i % 4 == 0)
            strings.push_back(0);
        // The cast keeps characters above 127 from being sign-extended over the other bytes of the
        // word.
        strings.back() |= static_cast<std::uint8_t>(text[i]) << 8 * (i % 4);
    }
    return place;
}

// Kind, value, argument count and the place of each argument. Gives the statement's own place.
int emit(Compiled& compiled, const Node& node) {
    const int place = static_cast<int>(compiled.code.size());
    const int count = static_cast<int>(node.arguments.size());
    compiled.code.push_back(static_cast<int>(node.kind));
    // A literal's value is its place in the string table; node.value is not used then.
    compiled.code.push_back(node.literal ? add_literal(compiled.strings, *node.literal)
                                         : node.value);
    compiled.code.push_back(count);
    // Reserves the argument places before any argument is emitted, as those are appended behind. A
    // statement at 0 with two arguments that have none themselves takes words 0 to 4, and the
    // arguments start at 5 and 8.
    compiled.code.resize(place + 3 + count);
    for (int i = 0; i < count; ++i) {
        // The slot is looked up by index only after this call, because emit grows the vector and
        // may move it.
        const int argument = emit(compiled, node.arguments[i]);
        compiled.code[place + 3 + i] = argument;
    }
    return place;
}

// The version is the fourth 2-byte word of the header, so a header under 8 bytes can't hold it and
// means 2-byte words, as does version 0.
int word_bytes(const Script& script) {
    return script.header_bytes >= 8 && script.version > 0 ? 4 : 2;
}

} // namespace

Node::Node(StatementKind of_kind, int with_value, std::vector<Node> with_arguments)
    : kind(of_kind), value(with_value), arguments(std::move(with_arguments)) {
    // Reads the member, since with_arguments has been moved from. The largest need among the
    // arguments passes upwards, so the root knows that of the whole script.
    for (const Node& argument : arguments)
        locals_needed = std::max(locals_needed, argument.locals_needed);
}

Node global(int number) {
    return {StatementKind::global, number};
}

Node local(int index) {
    Node node(StatementKind::local, index);
    // Locals count from 0, so using local 3 takes four of them.
    node.locals_needed = index + 1;
    return node;
}

Node do_(Block block) {
    return flow(Flow::do_block, std::move(block));
}

// Always has three arguments: an if without an else still gets an empty else block.
Node if_(Node condition, Block then_block, Block else_block) {
    return flow(Flow::if_else, {condition, flow(Flow::then_block, std::move(then_block)),
                                flow(Flow::else_block, std::move(else_block))});
}

Node while_(Node condition, Block block) {
    return flow(Flow::while_loop, {condition, do_(std::move(block))});
}

// The variable is passed by its id, because the loop has to write to it and not just read its
// value.
Node for_(const Node& variable, Node start, Node end, Node step, Block block) {
    return flow(Flow::for_loop, {variable_id(variable), start, end, step, do_(std::move(block))});
}

Node switch_(Node value, Block cases) {
    // The value to compare goes in front of the cases, as the first argument.
    cases.insert(cases.begin(), value);
    return flow(Flow::switch_cases, std::move(cases));
}

Node break_(Node loops) {
    return flow(Flow::break_out, {loops});
}

Node continue_(Node loops) {
    return flow(Flow::continue_on, {loops});
}

Node return_(Node value) {
    return flow(Flow::set_return, {value});
}

Node exit_() {
    return flow(Flow::exit, {});
}

Node exit_returning(Node value) {
    return flow(Flow::exit_return, {value});
}

// Turns a variable into the number that names it: global 5 gives 5, while local 0 gives -1 and
// local 2 gives -3. Any other node is returned unchanged, so an id can also be computed by the
// script.
Node variable_id(const Node& variable) {
    if (variable.kind != StatementKind::global && variable.kind != StatementKind::local)
        return variable;
    Node id = variable.kind == StatementKind::local ? -1 - variable.value : variable.value;
    // The id is a plain number and would not count as use of a local. Without this, a script that
    // only sets local 2 would not ask for three locals.
    id.locals_needed = variable.locals_needed;
    return id;
}

Node set(const Node& variable, Node value) {
    return math(Operator::setvar, {variable_id(variable), value});
}

Node inc(const Node& variable, Node amount) {
    return math(Operator::inc, {variable_id(variable), amount});
}

Node dec(const Node& variable, Node amount) {
    return math(Operator::dec, {variable_id(variable), amount});
}

Node random_between(Node low, Node high) {
    return math(Operator::random, {low, high});
}

Node power(Node base, Node exponent) {
    return math(Operator::exponent, {base, exponent});
}

Node logical_xor(Node a, Node b) {
    return math(Operator::logical_xor, {a, b});
}

Node operator%(Node a, Node b) {
    return math(Operator::mod, {a, b});
}

Node operator/(Node a, Node b) {
    return math(Operator::divide, {a, b});
}

Node operator*(Node a, Node b) {
    return math(Operator::multiply, {a, b});
}

Node operator-(Node a, Node b) {
    return math(Operator::subtract, {a, b});
}

Node operator+(Node a, Node b) {
    return math(Operator::add, {a, b});
}

// This is the bitwise operator; power() is for exponents. C++ precedence applies, so a ^ b == c
// groups as a ^ (b == c).
Node operator^(Node a, Node b) {
    return math(Operator::bit_xor, {a, b});
}

Node operator|(Node a, Node b) {
    return math(Operator::bit_or, {a, b});
}

Node operator&(Node a, Node b) {
    return math(Operator::bit_and, {a, b});
}

// Gives a node for the script to evaluate, not a bool, so it can't tell whether two trees are
// alike.
Node operator==(Node a, Node b) {
    return math(Operator::equal, {a, b});
}

Node operator!=(Node a, Node b) {
    return math(Operator::not_equal, {a, b});
}

Node operator<(Node a, Node b) {
    return math(Operator::less, {a, b});
}

Node operator>(Node a, Node b) {
    return math(Operator::greater, {a, b});
}

Node operator<=(Node a, Node b) {
    return math(Operator::less_or_equal, {a, b});
}

Node operator>=(Node a, Node b) {
    return math(Operator::greater_or_equal, {a, b});
}

// Being overloaded, it builds both operands; no short-circuiting takes place on the C++ side.
Node operator&&(Node a, Node b) {
    return math(Operator::logical_and, {a, b});
}

Node operator||(Node a, Node b) {
    return math(Operator::logical_or, {a, b});
}

Node operator!(Node a) {
    return math(Operator::logical_not, {a});
}

Bytes compile(const Script& script) {
    Compiled compiled;
    emit(compiled, script.root);
    const int code_bytes = word_bytes(script) * static_cast<int>(compiled.code.size());

    Bytes bytes;
    // The locals must cover the arguments and the highest local used, even when script.locals is
    // smaller.
    append_words(bytes, {script.header_bytes,
                         std::max({script.locals, script.arguments, script.root.locals_needed}),
                         script.arguments, script.version});
    // Where the strings start, in bytes from the start of the result. A 12-byte header and 10
    // words of 4 bytes give 52; without strings it is just the header's size.
    append_long(bytes, script.header_bytes + (compiled.strings.empty() ? 0 : code_bytes));
    // Pads or cuts the header to its stated size, as the code starts right there. A header of 8
    // bytes loses the string position.
    bytes.resize(script.header_bytes);

    const auto append_number = word_bytes(script) == 4 ? append_long : append_word;
    for (const int word : compiled.code)
        append_number(bytes, word);
    // The strings must follow the code directly, for the position in the header counts on it.
    for (const int word : compiled.strings)
        append_number(bytes, word);
    return bytes;
}

// Uses the same test as compile, so the extension agrees with the word size in the file.
std::string file_extension(const Script& script) {
    return word_bytes(script) == 4 ? ".kvz" : ".kvx";
}

} // namespace builder::script
