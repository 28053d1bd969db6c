// measure: runs a command with the standard streams it was given and reports, on standard
// error, its wall time, processor time and peak resident memory. Used by bench/.
//
//   measure [--label TEXT] COMMAND [ARGS...]
//
// Exits with the command's exit code (128 + signal when it was killed).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    int i = 1;
    std::string label;
    if (i + 1 < argc && std::string(argv[i]) == "--label") {
        label = argv[i + 1];
        i += 2;
    }
    if (i >= argc) {
        std::fprintf(stderr, "usage: measure [--label TEXT] COMMAND [ARGS...]\n");
        return 2;
    }
    if (label.empty()) label = argv[i];
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) {
        std::perror("measure: fork");
        return 2;
    }
    if (pid == 0) {
        execvp(argv[i], argv + i);
        std::perror("measure: exec");
        _exit(127);
    }
    int ws = 0;
    rusage ru{};
    while (wait4(pid, &ws, 0, &ru) < 0) {
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double cpu = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec +
                 ru.ru_stime.tv_usec / 1e6;
    std::fprintf(stderr, "%-44s wall %8.3f s   cpu %8.3f s   peak %8.1f MB\n", label.c_str(), wall,
                 cpu, ru.ru_maxrss / 1024.0);
    if (WIFEXITED(ws)) return WEXITSTATUS(ws);
    return 128 + WTERMSIG(ws);
}
