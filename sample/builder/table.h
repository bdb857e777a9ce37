// A numbered list of records that grows to hold whichever number is asked for.
#pragma once

#include <deque>
#include <utility>

namespace builder {

template <typename Record>
class Table {
public:
    Table() = default;
    explicit Table(Record filler) : filler_(std::move(filler)) {}

    // References stay valid as the table grows. Numbers that are skipped get the filler.
    Record& operator[](int number) {
        while (size() <= number)
            records_.push_back(filler_);
        return records_.at(number);
    }

    const Record& operator[](int number) const {
        return number < size() ? records_.at(number) : filler_;
    }

    // Gives the record's number.
    int add(Record record) {
        records_.push_back(std::move(record));
        return size() - 1;
    }

    int size() const {
        return static_cast<int>(records_.size());
    }

    // The last number in the lump, which always holds at least one record.
    int last() const {
        return records_.empty() ? 0 : size() - 1;
    }

private:
    Record filler_{};
    std::deque<Record> records_;
};

} // namespace builder
