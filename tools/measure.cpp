// measure: runs a command with the standard streams it was given and reports, on standard
// error, its wall time, processor time and peak resident memory. Used by bench/.
//
//   measure [--label TEXT] COMMAND [ARGS...]
//
// COMMAND is found as a shell finds it (execvp). Exits with the command's exit code (128 +
// signal when it was killed). A call that names no command (nothing given, or --label with
// no text or no command after it) prints the usage line and exits with 2, starting nothing.
// When the command cannot be started, one line says so, e.g.
// "measure: cannot start 'X': No such file or directory", no figures follow, and the exit
// code is 127.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    int i = 1;
    std::string label;
    if (i < argc && std::string(argv[i]) == "--label") {
        // --label takes the next argument as its text, whatever it is; a command must follow.
        if (i + 1 < argc) label = argv[i + 1];
        i += 2;
    }
    if (i >= argc) {
        std::fprintf(stderr, "usage: measure [--label TEXT] COMMAND [ARGS...]\n");
        return 2;
    }
    if (label.empty()) label = argv[i];
    // The child writes its errno here when exec fails; close-on-exec, so a successful exec
    // leaves the pipe empty.
    int status[2];
    if (pipe2(status, O_CLOEXEC) != 0) {
        std::perror("measure: pipe");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) {
        std::perror("measure: fork");
        return 2;
    }
    if (pid == 0) {
        execvp(argv[i], argv + i);
        int error = errno;
        (void)!write(status[1], &error, sizeof error);
        _exit(127);
    }
    close(status[1]);
    int error = 0;
    ssize_t got;
    while ((got = read(status[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(status[0]);
    int ws = 0;
    rusage ru{};
    while (wait4(pid, &ws, 0, &ru) < 0 && errno == EINTR) {
    }
    if (got == static_cast<ssize_t>(sizeof error)) {
        std::fprintf(stderr, "measure: cannot start '%s': %s\n", argv[i], std::strerror(error));
        return 127;
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double cpu = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec +
                 ru.ru_stime.tv_usec / 1e6;
    std::fprintf(stderr, "%-44s wall %8.3f s   cpu %8.3f s   peak %8.1f MB\n", label.c_str(), wall,
                 cpu, ru.ru_maxrss / 1024.0);
    if (WIFEXITED(ws)) return WEXITSTATUS(ws);
    return 128 + WTERMSIG(ws);
}
