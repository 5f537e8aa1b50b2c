#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Failure.h"

namespace kelvarin::Lives {

/// How a life of the game ends in its process, for one more life to begin.
inline constexpr int restartExitCode = 75;
/// How a life ends that has reported its own failure.
inline constexpr int reportedExitCode = restartExitCode + 1;

/// Memory that every life sees and writes alike, for what has to outlast the process of one: made once, before the
/// first life, and never freed.
template <class T, class... Args>
T& Shared(Args&&... args) {
    void* shared = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw Failure("cannot share memory: {}", std::strerror(errno));
    return *new (shared) T{std::forward<Args>(args)...};
}

/// Plays lives of the game, each in a process of its own, so that nothing but the data folder survives a restart and
/// even a crash is reported. `live` plays one and returns its exit code; `fail` reports what went wrong otherwise and
/// returns false. Whether the play passed.
template <class Live, class Fail>
bool Play(Live live, Fail fail) {
    for (;;) {
        const pid_t life = fork();
        if (life == 0) std::exit(live());
        int status = 0;
        if (life < 0 || waitpid(life, &status, 0) < 0) throw Failure("cannot run the game: {}", std::strerror(errno));

        if (WIFSIGNALED(status)) return fail(fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
        const int code = WEXITSTATUS(status);
        if (code == EXIT_SUCCESS || code == reportedExitCode) return code == EXIT_SUCCESS;
        if (code != restartExitCode) return fail(fmt::format("the game exited with {}", code));
    }
}

}  // namespace kelvarin::Lives
