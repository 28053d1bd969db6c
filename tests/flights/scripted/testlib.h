// A scripted stand-in for the test library, used only to build flights-gen's functions into
// the test binary: the test chooses every draw and sees every call, in order. It has the few
// names flights-gen uses and none of the library's randomness.
#pragma once

#include <algorithm>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

enum TResult { _ok = 0, _wa = 1, _pe = 2, _fail = 3 };

// quitf ends a scripted run by throwing this instead of exiting.
struct ScriptedQuit {
    TResult result;
    std::string message;
};
[[noreturn]] void quitf(TResult result, const char* format, ...);

struct random_t {
    // Results of next(from, to) and the indices that any() picks, in call order. When used
    // up, next(from, to) counts upward from `from` (wrapping inside the range), which keeps
    // the generator's collecting loops finite.
    std::deque<long long> numbers;
    // Results of next(pattern); when used up, fresh codes "00", "01", ... (3844 of them)
    std::deque<std::string> strings;
    // Every call, e.g. "next(1,1000)", "nextLL(1,9)", "pattern([A-Za-z0-9]{2})", "any(3)",
    // "shuffle(4)", "registerGen".
    std::vector<std::string> calls;

    int next(int from, int to);
    long long next(long long from, long long to);
    std::string next(const std::string& pattern);

    template <typename Iter>
    typename std::iterator_traits<Iter>::value_type any(const Iter& begin, const Iter& end) {
        int size = int(end - begin);
        calls.push_back("any(" + std::to_string(size) + ")");
        return *(begin + take(0, size - 1));
    }

    void reset();
    long long take(long long from, long long to);  // the next scripted number, checked

private:
    long long counter_ = 0;
    int freshCodes_ = 0;
};

extern random_t rnd;

void registerGen(int argc, char* argv[], int version);

// Reverses the range: a permutation the test can foresee, unlike the identity, which would
// not show whether the shuffled range is the one used afterwards.
template <typename Iter>
void shuffle(Iter first, Iter last) {
    rnd.calls.push_back("shuffle(" + std::to_string(int(last - first)) + ")");
    std::reverse(first, last);
}
