#pragma once

#include <optional>

#include <tsl/ordered_map.h>

#include "data/Row.h"
#include "engine/core/Failure.h"

namespace kelvarin {

/// The records of one content table, by the key in its first column and in the order of its rows.
template <class Record, class Key = int>
class Table {
public:
    explicit Table(std::string_view name) : _name(name) {}

    /// Replaces the records with what `read` makes of each row. It may return an empty optional to leave a row out.
    template <class Read>
    void Load(Read read) {
        _records.clear();
        Row::ForEach(_name, [&](const Row& row) {
            Key key = ReadKey(row[0]);
            std::optional<Record> record = read(row);
            if (record && !_records.emplace(std::move(key), std::move(*record)).second)
                row[0].Fail("a key that no earlier row has");
        });
    }

    /// Throws when there is no such row.
    const Record& operator[](const Key& key) const {
        if (const Record* record = Find(key)) return *record;
        if constexpr (std::is_enum_v<Key>) {
            throw Failure("the table {} has no row {}", _name, static_cast<int>(key));
        } else {
            throw Failure("the table {} has no row {}", _name, key);
        }
    }

    const Record* Find(const Key& key) const {
        const auto found = _records.find(key);
        return found == _records.end() ? nullptr : &found->second;
    }

    bool Contains(const Key& key) const { return _records.contains(key); }

    template <class Test>
    std::vector<Key> KeysWhere(Test test) const {
        std::vector<Key> keys;
        for (const auto& [key, record] : _records)
            if (test(record)) keys.push_back(key);
        return keys;
    }

    std::vector<Key> Keys() const {
        return KeysWhere([](const Record&) { return true; });
    }

    auto begin() const { return _records.begin(); }
    auto end() const { return _records.end(); }

private:
    static Key ReadKey(const Cell& cell) {
        if constexpr (std::is_enum_v<Key>) {
            return cell.Enum<Key>();
        } else if constexpr (std::is_integral_v<Key>) {
            return cell.Int();
        } else {
            return cell.Text();
        }
    }

    std::string_view _name;
    tsl::ordered_map<Key, Record> _records;
};

}  // namespace kelvarin
