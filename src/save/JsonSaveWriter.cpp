#include <fmt/compile.h>
#include <nlohmann/json.hpp>

#include "save/JsonSave.h"
#include "save/SaveFields.h"

namespace kelvarin {

namespace {

/// Writes the text straight out. The autosave runs every three seconds, and building a JSON tree first would take
/// several times as long.
class Writer {
public:
    JsonSave Text() const { return fmt::to_string(_text); }

    /// One member of the object that is open.
    template <class T, class FieldRule>
    void operator()(std::string_view name, const T& member, const FieldRule& rule) {
        Put("\"", name, "\":");
        if constexpr (SaveFields::Map<T>) {
            WriteMap(member, rule.valueName);
        } else {
            Write(member);
        }
        Put(",");
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            // A float comes out in the fewest digits that read back the same.
            fmt::format_to(fmt::appender(_text), FMT_COMPILE("{}"), value);
        } else if constexpr (std::is_enum_v<T>) {
            Write(static_cast<int>(value));
        } else {
            Enclose("{", "}", [&] { SaveFields::Visit(*this, value); });
        }
    }

private:
    void Write(const std::string& text) { Put(nlohmann::json(text).dump()); }

    template <class T>
    void Write(const std::optional<T>& record) {
        record ? Write(*record) : Put("null");
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        WriteEach(list, [this](const T& entry) { Write(entry); });
    }

    void WriteMap(const auto& map, std::string_view valueName) {
        WriteEach(map, [&](const auto& entry) {
            Enclose("{", "}", [&] {
                (*this)("key", entry.first, Rule{});
                (*this)(valueName, entry.second, Rule{});
            });
        });
    }

    void WriteEach(const auto& entries, auto write) {
        Enclose("[", "]", [&] {
            for (const auto& entry : entries) {
                write(entry);
                Put(",");
            }
        });
    }

    /// Every member and entry ends in a comma; the last loses it here.
    void Enclose(std::string_view open, std::string_view close, auto writeContent) {
        Put(open);
        writeContent();
        if (_text[_text.size() - 1] == ',') _text.resize(_text.size() - 1);
        Put(close);
    }

    void Put(const auto&... pieces) { (_text.append(std::string_view(pieces)), ...); }

    fmt::memory_buffer _text;
};

}  // namespace

JsonSave SaveToJsonSave(const Save& save) {
    Writer writer;
    writer.Write(save);
    return writer.Text();
}

}  // namespace kelvarin
