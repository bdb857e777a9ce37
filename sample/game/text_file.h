// The text files that hold the art and the tunes. Lines that start with "#" are comments.
#pragma once

#include <string>
#include <vector>

namespace sample {

inline std::string source_folder;

using Line = std::vector<std::string>; // its words

std::vector<Line> read_lines(const std::string& file); // those that hold something

// "[name] arguments..." and the lines up to the next such heading.
struct Section {
    std::string name;
    Line arguments;
    std::vector<Line> lines;
};
std::vector<Section> read_sections(const std::string& file);

Line words_of(const std::string& text);

} // namespace sample
