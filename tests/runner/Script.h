#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Failure.h"
#include "engine/core/Strings.h"

namespace kelvarin {

/// One command of a scenario.
struct ScriptLine {
    int number;
    std::string text;
};

/// Throws when it cannot.
std::string ReadFile(const std::filesystem::path& file);

/// The lines of a scenario file, without those that are empty or only a comment.
std::vector<ScriptLine> ReadScript(const std::filesystem::path& file);

/// Takes a line apart, word by word. Double quotes make one word of what is between them, and there a backslash stands
/// before a quote, a backslash, or an "n" for a line end.
class LineReader {
public:
    explicit LineReader(std::string_view line) : _rest(line) {}

    /// `what` names the word in the failure when there is none.
    std::string Word(std::string_view what);

    /// Every number of a scenario is 0 or more.
    template <class T>
    T Number(std::string_view what) {
        const std::string word = Word(what);
        const auto number = ParseNumber<T>(word);
        if (!number || word.starts_with('-')) throw Failure("expected {}, not \"{}\"", what, word);
        return *number;
    }

    /// One value, which may hold blanks.
    nlohmann::json Json();

    bool AtEnd();
    void ExpectEnd();

private:
    std::string QuotedWord();

    std::string_view _rest;
};

}  // namespace kelvarin
