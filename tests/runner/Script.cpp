/*
 * Reads scenario files into numbered lines and takes each line apart from the left. LineReader
 * keeps a view of what is left and shortens it with each word or value, so the text behind it must
 * outlive the reader.
 */
#include "runner/Script.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"

namespace kelvarin {

std::string ReadFile(const std::filesystem::path& file) {
    if (auto content = Files::Read(file)) return std::move(*content);
    throw Failure("cannot read {}", file.string());
}

std::vector<ScriptLine> ReadScript(const std::filesystem::path& file) {
    const std::string content = ReadFile(file);
    std::vector<ScriptLine> lines;
    int number = 0;
    for (const std::string_view line : Split(content, '\n')) {
        // Dropped lines count as well, so the numbers match the file.
        ++number;
        if (!LineReader(line).AtEnd()) lines.push_back({number, std::string(Trim(line))});
    }
    return lines;
}

std::string LineReader::Word(std::string_view what) {
    // AtEnd also trims, so _rest starts with the word itself below.
    if (AtEnd()) throw Failure("expected {}", what);
    if (_rest.starts_with('"')) return QuotedWord();
    std::string word(_rest.substr(0, _rest.find_first_of(" \t")));
    _rest.remove_prefix(word.size());
    return word;
}

std::string LineReader::QuotedWord() {
    std::string word;
    for (size_t i = 1; i < _rest.size(); ++i) {
        if (_rest[i] == '"') {
            _rest.remove_prefix(i + 1);
            return word;
        }
        // The backslash is stepped over and the next character taken as it is, so \" does not end
        // the word. A backslash at the very end of the line stands for itself, and the closing
        // quote is then missing.
        const bool escaped = _rest[i] == '\\' && i + 1 < _rest.size();
        i += escaped;
        word += escaped && _rest[i] == 'n' ? '\n' : _rest[i];
    }
    throw Failure("a closing quote is missing");
}

nlohmann::json LineReader::Json() {
    std::istringstream text{std::string(_rest)};
    nlohmann::json value;
    try {
        text >> value;
    } catch (const nlohmann::json::exception&) {
        throw Failure("expected JSON, not \"{}\"", Trim(_rest));
    }
    // At the end of the stream tellg gives -1, not a position, so the whole rest is dropped then.
    _rest.remove_prefix(text.eof() ? _rest.size() : static_cast<size_t>(text.tellg()));
    return value;
}

bool LineReader::AtEnd() {
    _rest = Trim(_rest);
    // Only a # where a word would begin starts a comment; inside a word it belongs to the word.
    return _rest.empty() || _rest.starts_with('#');
}

void LineReader::ExpectEnd() {
    if (!AtEnd()) throw Failure("unexpected \"{}\"", _rest);
}

}  // namespace kelvarin
