// What the smoothq tests share: the 17-smooth values and reading a test back.
#pragma once

#include <string>
#include <vector>

namespace smoothq {

// Every number from 1 to 50000 without a prime factor above 17, ordered by its exponent tuple
// (e2, e3, e5, e7, e11, e13, e17) ascending, e2 the most significant.
const std::vector<int>& smoothValues();

struct QueryLine {
    int type = 0;
    long long l = 0, r = 0, x = 0;
};

struct Test {
    long long n = 0, q = 0;
    std::vector<long long> first, second;
    std::vector<QueryLine> queries;
};

// Reads a test, checking its layout (single spaces, no trailing space, every line ended)
// with gtest assertions; counts the query lines present, whatever the header says.
Test parse(const std::string& text);

std::vector<std::string> splitLines(const std::string& text);  // each line without its "\n"
std::vector<long long> numbers(const std::string& line);        // single-space separated

}  // namespace smoothq
