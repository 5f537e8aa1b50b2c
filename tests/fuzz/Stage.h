#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Application.h"
#include "framework/Messenger.h"
#include "platform/http/HttpTransport.h"
#include "support/TempFolder.h"

/// What the fuzz targets stand on. A target fails by ending the process, so that the fuzzer keeps the input.

namespace kelvarin::Fuzz {

[[noreturn]] void Fail(std::string_view what);

inline void Expect(bool holds, std::string_view what) {
    if (!holds) Fail(what);
}

/// The engine and the platform over a data folder of their own, at a fixed time, with the shipped content. An error
/// in the log is a fault of ours and ends the run; warnings are counted, since the game warns of what it refuses.
class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }
    /// Empties the data folder.
    void ClearDataFolder() const;
    /// The warnings since the last call.
    int TakeWarnings() { return std::exchange(_warnings, 0); }

private:
    TempFolder _dataFolder;
    TempFolder _assetFolder;
    int _warnings = 0;

public:
    Application application;
};

/// A game server that keeps each request until the target answers it.
class Server : public HttpTransport {
public:
    struct Held {
        HttpRequest request;
        Completion done;
    };
    std::vector<Held> held;

    void Send(HttpRequest request, Completion done) override { held.push_back({std::move(request), std::move(done)}); }
    void Poll() override {}

    static Server& Install();
    /// Answers the one request that is waiting with a success of this body. Fails unless exactly one waits.
    void Answer(std::string_view path, const std::string& body);
};

/// Stands in for the dialogs, where there are none, and keeps what it was told.
class Told : public Messenger {
public:
    std::vector<std::string> lines;

    void Dialog(std::string_view content) override { lines.emplace_back(content); }
    void Prompt(std::string_view content) override { lines.emplace_back(content); }
    void Text(std::string_view log) override { lines.emplace_back(log); }
    void Confirm(std::string_view text, ConfirmCallBack, int) override { lines.emplace_back(text); }
};

/// The live state in its save form.
std::string SaveForm();

/// The target's input as text.
inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace kelvarin::Fuzz
