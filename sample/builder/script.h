// Scripts, written as trees and compiled to the files that the interpreter reads:
//
//     using namespace builder::script;
//     game.add_script({
//         for_(local(0), 1, 3, 1, {inc(global(5), local(0) * 2)}),
//         if_(global(5) == 12, {command(Command::wait, 2)}, {exit_()}),
//     });
#pragma once

#include "builder/bytes.h"
#include "script/statements.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace builder::script {

// A statement or an expression. Numbers, enums and string literals turn into one by themselves.
struct Node {
    Node(int number) : value(number) {}

    template <typename Enum>
    requires std::is_enum_v<Enum> Node(Enum number) : value(static_cast<int>(number)) {}

    // Its value is the text's place in the script's string table.
    Node(const char* text) : literal(text) {}

    // Any statement at all, valid or not.
    Node(StatementKind of_kind, int with_value, std::vector<Node> with_arguments = {});

    StatementKind kind = StatementKind::number;
    int value = 0;
    std::vector<Node> arguments;
    std::optional<std::string> literal;
    int locals_needed = 0;
};

using Block = std::vector<Node>;

Node global(int number);
Node local(int index); // a script's arguments are its first locals

Node do_(Block block);
Node if_(Node condition, Block then_block, Block else_block = {});
Node while_(Node condition, Block block);
Node for_(const Node& variable, Node start, Node end, Node step, Block block);
// switch_(x, {1, do_({...}), 2, 3, do_({...}), do_({the default})})
Node switch_(Node value, Block cases);
Node break_(Node loops = 1);
Node continue_(Node loops = 1);
Node return_(Node value); // sets the result and goes on
Node exit_();
Node exit_returning(Node value);

// The id by which statements and commands name a variable. Anything else is taken to be an id.
Node variable_id(const Node& variable);
Node set(const Node& variable, Node value);
Node inc(const Node& variable, Node amount = 1);
Node dec(const Node& variable, Node amount = 1);

Node random_between(Node low, Node high);
Node power(Node base, Node exponent);
Node logical_xor(Node a, Node b);
Node operator%(Node a, Node b);
Node operator/(Node a, Node b);
Node operator*(Node a, Node b);
Node operator-(Node a, Node b);
Node operator+(Node a, Node b);
Node operator^(Node a, Node b);
Node operator|(Node a, Node b);
Node operator&(Node a, Node b);
Node operator==(Node a, Node b);
Node operator!=(Node a, Node b);
Node operator<(Node a, Node b);
Node operator>(Node a, Node b);
Node operator<=(Node a, Node b);
Node operator>=(Node a, Node b);
Node operator!(Node a);
Node operator&&(Node a, Node b);
Node operator||(Node a, Node b);

// The id is a number or an enum.
template <typename Id, typename... Arguments>
Node command(Id id, const Arguments&... arguments) {
    return {StatementKind::command, static_cast<int>(id), Block{Node(arguments)...}};
}

template <typename... Arguments>
Node call(int script_id, const Arguments&... arguments) {
    return {StatementKind::call, script_id, Block{Node(arguments)...}};
}

struct Script {
    Node root = do_({});
    int arguments = 0;
    int locals = 0;   // at least; those that the tree uses are counted
    std::string name; // for the debugger; may be empty
    int version = 2;  // 0 has 16-bit words, which cannot hold string literals
    // 4, 6, 8, 10 or 12. A header too short to hold the version means version 0.
    int header_bytes = 12;
};

Bytes compile(const Script& script);
// ".kvx" for 16-bit words, ".kvz" for 32.
std::string file_extension(const Script& script);

} // namespace builder::script
