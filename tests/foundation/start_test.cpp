// How every program starts: the stack it gets from each stack limit, and the process name
// that ps, pgrep and crash reports show while it runs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "programs.h"

using testing_support::bin;
using testing_support::ScratchDir;

namespace {

constexpr unsigned long long kMB = 1ull << 20;

struct Observed {
    std::string name;                  // /proc/PID/comm
    unsigned long long stackSoft = 0;  // the soft stack limit, from /proc/PID/limits
};

// The soft "Max stack size" of a running process.
unsigned long long softStackLimit(pid_t pid) {
    std::ifstream limits("/proc/" + std::to_string(pid) + "/limits");
    std::string line;
    while (std::getline(limits, line)) {
        if (line.rfind("Max stack size", 0) != 0) continue;
        std::istringstream fields(line.substr(std::string("Max stack size").size()));
        std::string soft;
        fields >> soft;
        return soft == "unlimited" ? RLIM_INFINITY : std::stoull(soft);
    }
    return 0;
}

enum class StartBy { path, descriptor };

// Starts `argv` with the given stack limits and waits until its main runs, which is known
// for certain only from its standard streams: a solution has read `input` (the pipe holds
// none of it any more), a program given no input has written something. Nothing is read
// from it, so it stays blocked until it is killed.
Observed observeRunning(const std::vector<std::string>& argv, const std::string& input,
                        rlim_t stackSoft, rlim_t stackHard, StartBy startBy = StartBy::path) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    const int image = open(argv[0].c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        const rlimit rl{stackSoft, stackHard};
        if (setrlimit(RLIMIT_STACK, &rl) != 0) _exit(120);
        if (startBy == StartBy::descriptor)
            fexecve(image, args.data(), environ);
        else
            execv(args[0], args.data());
        _exit(121);
    }
    if (image >= 0) close(image);
    close(in[0]);
    close(out[1]);
    if (!input.empty()) (void)!write(in[1], input.data(), input.size());

    Observed seen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool running = false;
    while (!running && std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) break;  // ended: running stays false
        if (input.empty()) {
            pollfd p{out[0], POLLIN, 0};
            running = poll(&p, 1, 10) == 1;
        } else {
            int unread = -1;
            running = ioctl(in[1], FIONREAD, &unread) == 0 && unread == 0;
            if (!running) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    if (running) {
        std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
        std::getline(comm, seen.name);
        seen.stackSoft = softStackLimit(pid);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    close(in[1]);
    close(out[0]);
    return seen;
}

// The cases set stack limits up to 1 GB and unlimited hard limits, which a test can do
// only when its own hard limit is unlimited.
bool hardStackLimitIsUnlimited() {
    rlimit own{};
    return getrlimit(RLIMIT_STACK, &own) == 0 && own.rlim_max == RLIM_INFINITY;
}

TEST(Start, EveryProgramKeepsItsNameAndGetsItsStack) {
    if (!hardStackLimitIsUnlimited()) GTEST_SKIP() << "needs an unlimited hard stack limit";
    ScratchDir dir;
    testing_support::writeFile(dir.file("test.txt"), "3\n1 2 3\n");

    struct Program {
        std::vector<std::string> argv;  // argv[0] is the program's name in build/bin
        std::string input;              // empty: it writes before it reads
    };
    const std::vector<Program> programs = {
        {{"window-gen"}, ""},
        {{"hiddenarray-interactor", dir.file("test.txt"), dir.file("out.txt")}, ""},
        {{"hiddenarray-solution"}, "5\n"},
        {{"runs-solution"}, "1\n"},
        {{"factpow-solution-wrong-overflow"}, "1"},  // a name longer than the kernel keeps
        {{"twowalks-solution-slow"}, "3 5"},
    };
    struct Limits {
        const char* what;
        rlim_t soft, hard;
        unsigned long long expected;  // the soft limit the running program has
    };
    const std::vector<Limits> limits = {
        {"8 MB, raised to 256 MB", 8 * kMB, RLIM_INFINITY, 256 * kMB},
        {"256 MB already", 256 * kMB, RLIM_INFINITY, 256 * kMB},
        {"1 GB, left as it is", 1024 * kMB, RLIM_INFINITY, 1024 * kMB},
        {"8 MB under a hard limit of 64 MB, raised to it", 8 * kMB, 64 * kMB, 64 * kMB},
        {"8 MB under a hard limit of 8 MB, kept", 8 * kMB, 8 * kMB, 8 * kMB},
    };
    for (const auto& p : programs) {
        for (const auto& l : limits) {
            SCOPED_TRACE(p.argv[0] + ", stack limit " + l.what);
            std::vector<std::string> argv = p.argv;
            argv[0] = bin(argv[0]);
            const Observed seen = observeRunning(argv, p.input, l.soft, l.hard);
            ASSERT_NE(seen.name, "") << "the program did not reach its main";
            EXPECT_EQ(seen.name, p.argv[0].substr(0, 15));  // the kernel keeps 15 bytes
            EXPECT_EQ(seen.stackSoft, l.expected);
        }
    }
}

// However it is started, a program's name is the one it has when it needs no second start
// (a stack limit of 1 GB): a link's name when started through a link, and through a
// descriptor, whatever this kernel names such a start.
TEST(Start, ALinkOrADescriptorGivesTheSameNameAsWithoutTheSecondStart) {
    if (!hardStackLimitIsUnlimited()) GTEST_SKIP() << "needs an unlimited hard stack limit";
    ScratchDir dir;
    const std::string link = dir.file("my-solution");
    ASSERT_EQ(symlink(bin("runs-solution").c_str(), link.c_str()), 0);
    struct Case {
        const char* what;
        std::string path;
        StartBy startBy;
    };
    const std::vector<Case> cases = {
        {"through a link", link, StartBy::path},
        {"through a descriptor", bin("runs-solution"), StartBy::descriptor},
        {"through a descriptor of a link", link, StartBy::descriptor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Observed plain = observeRunning({c.path}, "1\n", 1024 * kMB, RLIM_INFINITY, c.startBy);
        const Observed raised = observeRunning({c.path}, "1\n", 8 * kMB, RLIM_INFINITY, c.startBy);
        ASSERT_NE(plain.name, "");
        EXPECT_EQ(raised.name, plain.name);
        EXPECT_EQ(raised.stackSoft, 256 * kMB);
    }
    EXPECT_EQ(observeRunning({link}, "1\n", 8 * kMB, RLIM_INFINITY).name, "my-solution");
}

}  // namespace
