// The two grid-rows solutions: their exact answers on small tables, the validity of their
// tables on random ones, the time budget of the repair search, and tables they refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "programs.h"

namespace {

using Table = std::vector<std::vector<long long>>;

const char* const kNaive = "gridrows-solution-naive";
const char* const kWrong = "gridrows-solution-wrong";

std::string format(const Table& t) {
    std::ostringstream s;
    s << t.size() << ' ' << t[0].size() << '\n';
    for (const auto& row : t) {
        for (size_t j = 0; j < row.size(); j++) s << (j ? " " : "") << row[j];
        s << '\n';
    }
    return s.str();
}

bool tooManyCopies(const Table& t) {
    std::map<long long, size_t> copies;
    for (const auto& row : t)
        for (long long x : row)
            if (++copies[x] > row.size()) return true;
    return false;
}

// Splits "Possible\n" and n lines of m values, each value followed by a space, into a
// table; fails the test when the layout differs.
::testing::AssertionResult parseTable(const std::string& out, size_t n, size_t m, Table& table) {
    const std::string head = "Possible\n";
    if (out.compare(0, head.size(), head) != 0) return ::testing::AssertionFailure() << "no Possible line: " << out;
    std::istringstream lines(out.substr(head.size()));
    std::string line;
    table.clear();
    while (std::getline(lines, line)) {
        std::vector<long long> row;
        size_t pos = 0;
        while (pos < line.size()) {
            size_t space = line.find(' ', pos);
            if (space == std::string::npos || space == pos)
                return ::testing::AssertionFailure() << "a value without its space: " << line;
            row.push_back(std::stoll(line.substr(pos, space - pos)));
            pos = space + 1;
        }
        if (row.size() != m) return ::testing::AssertionFailure() << "row of " << row.size() << " values: " << line;
        table.push_back(row);
    }
    if (table.size() != n || out.back() != '\n')
        return ::testing::AssertionFailure() << table.size() << " rows instead of " << n;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult isRearrangement(const Table& in, const Table& out) {
    for (size_t i = 0; i < in.size(); i++) {
        auto a = in[i], b = out[i];
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a != b) return ::testing::AssertionFailure() << "row " << i + 1 << " lost its values";
    }
    for (size_t j = 0; j < in[0].size(); j++) {
        std::set<long long> seen;
        for (const auto& row : out)
            if (!seen.insert(row[j]).second)
                return ::testing::AssertionFailure() << "column " << j + 1 << " repeats " << row[j];
    }
    return ::testing::AssertionSuccess();
}

struct Job {
    std::string program;
    std::string input;
};

std::vector<procrun::RunResult> runAll(const std::vector<Job>& jobs) {
    std::vector<procrun::RunResult> results;
    for (const auto& job : jobs) results.push_back(testing_support::runProgram(job.program, {}, job.input, 60));
    return results;
}

struct Exact {
    std::string input;
    std::string naive;
    std::string wrong;
};

TEST(GridRows, SmallTablesInExactBytes) {
    const Exact cases[] = {
        {"2 2\n1 2\n1 2\n", "Possible\n1 2 \n2 1 \n", "Possible\n2 1 \n1 2 \n"},
        {"2 2\n2 1\n3 4\n", "Possible\n1 2 \n3 4 \n", "Possible\n1 2 \n3 4 \n"},
        {"2 2\n1 1\n1 2\n", "Impossible\n", "Impossible\n"},
        {"3 1\n5\n6\n7\n", "Possible\n5 \n6 \n7 \n", "Possible\n5 \n6 \n7 \n"},
        {"1 3\n5 5 5\n", "Possible\n5 5 5 \n", "Possible\n5 5 5 \n"},
        // The priorities compare as signed numbers; as unsigned ones the last two rows swap.
        {"3 3\n1 2 3\n1 2 3\n1 2 3\n", "Possible\n1 2 3 \n3 1 2 \n2 3 1 \n", "Possible\n3 1 2 \n2 3 1 \n1 2 3 \n"},
        // The matching leaves the second row nothing for the last column.
        {"2 2\n3 4\n1 4\n", "Possible\n3 4 \n4 1 \n", "Possible\n3 4 \n1 0 \n"},
        // Extreme values and a layout with any white space.
        {"2 2 -2147483648\n\n2147483647\t-2147483648   0", "Possible\n-2147483648 2147483647 \n0 -2147483648 \n",
         "Possible\n-2147483648 2147483647 \n0 -2147483648 \n"},
    };
    std::vector<Job> jobs;
    std::vector<std::string> wants;
    for (const auto& c : cases) {
        jobs.push_back({kNaive, c.input});
        wants.push_back(c.naive);
        jobs.push_back({kWrong, c.input});
        wants.push_back(c.wrong);
    }
    auto results = runAll(jobs);
    for (size_t i = 0; i < jobs.size(); i++) {
        SCOPED_TRACE(jobs[i].program + " on " + jobs[i].input);
        EXPECT_TRUE(results[i].status.ok()) << results[i].status.describe() << results[i].err;
        EXPECT_EQ(results[i].out, wants[i]);
        EXPECT_EQ(results[i].err, "");
    }
}

// From its third iteration on the search only moves two values of the second row back and
// forth, although the table can be rearranged: the budget ends it.
TEST(GridRows, NaiveGivesUpWhenTheBudgetIsSpent) {
    auto r = testing_support::runProgram(kNaive, {}, "3 3\n4 4 1\n4 2 2\n1 3 2\n", 30);
    EXPECT_TRUE(r.status.ok()) << r.status.describe() << r.err;
    EXPECT_EQ(r.out, "Impossible");
    // The budget is 0.9 s of elapsed time counted from after the input is read, so the run
    // lasts at least that. The upper bound is on the process's own processor time: unlike
    // elapsed time it does not grow while a busy machine keeps the process waiting (there,
    // starting and ending a sanitized process alone can take half a second), and with an
    // elapsed-time budget the search cannot use more of it than 0.9 s.
    EXPECT_GE(r.seconds, 0.9);
    EXPECT_LT(r.status.cpuSeconds, 2.0);
}

// The widest table: every row holds the values 1..10, shared by all rows, and 90 of its
// own; every column starts with ten repeated values and the search clears them all.
TEST(GridRows, NaiveClearsTheLargestTable) {
    Table t(100);
    for (int i = 0; i < 100; i++) {
        for (int j = 0; j < 90; j++) t[i].push_back(1000 + i * 100 + (j * 37) % 90);
        for (int v = 10; v >= 1; v--) t[i].push_back(v);
    }
    auto r = testing_support::runProgram(kNaive, {}, format(t));
    ASSERT_TRUE(r.status.ok()) << r.status.describe() << r.err;
    Table out;
    ASSERT_TRUE(parseTable(r.out, 100, 100, out));
    EXPECT_TRUE(isRearrangement(t, out));
}

// Random small tables, half of them with a value that has more copies than columns. The
// sample is split into shards, separate tests that can run side by side.
constexpr int kShards = 4;
class GridRowsRandomTables : public ::testing::TestWithParam<int> {};

TEST_P(GridRowsRandomTables, GetValidAnswers) {
    std::mt19937 gen(5101 + GetParam());
    std::vector<Table> tables;
    std::vector<std::string> inputs;
    for (int c = 0; c < 20; c++) {
        int n = std::uniform_int_distribution<int>(1, 4)(gen);
        int m = std::uniform_int_distribution<int>(1, 4)(gen);
        int values = std::uniform_int_distribution<int>(1, n * m)(gen);
        Table t(n, std::vector<long long>(m));
        for (auto& row : t)
            for (auto& x : row) x = std::uniform_int_distribution<int>(1, values)(gen);
        tables.push_back(t);
        inputs.push_back(format(t));
    }
    std::vector<Job> jobs;
    for (const auto& input : inputs) {
        jobs.push_back({kNaive, input});
        jobs.push_back({kWrong, input});
    }
    auto results = runAll(jobs);
    std::vector<procrun::RunResult> naive, wrong;
    for (size_t i = 0; i < results.size(); i++) (i % 2 ? wrong : naive).push_back(results[i]);
    int possible = 0, impossible = 0, budget = 0;
    for (size_t c = 0; c < tables.size(); c++) {
        const Table& t = tables[c];
        size_t n = t.size(), m = t[0].size();
        SCOPED_TRACE(inputs[c]);
        ASSERT_TRUE(naive[c].status.ok()) << naive[c].status.describe() << naive[c].err;
        ASSERT_TRUE(wrong[c].status.ok()) << wrong[c].status.describe() << wrong[c].err;
        if (tooManyCopies(t)) {
            impossible++;
            EXPECT_EQ(naive[c].out, "Impossible\n");
            EXPECT_EQ(wrong[c].out, "Impossible\n");
            continue;
        }
        if (naive[c].out == "Impossible") {
            budget++;  // a search that cycled: its own outcome, on a table that can be rearranged
        } else {
            possible++;
            Table out;
            ASSERT_TRUE(parseTable(naive[c].out, n, m, out));
            EXPECT_TRUE(isRearrangement(t, out));
        }
        // The matching solution: every printed value comes from its row, no column repeats
        // one, the first column is always full, and empty cells print as 0 (no input has 0).
        Table out;
        ASSERT_TRUE(parseTable(wrong[c].out, n, m, out));
        for (size_t i = 0; i < n; i++) {
            std::multiset<long long> left(t[i].begin(), t[i].end());
            EXPECT_NE(out[i][0], 0);
            for (long long x : out[i]) {
                if (x == 0) continue;
                auto it = left.find(x);
                ASSERT_NE(it, left.end()) << "row " << i + 1 << " prints a value it lacks: " << x;
                left.erase(it);
            }
        }
        for (size_t j = 0; j < m; j++) {
            std::set<long long> seen;
            for (size_t i = 0; i < n; i++)
                if (out[i][j] != 0) EXPECT_TRUE(seen.insert(out[i][j]).second) << "column " << j + 1;
        }
    }
    // Both answers occur often; a search that cycles is rare at these sizes.
    EXPECT_GT(possible, 5);
    EXPECT_GT(impossible, 5);
    EXPECT_LT(budget, 3);
}

INSTANTIATE_TEST_SUITE_P(Shard, GridRowsRandomTables, ::testing::Range(0, kShards));

TEST(GridRows, RefusesTablesOutsideItsLimits) {
    const std::pair<const char*, std::string> cases[] = {
        {"empty input", ""},
        {"101 rows", "101 1\n" + std::string(101 * 2, ' ')},
        {"101 columns", "1 101\n"},
        {"no rows", "0 3\n"},
        {"no columns", "3 0\n"},
        {"negative size", "-1 2\n"},
        {"size not a number", "two 2\n"},
        {"table cut short", "2 2\n1 2\n3\n"},
        {"value not a number", "1 2\n1 x\n"},
        {"value beyond 32 bits", "1 2\n1 2147483648\n"},
    };
    std::vector<Job> jobs;
    std::vector<std::string> names;
    for (const char* program : {kNaive, kWrong})
        for (const auto& [name, input] : cases) {
            jobs.push_back({program, input});
            names.push_back(name);
        }
    auto results = runAll(jobs);
    for (size_t i = 0; i < jobs.size(); i++) {
        SCOPED_TRACE(jobs[i].program + ": " + names[i]);
        const auto& r = results[i];
        EXPECT_TRUE(r.status.exited) << r.status.describe();
        EXPECT_NE(r.status.exitCode, 0);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(jobs[i].program + ": "), std::string::npos) << r.err;
    }
}

}  // namespace
