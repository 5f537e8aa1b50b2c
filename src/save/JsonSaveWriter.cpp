/*
 * Turns a Save into JSON text by letting SaveFields::Visit call a RecordWriter for each field of a
 * record. A record inside a record gets a writer of its own, and they all append to the same
 * string, so the text grows from front to back. Rules are not enforced here:
 * SaveManager::SoundText writes first and runs CheckSave afterwards, so the writer also has to
 * cope with values that break their rules.
 */
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "save/JsonSave.h"
#include "save/SaveFields.h"

namespace kelvarin {

namespace {

/// Writes a record straight into JSON text, with no document between: compact, members in their declared order, and
/// a float in the fewest digits that read back the same, as a float. A late game's save is some hundred thousand
/// values, and the autosave writes it within a frame.
class RecordWriter {
public:
    explicit RecordWriter(std::string& out) : _out(out) {}

    template <class T, class FieldRule>
    void operator()(std::string_view name, const T& member, const FieldRule& rule) {
        // The first field opens the brace. A record without fields therefore leaves _first set,
        // and WriteObject then writes "{}" instead of a lone closing brace.
        _out += _first ? '{' : ',';
        _first = false;
        WriteString(name);
        _out += ':';
        if constexpr (SaveFields::Map<T>) {
            WriteMap(member, rule.valueName);
        } else {
            Write(member);
        }
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            _out += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            Write(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T>) {
            fmt::format_to(std::back_inserter(_out), "{}", value);
        } else if constexpr (std::is_floating_point_v<T>) {
            WriteFloat(static_cast<float>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            WriteString(value);
        } else {
            WriteObject([&](auto& field) { SaveFields::Visit(field, value); });
        }
    }

private:
    // More specialised than the general Write, so overload resolution picks it for an optional, as
    // it does the next one for a vector.
    template <class T>
    void Write(const std::optional<T>& record) {
        if (record) {
            Write(*record);
        } else {
            _out += "null";
        }
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        _out += '[';
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) _out += ',';
            Write(list[i]);
        }
        _out += ']';
    }

    // A map of 7 to 3 with the value name "value" becomes [{"key":7,"value":3}]. The empty Rule
    // only fills the parameter; it has no valueName, so a map whose values are maps would not
    // compile.
    void WriteMap(const auto& map, std::string_view valueName) {
        _out += '[';
        bool first = true;
        for (const auto& entry : map) {
            if (!std::exchange(first, false)) _out += ',';
            WriteObject([&](auto& field) {
                field("key", entry.first, Rule{});
                field(valueName, entry.second, Rule{});
            });
        }
        _out += ']';
    }

    void WriteObject(auto visitFields) {
        RecordWriter fields(_out);
        visitFields(fields);
        _out += fields._first ? "{}" : "}";
    }

    void WriteFloat(float value) {
        // JSON has no notation for infinity or NaN, and to_chars expects a finite number.
        if (!std::isfinite(value)) {
            _out += "null";
            return;
        }
        std::array<char, 64> digits{};
        const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
        // to_chars puts no zero at the end, so the length has to come from the pointer that it
        // returns.
        _out.append(digits.data(), static_cast<size_t>(end - digits.data()));
    }

    /// Escaped as the JSON reader expects, and throwing on text that is not UTF-8.
    void WriteString(std::string_view text) {
        const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
            // Where char is signed, the bytes of UTF-8 text beyond ASCII are negative; the cast
            // makes them 0x80 and up.
            const auto byte = static_cast<unsigned char>(c);
            return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
        });
        if (plain) {
            _out += '"';
            _out += text;
            _out += '"';
        } else {
            _out += nlohmann::json(std::string(text)).dump();
        }
    }

    std::string& _out;
    bool _first = true;
};

}  // namespace

JsonSave SaveToJsonSave(const Save& save) {
    JsonSave text;
    text.reserve(size_t{512} << 10);
    RecordWriter(text).Write(save);
    return text;
}

}  // namespace kelvarin
