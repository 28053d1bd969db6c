// A separate model of the generators' random source (the 48-bit linear congruential stream
// seeded from the command line), so that the tests can follow a generator's draws one by
// one and check that each is made in its place and with its form.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rnd_model {

class Stream {
public:
    explicit Stream(const std::vector<std::string>& args) {
        uint64_t s = 3905348978240129619ULL;
        for (const std::string& arg : args) {
            for (char c : arg) s = s * kMultiplier + static_cast<unsigned int>(c) + kAddend;
            s += kMultiplier / kAddend;
        }
        state_ = s & kMask;
    }

    uint64_t state() const { return state_; }

    // The two-bound form, for 32-bit and 64-bit bounds alike: a 63-bit draw over the span.
    int64_t range(int64_t from, int64_t to) { return below(to - from + 1) + from; }

    // The one-argument 32-bit form, which shuffles use.
    int index(int n) {
        if ((n & (n - 1)) == 0) return static_cast<int>((static_cast<int64_t>(n) * bits(31)) >> 31);
        int64_t limit = 2147483647 / n * n;
        int64_t b;
        do b = bits(31); while (b >= limit);
        return static_cast<int>(b % n);
    }

    template <class T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = 1; i < v.size(); i++) std::swap(v[i], v[index(static_cast<int>(i + 1))]);
    }

private:
    static constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
    static constexpr uint64_t kAddend = 0xB;
    static constexpr uint64_t kMask = (1ULL << 48) - 1;

    int64_t bits(int count) {
        if (count <= 48) {
            state_ = (state_ * kMultiplier + kAddend) & kMask;
            return static_cast<int64_t>(state_ >> (48 - count));
        }
        uint64_t left = static_cast<uint64_t>(bits(31)) << 32;
        uint64_t right = static_cast<uint64_t>(bits(32));
        return static_cast<int64_t>(left ^ right);
    }

    int64_t below(int64_t n) {
        int64_t limit = INT64_MAX / n * n;
        int64_t b;
        do b = bits(63); while (b >= limit);
        return b % n;
    }

    uint64_t state_;
};

}  // namespace rnd_model
