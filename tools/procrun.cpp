#include "procrun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace procrun {

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

void closeFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

// Both ends are close-on-exec: a child gets only what it dup2()s onto its standard streams.
// Whatever is still open (not -1) is closed when the pipe goes, on every way out.
struct Pipe {
    int r = -1, w = -1;
    Pipe() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) fail("pipe");
        r = fds[0];
        w = fds[1];
    }
    ~Pipe() {
        closeFd(r);
        closeFd(w);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
};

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

// Everything the child needs to exec, built before fork(): after it the child may only make
// async-signal-safe calls (the caller may have other threads), so it must not allocate.
struct ExecPlan {
    std::vector<std::string> candidates;  // the paths to try, in order
    std::vector<char*> paths;             // their c_str()s
    std::vector<char*> argv;              // the arguments as given, null-terminated
    std::vector<char*> shellArgv;         // "/bin/sh", the candidate, argv[1..], null
};

// The candidates are those execvp tries: the name itself when it holds a '/', else the
// name in each PATH entry ("/bin:/usr/bin" without PATH; an empty entry is the current
// directory). An empty name has none and fails with ENOENT.
ExecPlan planExec(const std::vector<std::string>& argv) {
    ExecPlan plan;
    const std::string& name = argv[0];
    if (name.find('/') != std::string::npos) {
        plan.candidates.push_back(name);
    } else if (!name.empty()) {
        const char* env = std::getenv("PATH");
        const std::string path = env != nullptr ? env : "/bin:/usr/bin";
        size_t begin = 0;
        while (true) {
            size_t end = path.find(':', begin);
            std::string dir = path.substr(begin, end == std::string::npos ? end : end - begin);
            plan.candidates.push_back(dir.empty() ? name : dir + "/" + name);
            if (end == std::string::npos) break;
            begin = end + 1;
        }
    }
    for (auto& c : plan.candidates) plan.paths.push_back(c.data());
    for (const auto& a : argv) plan.argv.push_back(const_cast<char*>(a.c_str()));
    plan.argv.push_back(nullptr);
    plan.shellArgv.push_back(const_cast<char*>("/bin/sh"));
    plan.shellArgv.push_back(nullptr);  // the candidate, set in the child
    plan.shellArgv.insert(plan.shellArgv.end(), plan.argv.begin() + 1, plan.argv.end());
    return plan;
}

// Errors of a candidate that is simply not there: execvp goes on to the next one.
bool notHere(int error) {
    return error == ENOENT || error == ENOTDIR || error == ESTALE || error == ENODEV ||
           error == ETIMEDOUT;
}

// In the child: wire the standard streams, reset what exec would inherit, and exec. If no
// candidate can be executed, the errno goes to `status` (close-on-exec, so the parent reads
// nothing at all when exec succeeds) and the child exits.
[[noreturn]] void execChild(ExecPlan& plan, int in, int out, int err, int status, Limits limits) {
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
    // As execvp: a candidate that is not there, or not executable, is passed over; any
    // other error ends the search. EACCES is reported if any candidate gave it.
    int error = ENOENT;
    bool denied = false, stopped = false;
    for (char* path : plan.paths) {
        execv(path, plan.argv.data());
        if (errno == ENOEXEC) {
            plan.shellArgv[1] = path;
            execv("/bin/sh", plan.shellArgv.data());
        }
        error = errno;
        if (error == EACCES) {
            denied = true;
        } else if (!notHere(error)) {
            stopped = true;
            break;
        }
    }
    if (denied && !stopped) error = EACCES;
    (void)!write(status, &error, sizeof error);
    _exit(127);
}

// A child in its own process group, or, when it could not be started, the errno why (the
// child is then reaped already).
struct Spawned {
    pid_t pid = -1;
    int error = 0;
};

Spawned spawn(const std::vector<std::string>& argv, int in, int out, int err, Limits limits = {}) {
    if (argv.empty()) throw std::invalid_argument("empty command");
    ExecPlan plan = planExec(argv);
    Pipe status;
    pid_t pid = fork();
    if (pid < 0) fail("fork");
    if (pid == 0) execChild(plan, in, out, err, status.w, limits);
    setpgid(pid, pid);  // both sides set it, so the group exists before either goes on
    closeFd(status.w);
    // End of file without a byte: exec closed the pipe, the program runs.
    int error = 0;
    size_t got = 0;
    while (got < sizeof error) {
        ssize_t n = read(status.r, reinterpret_cast<char*>(&error) + got, sizeof error - got);
        if (n > 0)
            got += static_cast<size_t>(n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    if (got < sizeof error) return {pid, 0};
    int ws = 0;
    while (waitpid(pid, &ws, 0) < 0 && errno == EINTR) {
    }
    return {-1, error};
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

// A child we wait for without blocking, killed as a whole process group on time-out. Once
// the child itself has ended, whatever it left running in its group is killed too, as a
// judging system ends everything a program started: the group is signalled while the child
// is still an unreaped zombie, so its number cannot yet belong to anything else.
struct Child {
    pid_t pid = -1;
    int pidfd = -1;  // readable once the child has ended; -1 where the kernel has none
    bool done = false;
    bool killed = false;
    int ws = 0;
    rusage ru{};
    Clock::time_point ended;  // when it was seen to end (or reaped after the kill)

    void start(pid_t p) {
        pid = p;
#ifdef SYS_pidfd_open
        pidfd = static_cast<int>(syscall(SYS_pidfd_open, p, 0));
#endif
    }
    // A child still running when we leave early (an exception) is killed, not left behind.
    ~Child() {
        if (pid > 0) {
            kill();
            reap();
        }
        closeFd(pidfd);
    }

    void poll() {
        if (done) return;
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
            info.si_pid != pid)
            return;
        ::kill(-pid, SIGKILL);  // what it left behind; the zombie itself is not touched
        reap();
    }
    void kill() {
        if (done || pid <= 0) return;
        ::kill(-pid, SIGKILL);
        killed = true;
    }
    // Killed by us, and not ended by itself before the kill (its status then shows its own
    // exit or signal), so a child that had just ended is never counted as timed out.
    bool killedAtLimit() const { return killed && WIFSIGNALED(ws) && WTERMSIG(ws) == SIGKILL; }
    void reap() {
        if (done || pid <= 0) return;
        while (wait4(pid, &ws, 0, &ru) < 0 && errno == EINTR) {
        }
        done = true;
        ended = Clock::now();
        closeFd(pidfd);
    }
};

// One pass of reading every open source and writing the pending input, waiting at most
// waitMs for something to happen. The descriptors are the pipes' own fields: closing one
// here sets it to -1 there, so nothing is closed twice.
struct Pump {
    struct Source {
        int* fd;
        std::string* sink;
    };
    std::vector<Source> sources;
    int* inFd = nullptr;  // the child's standard input, when we feed it
    const std::string* input = nullptr;
    size_t written = 0;

    bool writing() const { return inFd != nullptr && *inFd >= 0; }

    // Takes what the sources hold now, without waiting, and closes them. Called once the
    // children have ended and their groups are killed: a pipe still held open by something
    // that left its group is not waited for. At most one pipe's capacity is read from each,
    // so such a writer cannot keep us here either.
    void drain() {
        char buf[65536];
        for (auto& s : sources) {
            if (*s.fd < 0) continue;
            fcntl(*s.fd, F_SETFL, fcntl(*s.fd, F_GETFL) | O_NONBLOCK);
            int capacity = fcntl(*s.fd, F_GETPIPE_SZ);
            size_t left = capacity > 0 ? static_cast<size_t>(capacity) : sizeof buf;
            while (left > 0) {
                ssize_t n = read(*s.fd, buf, std::min(left, sizeof buf));
                if (n > 0) {
                    s.sink->append(buf, static_cast<size_t>(n));
                    left -= static_cast<size_t>(n);
                } else if (n == 0 || errno != EINTR) {
                    break;
                }
            }
            closeFd(*s.fd);
        }
    }

    // Waits at most waitMs for output, room for input, or one of the children ending.
    void step(int waitMs, std::initializer_list<const Child*> children) {
        std::vector<pollfd> fds;
        for (const auto& s : sources)
            if (*s.fd >= 0) fds.push_back({*s.fd, POLLIN, 0});
        if (writing()) fds.push_back({*inFd, POLLOUT, 0});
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
            if (*s.fd < 0) continue;
            for (const auto& p : fds) {
                if (p.fd != *s.fd || p.revents == 0) continue;
                ssize_t n = read(*s.fd, buf, sizeof buf);
                if (n > 0)
                    s.sink->append(buf, static_cast<size_t>(n));
                else if (n == 0 || (errno != EINTR && errno != EAGAIN))
                    closeFd(*s.fd);
            }
        }
        if (writing()) {
            for (const auto& p : fds) {
                if (p.fd != *inFd || p.revents == 0) continue;
                if (written < input->size()) {
                    size_t chunk = std::min<size_t>(input->size() - written, 65536);
                    ssize_t n = write(*inFd, input->data() + written, chunk);
                    if (n > 0)
                        written += static_cast<size_t>(n);
                    else if (errno != EINTR && errno != EAGAIN)
                        closeFd(*inFd);  // the child closed its input
                }
                if (*inFd >= 0 && written >= input->size()) closeFd(*inFd);
            }
        }
    }
};

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

StartError::StartError(std::string program, int error, std::string side)
    : std::runtime_error("cannot start " + (side.empty() ? "" : "the " + side + " ") + "'" +
                         program + "': " + std::strerror(error)),
      program_(std::move(program)),
      error_(error),
      side_(std::move(side)) {}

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
    Spawned spawned = spawn(argv, in.r, out.w, err.w,
                            Limits{options.stackLimitBytes, options.addressSpaceLimitBytes});
    if (spawned.error != 0) throw StartError(argv[0], spawned.error);
    Child child;
    child.start(spawned.pid);
    closeFd(in.r);
    closeFd(out.w);
    closeFd(err.w);
    fcntl(in.w, F_SETFL, O_NONBLOCK);

    RunResult result;
    Pump pump;
    pump.sources = {{&out.r, &result.out}, {&err.r, &result.err}};
    pump.inFd = &in.w;
    pump.input = &options.input;
    if (options.input.empty()) closeFd(in.w);

    while (!child.done) {
        double left = options.timeoutSeconds - since(start);
        if (left <= 0) {
            child.kill();
            break;
        }
        pump.step(static_cast<int>(std::min(left * 1000, 1000.0)) + 1, {&child});
        child.poll();
    }
    child.reap();
    pump.drain();
    result.status = toStatus(child.ws, child.ru, child.killedAtLimit());
    result.seconds = std::chrono::duration<double>(child.ended - start).count();
    return result;
}

InteractResult interact(const std::vector<std::string>& judge,
                        const std::vector<std::string>& contestant, double timeoutSeconds) {
    ignoreSigpipeInParent();
    Pipe toContestant, toJudge, judgeErr, contestantErr;
    auto start = Clock::now();
    Spawned spawned = spawn(judge, toJudge.r, toContestant.w, judgeErr.w);
    if (spawned.error != 0) throw StartError(judge[0], spawned.error, "judge");
    Child j, c;
    j.start(spawned.pid);
    spawned = spawn(contestant, toContestant.r, toJudge.w, contestantErr.w);
    if (spawned.error != 0) {
        // The judge would wait for a partner that never comes: end it and its group now.
        // The pipes are closed as they go out of scope.
        j.kill();
        j.reap();
        throw StartError(contestant[0], spawned.error, "contestant");
    }
    c.start(spawned.pid);
    // Only the children may hold the dialogue pipes, so that each sees the other's end.
    closeFd(toContestant.r);
    closeFd(toContestant.w);
    closeFd(toJudge.r);
    closeFd(toJudge.w);
    closeFd(judgeErr.w);
    closeFd(contestantErr.w);

    InteractResult result;
    Pump pump;
    pump.sources = {{&judgeErr.r, &result.judgeErr}, {&contestantErr.r, &result.contestantErr}};

    while (!j.done || !c.done) {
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
    pump.drain();
    result.judge = toStatus(j.ws, j.ru, j.killedAtLimit());
    result.contestant = toStatus(c.ws, c.ru, c.killedAtLimit());
    result.seconds = std::chrono::duration<double>(std::max(j.ended, c.ended) - start).count();
    return result;
}

}  // namespace procrun
