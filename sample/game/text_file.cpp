/*
 * Reads text files as lines of words, and groups those lines under their headings. A file that
 * cannot be read, or has text before its first heading, ends the program through fail.
 */
#include "game/text_file.h"

#include "game/sample.h"

#include <fstream>
#include <sstream>

namespace sample {

Line words_of(const std::string& text) {
    Line words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

std::vector<Line> read_lines(const std::string& file) {
    std::ifstream stream(source_folder + '/' + file);
    if (!stream)
        fail("cannot read " + file);
    std::vector<Line> lines;
    // Only a "#" in the very first column makes a comment.
    for (std::string text; std::getline(stream, text);)
        if (const Line line = words_of(text); !line.empty() && text[0] != '#')
            lines.push_back(line);
    return lines;
}

std::vector<Section> read_sections(const std::string& file) {
    std::vector<Section> sections;
    for (const Line& line : read_lines(file)) {
        // "[oak] 2 3" gives the name "oak" and the arguments "2" and "3". A name must be a single
        // word, since the brackets are cut from the first word alone.
        if (line[0].starts_with('['))
            sections.push_back(
                {line[0].substr(1, line[0].size() - 2), Line(line.begin() + 1, line.end())});
        else if (sections.empty())
            fail(file + " does not start with a [name]");
        else
            sections.back().lines.push_back(line);
    }
    return sections;
}

} // namespace sample
