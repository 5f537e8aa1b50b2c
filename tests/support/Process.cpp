/*
 * Runs a program with both output streams going into one pipe. Wait reads that pipe to its end and
 * then collects the exit status. After that the process id is zero, which tells the destructor
 * that there is nothing left to kill.
 */
#include "support/Process.h"

#include <csignal>
#include <fstream>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Failure.h"

namespace kelvarin {

Process::Process(std::vector<std::string> words, const std::filesystem::path& workingFolder) {
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw Failure("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    const int error = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without this the test itself would still hold a writing end, and the reading in Wait would
    // never end.
    close(ends[1]);
    _output = ends[0];
    if (error != 0) throw Failure("cannot run {}", words[0]);
}

Process::~Process() {
    if (_id != 0) {
        Signal(SIGKILL);
        Wait();
    }
    close(_output);
}

bool Process::WaitUntilItHandles(int signal) const {
    for (int tries = 0; tries < 3000; ++tries) {
        std::ifstream status(fmt::format("/proc/{}/status", _id));
        // The line holds a hex mask with signal n at bit n - 1: SIGTERM is 15, so its bit is 14,
        // or 4000 in hex.
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("SigCgt:") && (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1))
                return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void Process::Signal(int signal) const {
    kill(_id, signal);
}

Process::Result Process::Wait() {
    std::string output;
    char buffer[4096];
    // Reading comes before waitpid, because a program that fills the pipe would block and never
    // exit.
    for (ssize_t length; (length = read(_output, buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(length));
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace kelvarin
