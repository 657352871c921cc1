#pragma once

#include "Entity/Row.h"

#include <algorithm>

/// The records of one file, in its order. They stay where they are for as long as the table lives, so look-ups hand
/// out plain pointers. The first match wins, and no match is null.
template <class Record>
class Table {
public:
    Table() = default;
    explicit Table(const rapidjson::Value* root) {
        for (const Row& row : Row::allOf(root))
            _records.emplace_back(row);
    }

    template <class Test>
    Record* findIf(Test matches) {
        const auto found = std::find_if(_records.begin(), _records.end(), matches);
        return found == _records.end() ? nullptr : &*found;
    }

    template <class Field>
    Record* find(Field Record::*field, const Field& value) {
        return findIf([&](const Record& record) { return record.*field == value; });
    }

    std::vector<Record*> all() {
        std::vector<Record*> records;
        for (Record& record : _records)
            records.push_back(&record);
        return records;
    }

    std::vector<Record*> where(int Record::*field, int value) {
        auto records = all();
        std::erase_if(records, [&](const Record* record) { return record->*field != value; });
        return records;
    }

    /// The same, sorted by another field.
    std::vector<Record*> where(int Record::*field, int value, int Record::*order) {
        auto records = where(field, value);
        std::stable_sort(records.begin(), records.end(),
                         [order](const Record* a, const Record* b) { return a->*order < b->*order; });
        return records;
    }

private:
    std::vector<Record> _records;
};
