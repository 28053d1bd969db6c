// Token conversion and the texts built from tokens and bounds, checked in-process: the
// rules in their order, token by token. (endings_test.cpp shows how they end a run.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testlib.h"

using namespace std::string_literals;

namespace {

// A token of n bytes: "a", then "b" up to a final "z", so a shortened form shows what it kept.
std::string longToken(size_t n) { return "a" + std::string(n - 2, 'b') + "z"; }

TEST(Conversion, TokensInRuleOrder) {
    struct Row {
        std::string token;
        bool int32;
        std::string expected;  // the value in decimal, or the error text
    };
    const std::string a30 = "a" + std::string(29, 'b'), b31 = std::string(30, 'b') + "z";
    const std::vector<Row> rows = {
        {"-9223372036854775808", false, "-9223372036854775808"},
        {"-9223372036854775808", true, "Expected int32, but \"-9223372036854775808\" found"},
        {"9223372036854775807", false, "9223372036854775807"},
        {"-9223372036854775807", false, "-9223372036854775807"},
        {"0", true, "0"},
        {"-5", true, "-5"},
        {"-", true, "Expected integer, but \"-\" found"},
        {"+5", true, "Expected integer, but \"+5\" found"},
        {"5-", true, "Expected integer, but \"5-\" found"},
        {"--5", true, "Expected integer, but \"--5\" found"},
        // More than 20 characters fails before anything else is looked at.
        {"123456789012345678901", false, "Expected integer, but \"123456789012345678901\" found"},
        {"-1844674407370955161", false, "-1844674407370955161"},  // 20 characters that fit
        {"1x", true, "Expected integer, but \"1x\" found"},
        // Wrapped to a negative value.
        {"9223372036854775808", false, "Expected integer, but \"9223372036854775808\" found"},
        {"-9223372036854775809", false, "Expected integer, but \"-9223372036854775809\" found"},
        {"18446744073709551615", false, "Expected integer, but \"18446744073709551615\" found"},
        // Leading zeros.
        {"00", false, "Expected integer, but \"00\" found"},
        {"01", true, "Expected integer, but \"01\" found"},
        {"-0", true, "Expected integer, but \"-0\" found"},
        {"-01", true, "Expected integer, but \"-01\" found"},
        {"00000000000000000000", false, "Expected integer, but \"00000000000000000000\" found"},
        // Wrapped to a positive value: only tokens of 19 or more characters can.
        {"18446744073709551617", false, "Expected int64, but \"18446744073709551617\" found"},
        {"99999999999999999999", false, "Expected int64, but \"99999999999999999999\" found"},
        {"18446744073709551616", false, "Expected int64, but \"18446744073709551616\" found"},
        // The 32-bit range.
        {"2147483647", true, "2147483647"},
        {"-2147483648", true, "-2147483648"},
        {"2147483648", false, "2147483648"},
        {"2147483648", true, "Expected int32, but \"2147483648\" found"},
        {"-2147483649", true, "Expected int32, but \"-2147483649\" found"},
        {"18446744073709551617", true, "Expected int64, but \"18446744073709551617\" found"},
        // Shown tokens: whole up to 64 bytes, else first 30, "...", last 31.
        {longToken(64), true, "Expected integer, but \"" + longToken(64) + "\" found"},
        {longToken(65), true, "Expected integer, but \"" + a30 + "..." + b31 + "\" found"},
        {"\xff", true, "Expected integer, but \"\xff\" found"},
        {"7\0"s, true, "Expected integer, but \"7\0\" found"s},
    };
    for (const auto& row : rows) {
        long long value = 0;
        const auto result = testlib_detail::parseInteger(row.token, row.int32, value);
        EXPECT_EQ(result == testlib_detail::Conversion::Ok
                      ? std::to_string(value)
                      : testlib_detail::conversionMessage(result, row.token),
                  row.expected)
            << "token " << row.token << (row.int32 ? " (int32)" : " (int64)");
    }
}

TEST(Conversion, RangeBoundsInShortForm) {
    const std::vector<std::pair<long long, std::string>> rows = {
        {0, "0"},
        {1, "1"},
        {-4, "-4"},
        {1000000, "1000000"},
        {-1000000, "-1000000"},
        {10000000, "10^7"},
        {20000000, "2*10^7"},
        {1000000000, "10^9"},
        {-1000000000, "-10^9"},
        {120000000, "12*10^7"},
        {100000001, "100000001"},
        {2147483647, "2147483647"},
        {-2147483648LL, "-2147483648"},
    };
    for (const auto& [value, text] : rows) EXPECT_EQ(testlib_detail::boundText(value), text) << value;
}

}  // namespace
