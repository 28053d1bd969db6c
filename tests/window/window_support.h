// Window tests: the four solutions, what a run of one should look like, and the rule of the
// problem (and of each faulty variant) computed directly from the definition of a window sum.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "programs.h"

namespace window_test {

inline const std::vector<std::string> kSolutions = {
    "window-solution", "window-solution-wrong-bound", "window-solution-wrong-equal",
    "window-solution-wrong-overflow"};

// One test: n values, window length p, limit w.
struct WindowCase {
    long long n = 0;
    long long p = 0;
    long long w = 0;
    std::vector<long long> a;

    // The test exactly as the format writes it.
    std::string text() const {
        std::string s = std::to_string(n) + " " + std::to_string(p) + " " + std::to_string(w) + "\n";
        for (size_t i = 0; i < a.size(); i++) {
            if (i > 0) s += ' ';
            s += std::to_string(a[i]);
        }
        return s + "\n";
    }
};

// W_j for 1 <= j <= n: a_i over max(1, j - p + 1) <= i <= j.
inline long long windowSum(const WindowCase& c, long long j) {
    long long s = 0;
    for (long long i = std::max(1LL, j - c.p + 1); i <= j; i++) s += c.a[i - 1];
    return s;
}

// n - j + 1 for the first j whose window sum "exceeds" w by the given test, else 0.
template <class Exceeds>
long long firstExceeding(const WindowCase& c, Exceeds exceeds) {
    for (long long j = 1; j <= c.n; j++)
        if (exceeds(windowSum(c, j))) return c.n - j + 1;
    return 0;
}

inline long long reference(const WindowCase& c) {
    return firstExceeding(c, [&](long long s) { return s > c.w; });
}

inline long long equalCounts(const WindowCase& c) {
    return firstExceeding(c, [&](long long s) { return s >= c.w; });
}

inline long long wrapped32(const WindowCase& c) {
    return firstExceeding(c, [&](long long s) {
        return static_cast<long long>(static_cast<int32_t>(static_cast<uint32_t>(s))) > c.w;
    });
}

// nullopt: the unclamped window runs past the stored values (the program reports an error).
inline std::optional<long long> unclamped(const WindowCase& c) {
    long long r = reference(c);
    if (c.p > c.n && r == 0) return std::nullopt;
    return r;
}

// What each solution gives on a test; nullopt for a refusal with an error.
inline std::optional<long long> expected(const std::string& program, const WindowCase& c) {
    if (program == "window-solution") return reference(c);
    if (program == "window-solution-wrong-bound") return unclamped(c);
    if (program == "window-solution-wrong-equal") return equalCounts(c);
    return wrapped32(c);
}

// The answer line alone on standard output, nothing on standard error, exit code 0.
inline void expectAnswer(const procrun::RunResult& r, const std::string& answer) {
    EXPECT_TRUE(r.status.ok()) << r.status.describe() << "\n" << r.err;
    EXPECT_EQ(r.out, answer + "\n");
    EXPECT_EQ(r.err, "");
}

// A refusal: non-zero exit code (no signal), nothing on standard output, and a message on
// standard error naming the program.
inline void expectRefusal(const procrun::RunResult& r, const std::string& program) {
    EXPECT_TRUE(r.status.exited) << r.status.describe() << "\n" << r.err;
    EXPECT_NE(r.status.exitCode, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind(program + ": ", 0), 0u) << r.err;
    EXPECT_EQ(r.err.back(), '\n');
}

inline void expectOutcome(const procrun::RunResult& r, const std::string& program,
                          const std::optional<long long>& want) {
    if (want)
        expectAnswer(r, std::to_string(*want));
    else
        expectRefusal(r, program);
}

// The maximal test: n = p = 100000, w = 10^14, 100000 values of 10^9.
inline std::string maximalTest() {
    std::string s = "100000 100000 100000000000000\n1000000000";
    for (int i = 1; i < 100000; i++) s += " 1000000000";
    return s + "\n";
}

}  // namespace window_test
