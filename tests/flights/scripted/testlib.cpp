/*
 * Supplies the scripted library's behaviour: every call is recorded in rnd.calls, and each draw
 * comes from the test's queues, or from a counting fallback once they run out. quitf throws
 * ScriptedQuit instead of exiting, so a test can catch a refusal. registerGen only records its
 * call. reset() starts a fresh script.
 */
#include "testlib.h"

#include <cstdarg>
#include <cstdio>
#include <stdexcept>

random_t rnd;

void quitf(TResult result, const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    // vsnprintf truncates messages longer than 4095 characters.
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    throw ScriptedQuit{result, buffer};
}

void registerGen(int, char*[], int) {
    rnd.calls.push_back("registerGen");
}

// Replacing the whole object also clears both private counters, so fresh codes start again at
// "00".
void random_t::reset() {
    *this = random_t();
}

long long random_t::take(long long from, long long to) {
    if (to < from) throw std::logic_error("empty range " + std::to_string(from) + ".." + std::to_string(to));
    // The one counter is shared by all ranges: after five fallback draws, next(1, 1000) gives 6.
    if (numbers.empty()) return from + counter_++ % (to - from + 1);
    long long value = numbers.front();
    numbers.pop_front();
    // A scripted value outside the requested range throws, so a script that no longer matches the
    // generator's draws fails loudly.
    if (value < from || value > to)
        throw std::logic_error("scripted " + std::to_string(value) + " outside " + std::to_string(from) +
                               ".." + std::to_string(to));
    return value;
}

int random_t::next(int from, int to) {
    calls.push_back("next(" + std::to_string(from) + "," + std::to_string(to) + ")");
    return (int)take(from, to);
}

long long random_t::next(long long from, long long to) {
    calls.push_back("nextLL(" + std::to_string(from) + "," + std::to_string(to) + ")");
    return take(from, to);
}

std::string random_t::next(const std::string& pattern) {
    calls.push_back("pattern(" + pattern + ")");
    if (strings.empty()) {
        const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        // Two base-62 digits from the counter: 63 gives "11", and after 3844 codes it wraps back
        // to "00".
        std::string code = {alphabet[freshCodes_ / 62 % 62], alphabet[freshCodes_ % 62]};
        freshCodes_++;
        return code;
    }
    std::string value = strings.front();
    strings.pop_front();
    return value;
}
