#include <nlohmann/json.hpp>

#include "save/JsonSave.h"
#include "save/SaveFields.h"

namespace kelvarin {

namespace {

/// Keeps the members' order, and writes a float in the fewest digits that read back the same.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

/// Builds the JSON object of a record.
class RecordWriter {
public:
    template <class T, class FieldRule>
    void operator()(std::string_view name, const T& member, const FieldRule& rule) {
        if constexpr (SaveFields::Map<T>) {
            _members.emplace_back(name, WriteMap(member, rule.valueName));
        } else {
            _members.emplace_back(name, Write(member));
        }
    }

    template <class T>
    static Json Write(const T& value) {
        if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
            return value;
        } else {
            return WriteObject([&](auto& field) { SaveFields::Visit(field, value); });
        }
    }

private:
    template <class T>
    static Json Write(const std::optional<T>& record) {
        return record ? Write(*record) : Json();
    }

    template <class T>
    static Json Write(const std::vector<T>& list) {
        Json entries = Json::array();
        for (const T& entry : list) entries.push_back(Write(entry));
        return entries;
    }

    static Json WriteMap(const auto& map, std::string_view valueName) {
        Json entries = Json::array();
        for (const auto& entry : map) {
            entries.push_back(WriteObject([&](auto& field) {
                field("key", entry.first, Rule{});
                field(valueName, entry.second, Rule{});
            }));
        }
        return entries;
    }

    static Json WriteObject(auto visitFields) {
        // An ordered object copies all that is below it whenever it grows, so its room is made first.
        size_t count = 0;
        auto countField = [&](auto&&...) { ++count; };
        visitFields(countField);

        RecordWriter writer;
        writer._members.reserve(count);
        visitFields(writer);
        return std::move(writer._members);
    }

    Json::object_t _members;
};

}  // namespace

JsonSave SaveToJsonSave(const Save& save) {
    return RecordWriter::Write(save).dump();
}

}  // namespace kelvarin
