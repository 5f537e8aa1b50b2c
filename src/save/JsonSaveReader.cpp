/*
 * Turns JSON text into a `Save` in stages. `ShapeCheck` streams over the text and refuses repeated
 * members and deep nesting. The text is then parsed into a tree, from which `RecordReader` fills
 * the record, led by the fields and rules that `SaveFields` visits. `CheckSave` judges the values
 * last, so it can count on every required field having been read with the right type. Problems are
 * thrown, and the reads of members and entries run inside `Within` with their name or index.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "save/JsonSave.h"
#include "save/SaveFields.h"

namespace kelvarin {

namespace {

/// With floats read as floats, each comes back exactly, and one that is too large is a parse error.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

/// A first pass over the text, for what the parsed form would hide or choke on: a member that stands twice, and
/// nesting deeper than any save's.
class ShapeCheck : public Json::json_sax_t {
public:
    bool start_object(size_t) override { return Open(); }
    bool start_array(size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The parsed tree would keep one of the two values and drop the other silently. A name
        // comes only inside an open object, so there is a level to look in. The message cuts long
        // names to 40 characters.
        if (!_names.back().insert(name).second) throw Failure("the member \"{:.40}\" stands twice", name);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const Json::exception&) override {
        throw Failure("the JSON breaks at byte {}", position);
    }

    // Plain values have no bearing on the shape. Returning true lets the pass go on; false would
    // stop it.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(std::int64_t) override { return true; }
    bool number_unsigned(std::uint64_t) override { return true; }
    bool number_float(float, const std::string&) override { return true; }
    bool string(std::string&) override { return true; }
    bool binary(binary_t&) override { return true; }

private:
    static constexpr size_t deepest = 16;

    bool Open() {
        // One entry stands for each open level, so a 16th level is accepted and a 17th throws.
        if (_names.size() == deepest) throw Failure("the JSON nests too deeply");
        // An array gets a set too, which stays empty, so that `Close` can pop a level without
        // asking its kind.
        _names.emplace_back();
        return true;
    }

    bool Close() {
        _names.pop_back();
        return true;
    }

    /// Those seen so far at each level that is open.
    std::vector<std::set<std::string>> _names;
};

/// Fills a record from a JSON object. It sees to the types; `CheckSave` sees to the values. Members that it does not
/// know are passed over.
class RecordReader {
public:
    // Only a reference is kept, so the JSON must outlive the reader.
    explicit RecordReader(const Json& object) : _object(object) { Expect(object.is_object(), "an object"); }

    // Reads one field. If its rule lets it be absent, a missing or null member leaves the record's
    // value as it was. Any other field must be there, and a map always must, even when it has no
    // entries.
    template <class T, class FieldRule>
    void operator()(std::string_view name, T& member, const FieldRule& rule) const {
        Within(name, [&] {
            const auto found = _object.find(name);
            const bool isMissing = found == _object.end();
            if (MayBeAbsent(rule) && (isMissing || found->is_null())) return;
            if (isMissing) throw Failure("it is missing");
            if constexpr (SaveFields::Map<T>) {
                ReadMap(*found, member, rule.valueName);
            } else {
                Read(*found, member);
            }
        });
    }

    template <class Record>
    static void Read(const Json& json, Record& record) {
        if constexpr (std::is_enum_v<Record>) {
            int number = 0;
            Read(json, number);
            // The number is taken as it is; whether it names an enumerator is a question of value,
            // not of type.
            record = Record{number};
        } else {
            const RecordReader reader(json);
            SaveFields::Visit(reader, record);
        }
    }

private:
    static bool MayBeAbsent(const Rule& rule) { return rule.mayBeAbsent; }
    static bool MayBeAbsent(const MapRule&) { return false; }

    static void Expect(bool holds, std::string_view what) {
        if (!holds) throw Failure("expected {}", what);
    }

    static void Read(const Json& json, int& number) {
        Expect(json.is_number_integer(), "a whole number");
        // The range is checked in the type the number is stored in, before the conversion could
        // change it: 2147483647 passes, 2147483648 does not.
        Expect(json.is_number_unsigned() ? std::in_range<int>(json.get<std::uint64_t>())
                                         : std::in_range<int>(json.get<std::int64_t>()),
               "a number of 32 bits");
        json.get_to(number);
    }

    static void Read(const Json& json, float& number) {
        // Whole numbers pass too, so 3 is as good as 3.0.
        Expect(json.is_number(), "a number");
        json.get_to(number);
    }

    static void Read(const Json& json, bool& flag) {
        Expect(json.is_boolean(), "true or false");
        json.get_to(flag);
    }

    static void Read(const Json& json, std::string& text) {
        Expect(json.is_string(), "a text");
        json.get_to(text);
    }

    template <class T>
    static void Read(const Json& json, std::optional<T>& record) {
        if (!json.is_null()) Read(json, record.emplace());
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        ForEach(json, [&](const Json& entry) {
            // Value-initialized, so that a field which may be absent still has a defined value.
            T value{};
            Read(entry, value);
            list.push_back(std::move(value));
        });
    }

    // A map is stored as a list of pairs: with the value name "count", [{"key": 7, "count": 2}]
    // gives map[7] = 2. Equal keys stand in separate objects, where `ShapeCheck` cannot notice
    // them, so they are caught here.
    template <class Map>
    static void ReadMap(const Json& json, Map& map, std::string_view valueName) {
        ForEach(json, [&](const Json& entry) {
            const RecordReader pair(entry);
            int key = 0;
            pair("key", key, Rule{});
            if (map.contains(key)) throw Failure("the key {} stands twice", key);
            pair(valueName, map[key], Rule{});
        });
    }

    static void ForEach(const Json& json, const std::function<void(const Json&)>& read) {
        Expect(json.is_array(), "a list");
        for (size_t i = 0; i < json.size(); ++i) Within(i, [&] { read(json[i]); });
    }

    const Json& _object;
};

}  // namespace

Save JsonSaveToSave(std::string_view jsonSave) {
    // Comes first, so that the size bounds the work of both passes over the text.
    if (jsonSave.size() > largestJsonSave) throw Failure("it is too large");
    ShapeCheck shapeCheck;
    // The result needs no check, because `ShapeCheck` throws on an error instead of returning
    // false. Text left over after the JSON value is an error too.
    Json::sax_parse(jsonSave, &shapeCheck);

    Save save;
    RecordReader::Read(Json::parse(jsonSave), save);
    CheckSave(save);
    return save;
}

}  // namespace kelvarin
