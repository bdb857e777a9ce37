// A compiled script in memory, and reading one from its file.
#pragma once

#include "script/expressions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the stepper will find at a word that the root or an argument points to.
enum class Shape : std::uint8_t {
    unsound,   // it reaches outside the code, or has an impossible number of arguments
    circular,  // it contains itself
    general,   // the stepper checks the rest as it goes
    immediate, // numbers, variables, arithmetic and blocks of it: nothing waits or ends scripts
};

constexpr bool is_broken(Shape shape) {
    return shape == Shape::unsound || shape == Shape::circular;
}

constexpr int no_expression = -1;
constexpr int max_script_words = 65536;
constexpr int unknown_argument_count = 999;

struct CompiledScript {
    std::vector<int> code;
    std::vector<Shape> shapes; // one for each word of code
    // By word, an index into expressions: one for each outermost immediate block or operator.
    std::vector<int> expression_at;
    std::vector<Expression> expressions;
    int local_count = 0; // arguments included
    int argument_count = unknown_argument_count;
    int string_table = 0; // a word index; 0: none

    int size() const {
        return static_cast<int>(code.size());
    }
};

// Nothing after a script error. A header that points outside the file also ends all scripts.
std::optional<CompiledScript> read_compiled_script(const std::string& path, int id);

// Works out the shapes and expressions from the code.
void survey_statements(CompiledScript& script);
