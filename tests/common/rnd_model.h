// An independent model of the generators' random source (the test library's 48-bit linear
// congruential stream, seeded from the command line), so that generator tests can predict
// every draw and check that a generator makes exactly the draws it should, in order.
#pragma once

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace rnd_model {

class Random {
public:
    static constexpr unsigned long long kMultiplier = 0x5DEECE66DULL;
    static constexpr unsigned long long kAddend = 0xBULL;
    static constexpr unsigned long long kMask = (1ULL << 48) - 1;

    // Seeded as registerGen seeds from argv[1..].
    explicit Random(const std::vector<std::string>& args) {
        unsigned long long s = 3905348978240129619ULL;
        for (const auto& arg : args) {
            for (char ch : arg)
                s = s * kMultiplier + static_cast<unsigned int>(static_cast<int>(ch)) + kAddend;
            s += kMultiplier / kAddend;
        }
        state_ = s & kMask;
    }

    unsigned long long state() const { return state_; }

    long long nextBits(int bits) {
        if (bits <= 48) {
            state_ = (state_ * kMultiplier + kAddend) & kMask;
            return static_cast<long long>(state_ >> (48 - bits));
        }
        long long left = nextBits(31) << 32;
        long long right = nextBits(32);
        return left ^ right;
    }

    // One-argument int form: 0 .. n-1.
    int nextInt(int n) {
        if ((n & -n) == n) return static_cast<int>((static_cast<long long>(n) * nextBits(31)) >> 31);
        const long long limit = INT_MAX / n * n;
        long long bits;
        do {
            bits = nextBits(31);
        } while (bits >= limit);
        return static_cast<int>(bits % n);
    }

    // One-argument long long form: 0 .. n-1.
    long long nextLong(long long n) {
        const long long limit = LLONG_MAX / n * n;
        long long bits;
        do {
            bits = nextBits(63);
        } while (bits >= limit);
        return bits % n;
    }

    // Two-bound form, for int and long long bounds alike.
    long long next(long long from, long long to) { return nextLong(to - from + 1) + from; }

    template <typename T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = 1; i < v.size(); i++) std::swap(v[i], v[nextInt(static_cast<int>(i + 1))]);
    }

private:
    unsigned long long state_ = 0;
};

}  // namespace rnd_model
