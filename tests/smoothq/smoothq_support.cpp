/*
 * Builds the 17-smooth values once, and reads a generated test back into a Test, reporting layout
 * faults as gtest failures without stopping. parse cuts the text with splitLines and reads each
 * line with numbers: the header gives n and q, the next two lines give the arrays, and every later
 * line becomes a type 1 query (four numbers) or a type 2 query (three numbers). Lines that fit
 * neither are reported and skipped. An early failure returns the Test with its defaults.
 */
#include "smoothq_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace smoothq {

const std::vector<int>& smoothValues() {
    // A static local, so the list is built on the first call only.
    static const std::vector<int> values = [] {
        const int primes[7] = {2, 3, 5, 7, 11, 13, 17};
        std::vector<std::pair<std::array<int, 7>, int>> keyed;
        for (int v = 1; v <= 50000; v++) {
            std::array<int, 7> exponents{};
            int rest = v;
            for (int i = 0; i < 7; i++)
                while (rest % primes[i] == 0) rest /= primes[i], exponents[i]++;
            // rest is 1 only when no prime above 17 divides v.
            if (rest == 1) keyed.push_back({exponents, v});
        }
        // Pairs compare their exponent arrays first, e2 most significant, so 1 (all zero) leads,
        // then 17, 289, 4913.
        std::sort(keyed.begin(), keyed.end());
        std::vector<int> result;
        for (auto& k : keyed) result.push_back(k.second);
        return result;
    }();
    return values;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "last line lacks its line end: " << text.substr(start, 80);
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        // After a last line with no "\n", start passes the size and the loop ends; a final "\n"
        // adds no empty line.
        start = end + 1;
    }
    return lines;
}

std::vector<long long> numbers(const std::string& line) {
    std::vector<long long> result;
    // Array lines are empty when n <= 0.
    if (line.empty()) return result;
    size_t start = 0;
    while (true) {
        size_t end = line.find(' ', start);
        std::string token = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t used = 0;
        long long value = 0;
        try {
            value = std::stoll(token, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // The round trip rejects leading zeros, "-0", inner or doubled spaces and out-of-range
        // values, since stoll failures set used to 0.
        if (token.empty() || used != token.size() || token[0] == '+' ||
            std::to_string(value) != token) {
            ADD_FAILURE() << "bad number \"" << token << "\" in line \"" << line.substr(0, 80) << "\"";
            return result;
        }
        result.push_back(value);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return result;
}

Test parse(const std::string& text) {
    Test test;
    std::vector<std::string> lines = splitLines(text);
    if (lines.size() < 3) {
        ADD_FAILURE() << "fewer than three lines:\n" << text;
        return test;
    }
    std::vector<long long> header = numbers(lines[0]);
    if (header.size() != 2) {
        ADD_FAILURE() << "header \"" << lines[0] << "\"";
        return test;
    }
    test.n = header[0];
    test.q = header[1];
    test.first = numbers(lines[1]);
    test.second = numbers(lines[2]);
    for (size_t i = 3; i < lines.size(); i++) {
        std::vector<long long> f = numbers(lines[i]);
        QueryLine query;
        if (f.size() == 4 && f[0] == 1) {
            query = {1, f[1], f[2], f[3]};
        } else if (f.size() == 3 && f[0] == 2) {
            query = {2, f[1], f[2], 0};
        } else {
            ADD_FAILURE() << "bad query line \"" << lines[i] << "\"";
            continue;
        }
        test.queries.push_back(query);
    }
    return test;
}

}  // namespace smoothq
