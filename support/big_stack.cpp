// Gives every program a 256 MB main-thread stack when it is started with a smaller one.
//
// Linux lays out the main thread's stack from the RLIMIT_STACK in force at exec time,
// so raising the limit inside a running process is not enough. Before anything else
// runs, this raises the soft limit and executes the same image again with the same
// arguments and environment; the second start finds the limit in place and goes on.
// The process stays single-threaded and keeps its pid, open descriptors and streams.
#include <limits.h>
#include <sys/auxv.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr rlim_t kStackBytes = rlim_t(256) << 20;
constexpr const char* kRunningImage = "/proc/self/exe";
constexpr size_t kNameBytes = 15;  // of a process name the kernel keeps

// The kernel names a process (what ps, top, pgrep and crash reports show) after the last
// component of the path given to exec, so executing /proc/self/exe would rename every
// program "exe". The image is started again by a path that gives the name it has now and
// still leads to the running file: the path it was started by (a link's name included),
// else the file's own path (a start through a descriptor); failing both, /proc/self/exe.
bool givesName(const char* path, const char* name) {
    const char* last = std::strrchr(path, '/');
    return std::strncmp(last != nullptr ? last + 1 : path, name, kNameBytes) == 0;
}

bool isFile(const char* path, const struct stat& file) {
    struct stat st {};
    return stat(path, &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino;
}

const char* imagePath() {
    char name[kNameBytes + 1] = {};
    struct stat running {};
    if (prctl(PR_GET_NAME, name) != 0 || stat(kRunningImage, &running) != 0) return kRunningImage;
    auto fits = [&](const char* path) { return givesName(path, name) && isFile(path, running); };
    const char* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
    if (started != nullptr && fits(started)) return started;
    // The file's own path is looked up only when the path it was started by will not do.
    static char ownPath[PATH_MAX];
    const ssize_t length = readlink(kRunningImage, ownPath, sizeof ownPath - 1);
    if (length <= 0) return kRunningImage;
    ownPath[length] = '\0';
    return fits(ownPath) ? ownPath : kRunningImage;
}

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
    execve(imagePath(), argv, envp);
    // exec failed: carry on with the stack we have.
}

}  // namespace
