/*
 * Sets up the process-wide surroundings of the fuzz targets: a fixed clock, a log that is watched,
 * temporary folders and a server that answers on demand. Broken expectations and logged errors
 * both end in Fail, while warnings are only counted for the target to collect.
 */
#include "fuzz/Stage.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "save/JsonSave.h"
#include "save/SaveManager.h"

namespace kelvarin::Fuzz {

void Fail(std::string_view what) {
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "fuzz target failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

namespace {

/// Noon of 2026-01-01 in UTC+8, as in the tests.
constexpr std::int64_t now = 1767240000;

}  // namespace

// The lambda runs while the application's arguments are made, so clock and log are replaced before
// the application exists. It uses the folders and the warning count, which must therefore stay
// declared above application.
Stage::Stage()
    : application(
          [this] {
              Clock::Replace([] { return now; });
              Log::Redirect([this](Log::Level level, std::string_view line) {
                  if (level == Log::Level::Error) Fail(line);
                  if (level == Log::Level::Warning) ++_warnings;
              });
              return Options{.dataFolder = _dataFolder.Path(), .seed = 1};
          }(),
          _assetFolder.Path()) {}

void Stage::ClearDataFolder() const {
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
        if (entry.path().filename().string().starts_with("PAVKO")) std::filesystem::remove_all(entry.path());
}

Server& Server::Install() {
    auto server = std::make_unique<Server>();
    // Taken before the move, which leaves the pointer null.
    Server& installed = *server;
    Platform::Get().http = std::move(server);
    return installed;
}

void Server::Answer(std::string_view path, const std::string& body) {
    Expect(held.size() == 1, "one request waits");
    Held waiting = std::move(held.front());
    // Emptied before the completion runs, because that may send a new request, which has to stay
    // in held.
    held.clear();
    Expect(waiting.request.url.ends_with(path), "the request goes where it should");
    waiting.done(HttpReply{true, body});
}

std::string SaveForm() {
    return SaveToJsonSave(Saves().GetSave(true));
}

}  // namespace kelvarin::Fuzz
