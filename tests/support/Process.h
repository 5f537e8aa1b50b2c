#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace kelvarin {

/// A program that a test runs. One that is still running at the end is killed.
class Process {
public:
    /// How a finished program ended and what it printed.
    struct Result {
        /// -1 when a signal ended it.
        int exitCode;
        /// Both of its streams.
        std::string output;
    };

    /// The first word is the program, as a path or as a name to search for.
    explicit Process(std::vector<std::string> words, const std::filesystem::path& workingFolder = "/");
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits until the program has a handler for the signal. False after half a minute.
    bool WaitUntilItHandles(int signal) const;
    void Signal(int signal) const;
    Result Wait();

private:
    pid_t _id = 0;
    int _output = -1;
};

}  // namespace kelvarin
