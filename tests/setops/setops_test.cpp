// The three set-operation generators: format, the add/remove promises (replayed), value
// ranges, each generator's line structure, and the order of their random draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "programs.h"
#include "rnd_model.h"

using testing_support::runProgram;

namespace {

// Each generator writes exactly this many operations; the header check in parseTest and the final
// size check both rely on it.
const int kOperations = 200000;

struct Operation {
    char op;
    int64_t x;
};

// Reads a whole test: the count line "200000", then exactly that many lines "<op> <x>"
// with op one of + - ?, x a positive decimal without leading zeros, nothing after.
std::vector<Operation> parseTest(const std::string& text) {
    std::vector<Operation> ops;
    const std::string header = "200000\n";
    EXPECT_EQ(text.compare(0, header.size(), header), 0) << "first line";
    size_t pos = header.size();
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) {
            ADD_FAILURE() << "last line has no line end";
            break;
        }
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        // Length 3 to 21 allows one to nineteen digits after "op "; line[2] != '0' rules out
        // leading zeros and the value 0, so every accepted x is at least 1.
        bool valid = line.size() >= 3 && line.size() <= 21 && (line[0] == '+' || line[0] == '-' || line[0] == '?') &&
                     line[1] == ' ' && line[2] != '0';
        uint64_t x = 0;
        // valid is checked before each step, so the loop stops at the first non-digit; nineteen
        // nines still fit in uint64_t, so x cannot wrap before the range check.
        for (size_t i = 2; valid && i < line.size(); i++) {
            valid = line[i] >= '0' && line[i] <= '9';
            x = x * 10 + static_cast<uint64_t>(line[i] - '0');
        }
        // A nineteen-digit value above 9223372036854775807 is refused here.
        if (!valid || x > static_cast<uint64_t>(INT64_MAX)) {
            // ops.size() + 2 is the 1-based line number in the file, counting the header.
            ADD_FAILURE() << "bad line " << ops.size() + 2 << ": \"" << line << "\"";
            break;
        }
        ops.push_back({line[0], static_cast<int64_t>(x)});
    }
    EXPECT_EQ(ops.size(), static_cast<size_t>(kOperations));
    return ops;
}

// Plays the operations on a set from empty: no add of a held value, no remove of a missing
// one. Returns the largest size the set reaches.
size_t replayPromises(const std::vector<Operation>& ops) {
    std::set<int64_t> held;
    size_t largest = 0;
    for (size_t i = 0; i < ops.size(); i++) {
        const Operation& o = ops[i];
        if (o.op == '+') {
            // insert's second member is false when the value was already held.
            if (!held.insert(o.x).second) {
                ADD_FAILURE() << "operation " << i + 1 << " adds " << o.x << ", already in the set";
                return largest;
            }
        } else if (o.op == '-') {
            // erase returns how many elements it removed, 0 for a missing value.
            if (held.erase(o.x) == 0) {
                ADD_FAILURE() << "operation " << i + 1 << " removes " << o.x << ", not in the set";
                return largest;
            }
        }
        // Queries leave the set unchanged but are counted in the scan all the same.
        largest = std::max(largest, held.size());
    }
    return largest;
}

std::string runGenerator(const std::string& program, const std::vector<std::string>& args) {
    auto r = runProgram(program, args);
    EXPECT_TRUE(r.status.ok()) << program << ": " << r.status.describe() << " " << r.err;
    EXPECT_EQ(r.err, "");
    return r.out;
}

std::string line(char op, int64_t x) { return std::string(1, op) + " " + std::to_string(x) + "\n"; }

TEST(RandomModel, SeedsLikeTheLibrary) {
    // Seeds from the library's conformance vectors, for the model the tests below lean on.
    EXPECT_EQ(rnd_model::Random({}).state(), 165151356488275ULL);
    // An empty argument list and a single empty argument give different states, so the seed
    // depends on the number of arguments, not only on their characters.
    EXPECT_EQ(rnd_model::Random({""}).state(), 165153648752267ULL);
    EXPECT_EQ(rnd_model::Random({"\xc3\xa9", "\xc3\xbc"}).state(), 97690282981290ULL);
    EXPECT_EQ(rnd_model::Random({"20", "20", "2"}).state(), 277833277488276ULL);
}

// --- setops-gen-bigvalues -----------------------------------------------------------

// The generator's turns, followed draw by draw on the model stream.
std::string bigValuesFromModel(const std::vector<std::string>& args) {
    // Values are k * step for k in 1..100, from 10^16 to 10^18, the bounds checked below.
    const int64_t step = 10000000000000000LL;
    rnd_model::Random r(args);
    // Indexed by k from 1 to 100; index 0 is never used.
    std::vector<bool> held(101, false);  // by value / step
    size_t heldCount = 0;
    std::string out = "200000\n";
    int written = 0;
    while (written < kOperations) {
        // Kinds 1 to 4 add, 5 to 8 query, 9 and 10 remove.
        int64_t kind = r.next(1, 10);
        if (kind <= 4) {
            // If 92 draws all hit held multiples, nothing is written this turn and the loop draws
            // a new kind, since written grows only with a written line.
            for (int attempt = 0; attempt < 92; attempt++) {
                int64_t k = r.next(1, 100);
                if (!held[k]) {
                    held[k] = true;
                    heldCount++;
                    out += line('+', k * step);
                    written++;
                    break;
                }
            }
        } else if (kind <= 8) {
            out += line('?', r.next(1, 100) * step);
            written++;
        } else if (heldCount > 0) {
            int64_t k;
            // Draws until a held multiple comes up, which ends because heldCount is positive.
            do k = r.next(1, 100); while (!held[k]);
            held[k] = false;
            heldCount--;
            out += line('-', k * step);
            written++;
        }
    }
    return out;
}

TEST(BigValues, KeepsThePromisesOverTheHundredMultiples) {
    std::string out = runGenerator("setops-gen-bigvalues", {});
    auto ops = parseTest(out);
    ASSERT_FALSE(HasFailure());
    std::set<int64_t> seen;
    size_t adds = 0, removes = 0, queries = 0;
    for (const Operation& o : ops) {
        ASSERT_EQ(o.x % 10000000000000000LL, 0) << o.x;
        ASSERT_GE(o.x, 10000000000000000LL);
        ASSERT_LE(o.x, 1000000000000000000LL);
        seen.insert(o.x);
        (o.op == '+' ? adds : o.op == '-' ? removes : queries)++;
    }
    EXPECT_EQ(seen.size(), 100u);  // every multiple turns up somewhere in 200000 lines
    EXPECT_GT(adds, 0u);
    EXPECT_GT(removes, 0u);
    EXPECT_GT(queries, 0u);
    // Only 100 distinct values exist, so no replay can hold more.
    EXPECT_LE(replayPromises(ops), 100u);
}

TEST(BigValues, OutputMatchesTheStreamModelDrawForDraw) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"seed", "x y"}}) {
        SCOPED_TRACE(args.size());
        // Comparing with == reports a mismatch as a boolean instead of printing both 200000-line
        // outputs.
        EXPECT_TRUE(runGenerator("setops-gen-bigvalues", args) == bigValuesFromModel(args));
    }
}

TEST(BigValues, SameCommandLineSameBytesAndUnreadArgumentsReseed) {
    std::string a = runGenerator("setops-gen-bigvalues", {"1"});
    EXPECT_EQ(runGenerator("setops-gen-bigvalues", {"1"}), a);
    EXPECT_NE(runGenerator("setops-gen-bigvalues", {"1", "extra"}), a);
    EXPECT_NE(runGenerator("setops-gen-bigvalues", {}), a);
}

// --- setops-gen-cycles --------------------------------------------------------------

TEST(Cycles, TwentySweepsOfFillEmptyAndQuery) {
    std::string out = runGenerator("setops-gen-cycles", {});
    auto ops = parseTest(out);
    ASSERT_FALSE(HasFailure());
    for (size_t i = 0; i < ops.size(); i++) {
        // Each 10000-operation sweep adds 1..3333, removes 1..3333, then queries 1..3334 (k = 6666
        // gives 1, k = 9999 gives 3334); 200000 operations make twenty sweeps.
        size_t k = i % 10000;
        char op = k < 3333 ? '+' : k < 6666 ? '-' : '?';
        int64_t x = k < 3333 ? k + 1 : k < 6666 ? k - 3333 + 1 : k - 6666 + 1;
        ASSERT_EQ(ops[i].op, op) << "operation " << i + 1;
        ASSERT_EQ(ops[i].x, x) << "operation " << i + 1;
    }
    // The set holds 3333 values at the end of each fill and is empty after each removal stretch.
    EXPECT_EQ(replayPromises(ops), 3333u);
}

TEST(Cycles, SameBytesForEveryCommandLine) {
    std::string plain = runGenerator("setops-gen-cycles", {});
    EXPECT_EQ(runGenerator("setops-gen-cycles", {"1"}), plain);
    EXPECT_EQ(runGenerator("setops-gen-cycles", {"a", "b", "-7", ""}), plain);
}

// --- setops-gen-divisors ------------------------------------------------------------

std::vector<int64_t> divisorsOf55440() {
    // i runs to 235 since 236 * 236 = 56696 passes 55440; this gives the small divisors in
    // increasing order.
    std::vector<int64_t> d;
    for (int64_t i = 1; i * i <= 55440; i++)
        if (55440 % i == 0) d.push_back(i);
    // Walking back appends the complements 55440 / d in increasing order, skipping a square root,
    // so the whole list is sorted ascending.
    for (size_t k = d.size(); k-- > 0;)
        if (d[k] * d[k] != 55440) d.push_back(55440 / d[k]);
    return d;
}

TEST(Divisors, AddPhaseDivisorQueriesThenToggles) {
    std::string out = runGenerator("setops-gen-divisors", {"5"});
    auto ops = parseTest(out);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(replayPromises(ops), 55440u);

    for (int64_t v = 1; v <= 55440; v++) {
        ASSERT_EQ(ops[v - 1].op, '+');
        ASSERT_EQ(ops[v - 1].x, v);
    }
    auto divisors = divisorsOf55440();
    // 55440 = 2^4 * 3^2 * 5 * 7 * 11 has 5 * 3 * 2 * 2 * 2 = 120 divisors.
    ASSERT_EQ(divisors.size(), 120u);
    for (size_t k = 0; k < 120; k++) {
        ASSERT_EQ(ops[55440 + k].op, '?');
        ASSERT_EQ(ops[55440 + k].x, divisors[k]);
    }
    // Toggle phase: "- 55440", then at times one query, then "+ 55440"; the phase may stop
    // after any of the three.
    size_t i = 55560, queries = 0;
    while (i < ops.size()) {
        ASSERT_EQ(ops[i].op, '-') << "operation " << i + 1;
        ASSERT_EQ(ops[i].x, 55440);
        // Each ++i check lets the file end after a removal or after a query.
        if (++i == ops.size()) break;
        if (ops[i].op == '?') {
            ASSERT_GE(ops[i].x, 1);
            ASSERT_LE(ops[i].x, 55440);
            queries++;
            if (++i == ops.size()) break;
        }
        ASSERT_EQ(ops[i].op, '+') << "operation " << i + 1;
        ASSERT_EQ(ops[i].x, 55440);
        i++;
    }
    EXPECT_GT(queries, 0u);
}

// The toggle phase as the draws make it: a 1-in-19 draw after every removal, even the last
// line's, then the coin and the divisor index or the value.
std::string togglePhaseFromModel(const std::vector<std::string>& args) {
    auto divisors = divisorsOf55440();
    rnd_model::Random r(args);
    std::string out;
    // 200000 - 55440 - 120 = 144440 lines in the toggle phase.
    int left = kOperations - 55440 - 120;
    while (left != 0) {
        out += line('-', 55440);
        left--;
        // The 1-in-19 draw comes first, so it is made even when left is 0; the && then skips the
        // coin and value draws.
        if (r.next(0, 18) == 0 && left != 0) {
            // The coin picks either a divisor by index 0..119 or any value 1..55440; only the
            // chosen branch draws.
            int64_t v = r.next(0, 1) == 1 ? divisors[r.next(0, 119)] : r.next(1, 55440);
            out += line('?', v);
            left--;
        }
        if (left != 0) {
            out += line('+', 55440);
            left--;
        }
    }
    return out;
}

TEST(Divisors, TogglePhaseMatchesTheStreamModelDrawForDraw) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"5"}, {"9", "z"}}) {
        SCOPED_TRACE(args.size());
        std::string out = runGenerator("setops-gen-divisors", args);
        size_t start = 0;
        // Skips the header, the adds and the divisor queries; the model starts from a freshly
        // seeded stream, so this passes only if those earlier lines consume no draws.
        for (int k = 0; k < 1 + 55440 + 120; k++) start = out.find('\n', start) + 1;
        EXPECT_TRUE(out.compare(start, std::string::npos, togglePhaseFromModel(args)) == 0);
    }
}

TEST(Divisors, SameCommandLineSameBytesAndUnreadArgumentsReseed) {
    std::string a = runGenerator("setops-gen-divisors", {"1"});
    EXPECT_EQ(runGenerator("setops-gen-divisors", {"1"}), a);
    // "extra" is not read as a count, yet it changes the bytes through the seed.
    EXPECT_NE(runGenerator("setops-gen-divisors", {"1", "extra"}), a);
    EXPECT_NE(runGenerator("setops-gen-divisors", {"2"}), a);
}

}  // namespace
