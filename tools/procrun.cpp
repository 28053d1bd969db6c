#include "procrun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace procrun {

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

struct Pipe {
    int r = -1, w = -1;
    Pipe() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) fail("pipe");
        r = fds[0];
        w = fds[1];
    }
};

void closeFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

// Writing to a child that has closed its input must give EPIPE here, not kill us.
void ignoreSigpipeInParent() {
    static const bool done = [] {
        signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)done;
}

// Resource limits a child starts with; 0 leaves a limit as inherited.
struct Limits {
    unsigned long long stackBytes = 0;
    unsigned long long addressSpaceBytes = 0;
};

// In the child: wire the standard streams, reset what exec would inherit, and exec.
// Only async-signal-safe calls here: the caller may have other threads.
[[noreturn]] void execChild(char* const* argv, int in, int out, int err, Limits limits) {
    setpgid(0, 0);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    signal(SIGPIPE, SIG_DFL);  // an ignored signal would stay ignored across exec
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (limits.stackBytes != 0) {
        rlimit rl{};
        getrlimit(RLIMIT_STACK, &rl);
        rl.rlim_cur = limits.stackBytes;
        if (rl.rlim_max != RLIM_INFINITY && rl.rlim_max < limits.stackBytes) rl.rlim_cur = rl.rlim_max;
        setrlimit(RLIMIT_STACK, &rl);
    }
    if (limits.addressSpaceBytes != 0) {
        // Soft and hard limit alike, as a judge sets it (never above the hard limit we
        // have). The programs re-execute themselves at start with a 256 MB stack limit;
        // that reserves no address space up front (the stack counts only as it grows), so
        // they start under a limit of a few MB already.
        rlimit rl{};
        getrlimit(RLIMIT_AS, &rl);
        rlim_t want = limits.addressSpaceBytes;
        if (rl.rlim_max != RLIM_INFINITY && rl.rlim_max < want) want = rl.rlim_max;
        rl.rlim_cur = rl.rlim_max = want;
        if (setrlimit(RLIMIT_AS, &rl) != 0) {
            const char msg[] = "procrun: cannot set the address-space limit\n";
            (void)!write(2, msg, sizeof msg - 1);
            _exit(127);
        }
    }
    execv(argv[0], argv);
    const char msg[] = "procrun: cannot execute the program\n";
    (void)!write(2, msg, sizeof msg - 1);
    _exit(127);
}

pid_t spawn(const std::vector<std::string>& argv, int in, int out, int err, Limits limits = {}) {
    if (argv.empty()) throw std::invalid_argument("empty command");
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0) fail("fork");
    if (pid == 0) execChild(args.data(), in, out, err, limits);
    setpgid(pid, pid);  // both sides set it, so the group exists before either goes on
    return pid;
}

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }

Status toStatus(int ws, const rusage& ru, bool timedOut) {
    Status s;
    s.timedOut = timedOut;
    s.cpuSeconds = seconds(ru.ru_utime) + seconds(ru.ru_stime);
    s.peakRssKb = ru.ru_maxrss;
    if (WIFEXITED(ws)) {
        s.exited = true;
        s.exitCode = WEXITSTATUS(ws);
    } else if (WIFSIGNALED(ws)) {
        s.signaled = true;
        s.signal = WTERMSIG(ws);
    }
    return s;
}

// A child we wait for without blocking, killed as a whole process group on time-out.
struct Child {
    pid_t pid = -1;
    int pidfd = -1;  // readable once the child has ended; -1 where the kernel has none
    bool done = false;
    bool killed = false;
    int ws = 0;
    rusage ru{};

    void start(pid_t p) {
        pid = p;
#ifdef SYS_pidfd_open
        pidfd = static_cast<int>(syscall(SYS_pidfd_open, p, 0));
#endif
    }
    ~Child() { closeFd(pidfd); }

    void poll() {
        if (done) return;
        pid_t r = wait4(pid, &ws, WNOHANG, &ru);
        if (r == pid) {
            done = true;
            closeFd(pidfd);
        }
    }
    void kill() {
        if (done) return;
        ::kill(-pid, SIGKILL);
        killed = true;
    }
    void reap() {
        if (done) return;
        while (wait4(pid, &ws, 0, &ru) < 0 && errno == EINTR) {
        }
        done = true;
        closeFd(pidfd);
    }
};

// One pass of reading every open source and writing the pending input, waiting at most
// waitMs for something to happen.
struct Pump {
    struct Source {
        int fd;
        std::string* sink;
    };
    std::vector<Source> sources;
    int inFd = -1;
    const std::string* input = nullptr;
    size_t written = 0;

    bool active() const {
        for (const auto& s : sources)
            if (s.fd >= 0) return true;
        return false;
    }

    // Waits at most waitMs for output, room for input, or one of the children ending.
    void step(int waitMs, std::initializer_list<const Child*> children) {
        std::vector<pollfd> fds;
        for (const auto& s : sources)
            if (s.fd >= 0) fds.push_back({s.fd, POLLIN, 0});
        if (inFd >= 0) fds.push_back({inFd, POLLOUT, 0});
        bool canWake = !fds.empty();
        for (const Child* c : children) {
            if (c->done) continue;
            if (c->pidfd >= 0) fds.push_back({c->pidfd, POLLIN, 0});
            else canWake = false;  // no pidfd: wake up now and then to look
        }
        if (!canWake) waitMs = std::min(waitMs, 2);
        if (fds.empty()) {
            if (waitMs > 0) usleep(static_cast<useconds_t>(waitMs) * 1000);
            return;
        }
        int r = ::poll(fds.data(), fds.size(), waitMs);
        if (r < 0 && errno != EINTR) fail("poll");
        if (r <= 0) return;
        char buf[65536];
        for (auto& s : sources) {
            if (s.fd < 0) continue;
            for (const auto& p : fds) {
                if (p.fd != s.fd || p.revents == 0) continue;
                ssize_t n = read(s.fd, buf, sizeof buf);
                if (n > 0)
                    s.sink->append(buf, static_cast<size_t>(n));
                else if (n == 0 || (errno != EINTR && errno != EAGAIN))
                    closeFd(s.fd);
            }
        }
        if (inFd >= 0) {
            for (const auto& p : fds) {
                if (p.fd != inFd || p.revents == 0) continue;
                if (written < input->size()) {
                    size_t chunk = std::min<size_t>(input->size() - written, 65536);
                    ssize_t n = write(inFd, input->data() + written, chunk);
                    if (n > 0)
                        written += static_cast<size_t>(n);
                    else if (errno != EINTR && errno != EAGAIN)
                        closeFd(inFd);  // the child closed its input
                }
                if (inFd >= 0 && written >= input->size()) closeFd(inFd);
            }
        }
    }
};

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

std::string Status::describe() const {
    if (timedOut) return "timed out";
    if (exited) return "exit " + std::to_string(exitCode);
    if (signaled) return "signal " + std::to_string(signal);
    return "unknown";
}

RunResult run(const std::vector<std::string>& argv, const RunOptions& options) {
    ignoreSigpipeInParent();
    Pipe in, out, err;
    auto start = Clock::now();
    Child child;
    child.start(spawn(argv, in.r, out.w, err.w,
                      Limits{options.stackLimitBytes, options.addressSpaceLimitBytes}));
    closeFd(in.r);
    closeFd(out.w);
    closeFd(err.w);
    fcntl(in.w, F_SETFL, O_NONBLOCK);

    RunResult result;
    Pump pump;
    pump.sources = {{out.r, &result.out}, {err.r, &result.err}};
    pump.inFd = in.w;
    pump.input = &options.input;
    if (options.input.empty()) closeFd(pump.inFd);

    while (pump.active() || !child.done) {
        double left = options.timeoutSeconds - since(start);
        if (left <= 0) {
            child.kill();
            break;
        }
        pump.step(static_cast<int>(std::min(left * 1000, 1000.0)) + 1, {&child});
        child.poll();
    }
    child.reap();
    // Descendants of a killed child may still hold the pipes; read nothing more.
    for (auto& s : pump.sources) closeFd(s.fd);
    closeFd(pump.inFd);
    result.status = toStatus(child.ws, child.ru, child.killed);
    result.seconds = since(start);
    return result;
}

InteractResult interact(const std::vector<std::string>& judge,
                        const std::vector<std::string>& contestant, double timeoutSeconds) {
    ignoreSigpipeInParent();
    Pipe toContestant, toJudge, judgeErr, contestantErr;
    auto start = Clock::now();
    Child j, c;
    j.start(spawn(judge, toJudge.r, toContestant.w, judgeErr.w));
    c.start(spawn(contestant, toContestant.r, toJudge.w, contestantErr.w));
    // Only the children may hold the dialogue pipes, so that each sees the other's end.
    closeFd(toContestant.r);
    closeFd(toContestant.w);
    closeFd(toJudge.r);
    closeFd(toJudge.w);
    closeFd(judgeErr.w);
    closeFd(contestantErr.w);

    InteractResult result;
    Pump pump;
    pump.sources = {{judgeErr.r, &result.judgeErr}, {contestantErr.r, &result.contestantErr}};

    while (pump.active() || !j.done || !c.done) {
        double left = timeoutSeconds - since(start);
        if (left <= 0) {
            j.kill();
            c.kill();
            break;
        }
        pump.step(static_cast<int>(std::min(left * 1000, 1000.0)) + 1, {&j, &c});
        j.poll();
        c.poll();
    }
    j.reap();
    c.reap();
    for (auto& s : pump.sources) closeFd(s.fd);
    result.judge = toStatus(j.ws, j.ru, j.killed);
    result.contestant = toStatus(c.ws, c.ru, c.killed);
    result.seconds = since(start);
    return result;
}

}  // namespace procrun
