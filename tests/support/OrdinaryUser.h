#pragma once
// Tests of refused reads and writes: root may read and write every file, so
// as root the action runs as an ordinary user (nobody) in a child process.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

// The action's answer; nullopt when the child cannot become that user.
inline std::optional<bool> AsOrdinaryUser(const std::function<bool()>& action)
{
    if (geteuid() != 0) return action();
    const pid_t child = fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
        _exit(action() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}
