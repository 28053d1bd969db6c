// Gives every program a 256 MB main-thread stack when it is started with a smaller one.
//
// Linux lays out the main thread's stack from the RLIMIT_STACK in force at exec time,
// so raising the limit inside a running process is not enough. Before anything else
// runs, this raises the soft limit and executes the same image again with the same
// arguments and environment; the second start finds the limit in place and goes on.
// The process stays single-threaded and keeps its pid, open descriptors and streams.
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr rlim_t kStackBytes = rlim_t(256) << 20;

// glibc passes argc, argv and envp to the functions of .init_array.
__attribute__((constructor(101))) void reserveStack(int, char** argv, char** envp) {
    rlimit rl{};
    if (getrlimit(RLIMIT_STACK, &rl) != 0) return;
    if (rl.rlim_cur == RLIM_INFINITY || rl.rlim_cur >= kStackBytes) return;
    rlim_t want = kStackBytes;
    if (rl.rlim_max != RLIM_INFINITY && rl.rlim_max < want) want = rl.rlim_max;
    if (want <= rl.rlim_cur) return;  // the hard limit allows no more
    rl.rlim_cur = want;
    if (setrlimit(RLIMIT_STACK, &rl) != 0) return;
    execve("/proc/self/exe", argv, envp);
    // exec failed: carry on with the stack we have.
}

}  // namespace
