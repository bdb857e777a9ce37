// Walks through a record's words, either reading them into variables or writing variables into
// them, so that one procedure describes a layout for both its loader and its writer.
#pragma once

#include <span>
#include <string>

enum class Transfer { read, write };

class WordCursor {
public:
    WordCursor(std::span<int> words, Transfer transfer) : words_(words), transfer_(transfer) {}

    bool reading() const {
        return transfer_ == Transfer::read;
    }

    WordCursor& at(int word) {
        position_ = word;
        return *this;
    }

    void skip(int count) {
        position_ += count;
    }

    // One word for each variable, be it an int or an enumeration.
    template <typename... Values>
    void values(Values&... variables) {
        (transfer_one(variables), ...);
    }

    void run(std::span<int> variables);

    template <typename Table>
    void rows(Table& table) {
        for (auto& row : table)
            run(row);
    }

    // The same member of every record, one after the other.
    template <typename Records, typename Record>
    void column(Records& records, int Record::*member) {
        for (Record& record : records)
            values(record.*member);
    }

    // A word that holds the variable less the origin.
    void relative(int& variable, int origin);

    // A length word, then room for `width` characters, one or two to a word.
    void word_text(std::string& text, int width);
    void packed_text(std::string& text, int width);

    // No length word: `width` characters, one to a word, padded with zeros.
    void padded_text(std::string& text, int width);

private:
    template <typename Value>
    void transfer_one(Value& variable) {
        int& word = words_[position_++];
        if (reading())
            variable = static_cast<Value>(word);
        else
            word = static_cast<int>(variable);
    }

    std::span<int> words_;
    Transfer transfer_;
    int position_ = 0;
};
