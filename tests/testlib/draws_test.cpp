// The random source against the conformance vectors made with the original library: the
// state after seeding, then every draw of every list, one list after another, from one stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "programs.h"
#include "test_access.h"

namespace {

// ---- A small JSON reader: objects (keys kept in order), arrays, strings, integers. ----

struct Json {
    // kind defaults to Number, and value() sets it only for objects, arrays and strings, so a
    // parsed integer keeps that default; number, text, items and the keys/values pair are filled
    // only for their own kind.
    enum Kind { Number, String, Array, Object } kind = Number;
    long long number = 0;
    std::string text;
    std::vector<Json> items;
    // An object's members in their order: keys[i] names values[i]. (Two vectors, since a
    // pair holding the still incomplete Json may not be instantiated here.)
    std::vector<std::string> keys;
    std::vector<Json> values;

    // Linear search in member order, so with a repeated key the first one wins. A missing key
    // throws std::runtime_error, which gtest reports as a failure of the running test.
    const Json& at(const std::string& key) const {
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key) return values[i];
        throw std::runtime_error("missing key " + key);
    }
};

// Recursive-descent reader over one line. It keeps only a reference to the text, so the string
// must outlive the reader, as `line` does in the test loop; i_ is the read position, only ever
// moved forward.
class JsonReader {
public:
    explicit JsonReader(const std::string& s) : s_(s) {}

    // Chooses the kind by the first non-blank byte, and objects and arrays recurse through value()
    // for each element. E.g. {"a":[1,-2]} gives an Object with the single key a, whose value is an
    // Array holding 1 and -2.
    Json value() {
        skipSpace();
        Json v;
        char c = peek();
        if (c == '{') {
            v.kind = Json::Object;
            ++i_;
            while (more('}')) {
                v.keys.push_back(string());
                expect(':');
                v.values.push_back(value());
            }
        } else if (c == '[') {
            v.kind = Json::Array;
            ++i_;
            while (more(']')) v.items.push_back(value());
        } else if (c == '"') {
            v.kind = Json::String;
            v.text = string();
        } else {
            // Anything not opening an object, array or string is read as an integer, so true,
            // false or null find no digits and throw "bad JSON value".
            v.number = integer();
        }
        return v;
    }

    // Trailing blanks are allowed; the caller uses this to reject anything after the first value
    // on a line.
    bool atEnd() {
        skipSpace();
        return i_ == s_.size();
    }

private:
    // Every byte inspection goes through here, so truncated input throws instead of reading past
    // the end.
    char peek() {
        if (i_ >= s_.size()) throw std::runtime_error("unexpected end of JSON");
        return s_[i_];
    }
    void skipSpace() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    void expect(char c) {
        skipSpace();
        if (peek() != c) throw std::runtime_error(std::string("expected ") + c);
        ++i_;
    }
    // Before each element of an object or array: false (and the closer taken) at its end.
    bool more(char closer) {
        skipSpace();
        if (peek() == closer) {
            ++i_;
            return false;
        }
        if (peek() == ',') ++i_;
        return true;
    }
    std::string string() {
        expect('"');
        std::string out;
        while (peek() != '"') {
            char c = s_[i_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            c = peek();
            ++i_;
            if (c == 'u') {  // the vectors escape one byte per \u00XX
                out += static_cast<char>(std::stoi(s_.substr(i_, 4), nullptr, 16));
                i_ += 4;
            } else {
                out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
            }
        }
        ++i_;
        return out;
    }
    // Digits are gathered in an unsigned value and negated there, so the most negative 64-bit
    // number fits: for -9223372036854775808, v is 2^63, 0 - v is 2^63 again modulo 2^64, and on
    // two's-complement targets the cast gives LLONG_MIN. No '+' sign, fraction or exponent is
    // read.
    long long integer() {
        bool minus = peek() == '-';
        if (minus) ++i_;
        unsigned long long v = 0;
        size_t start = i_;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_])))
            v = v * 10 + static_cast<unsigned>(s_[i_++] - '0');
        if (i_ == start) throw std::runtime_error("bad JSON value");
        return minus ? static_cast<long long>(0 - v) : static_cast<long long>(v);
    }

    const std::string& s_;
    size_t i_ = 0;
};

// The vectors, made with the original library, are kept beside this test.
const std::string kVectors = testing_support::sourcePath("tests/testlib/draws.jsonl");

// Two hex digits per byte, e.g. "4a20" gives the bytes 0x4A and 0x20; a lone trailing digit is
// dropped by the i + 1 bound.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// Keys spell the int extremes by name; other bounds go through std::stoll, which throws on text
// that is not a number.
long long bound(const std::string& s) {
    if (s == "INT_MIN") return INT_MIN;
    if (s == "INT_MAX") return INT_MAX;
    return std::stoll(s);
}

// Replays one list of draws named by its key, e.g. "next(1LL,100LL)" or "pattern [a-c]{1,3}",
// against the expected values.
void replay(const std::string& key, const Json& expected) {
    // Every failure below carries the key, so a mismatch names the list it came from.
    SCOPED_TRACE(key);
    const auto& items = expected.items;
    // Cuts the prefix and the closing parenthesis: for "next(int 100)" and head "next(int " it
    // gives "100".
    auto inside = [&key](const std::string& head) {
        return key.substr(head.size(), key.size() - head.size() - 1);
    };
    // "nextBits31" draws 31 raw bits per expected value through test_access.
    if (key.rfind("nextBits", 0) == 0) {
        int bits = std::stoi(key.substr(8));
        for (const auto& e : items) EXPECT_EQ(test_access::nextBits(bits), e.number);
    } else if (key.rfind("next(int ", 0) == 0) {
        int n = std::stoi(inside("next(int "));
        for (const auto& e : items) EXPECT_EQ(rnd.next(n), e.number);
    } else if (key.rfind("next(", 0) == 0) {
        std::string args = inside("next(");
        // Splits at the first comma: "1LL,100LL" gives a = "1LL" and b = "100LL".
        std::string a = args.substr(0, args.find(',')), b = args.substr(args.find(',') + 1);
        // An LL suffix on the first bound picks the long long overload; the second bound is taken
        // to carry it too, and both lose their last two bytes before bound().
        if (a.size() > 2 && a.substr(a.size() - 2) == "LL") {
            long long from = bound(a.substr(0, a.size() - 2)), to = bound(b.substr(0, b.size() - 2));
            for (const auto& e : items) EXPECT_EQ(rnd.next(from, to), e.number);
        } else {
            // Without the suffix the int overload is called; INT_MIN and INT_MAX from bound()
            // survive the cast unchanged.
            int from = static_cast<int>(bound(a)), to = static_cast<int>(bound(b));
            for (const auto& e : items) EXPECT_EQ(rnd.next(from, to), e.number);
        }
    } else if (key.rfind("pattern ", 0) == 0) {
        std::string pattern = key.substr(8);
        for (const auto& e : items) EXPECT_EQ(rnd.next(pattern), e.text);
    } else if (key.rfind("shuffle(0..", 0) == 0) {
        // "shuffle(0..9)" makes the ten values 0..9. The expected list is the order after one
        // shuffle, so it is compared as a whole rather than draw by draw.
        std::vector<int> v(std::stoi(inside("shuffle(0..")) + 1);
        std::iota(v.begin(), v.end(), 0);
        shuffle(v.begin(), v.end());
        std::vector<int> want;
        for (const auto& e : items) want.push_back(static_cast<int>(e.number));
        EXPECT_EQ(v, want);
    } else if (key.rfind("any(", 0) == 0) {
        std::vector<std::string> pool;
        std::string list = inside("any(");
        // Splits at every comma with no trimming; the last piece runs to the end because find
        // gives npos, and an empty list yields one empty string.
        for (size_t start = 0;;) {
            size_t comma = list.find(',', start);
            pool.push_back(list.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        for (const auto& e : items) EXPECT_EQ(rnd.any(pool.begin(), pool.end()), e.text);
    } else {
        // A nonfatal failure: the remaining keys of the object are still replayed.
        ADD_FAILURE() << "unknown kind of draw: " << key;
    }
}

TEST(RandomSource, ReproducesEveryConformanceVector) {
    std::ifstream in(kVectors);
    ASSERT_TRUE(in) << "cannot read " << kVectors;
    std::string line;
    int objects = 0;
    // One JSON object per non-empty line; each one re-seeds the source before its lists are
    // replayed.
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        JsonReader reader(line);
        const Json object = reader.value();
        ASSERT_TRUE(reader.atEnd());
        ++objects;

        // argv[0] is "gen", then each decoded argument, closed by a null pointer as a real argv
        // is. The char pointers point into `args`, which is not changed afterwards, so they stay
        // valid.
        std::vector<std::string> args{"gen"};
        for (const auto& hex : object.at("args_hex").items) args.push_back(fromHex(hex.text));
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Shows the line up to its "seed" key in traces; if that key is absent, find gives npos
        // and the whole line is shown.
        SCOPED_TRACE("args " + line.substr(0, line.find("\"seed\"")));
        // Seeding with generator version 1 from these arguments must land on the recorded 48-bit
        // state.
        registerGen(static_cast<int>(args.size()), argv.data(), 1);
        EXPECT_EQ(test_access::state(), static_cast<unsigned long long>(object.at("seed").number));

        // Keys are walked in file order because every list draws from the one stream left by
        // seeding, which is why Json keeps object members in order. The three metadata keys are
        // skipped.
        for (size_t i = 0; i < object.keys.size(); ++i) {
            const std::string& key = object.keys[i];
            if (key != "args_hex" && key != "args" && key != "seed") replay(key, object.values[i]);
        }
    }
    // Keeps an empty vectors file from passing with nothing checked.
    EXPECT_GT(objects, 0);
}

// Version 0 builds a 63-bit draw from two 31-bit draws; version 1 uses 31 and 32 bits.
TEST(RandomSource, VersionZeroComposesSixtyThreeBitsFromTwoThirtyOneBitDraws) {
    // A writable array, since argv takes char*.
    char name[] = "gen";
    char* argv[] = {name, nullptr};
    // For each generator version: draw the two pieces, re-seed with the same arguments to rewind
    // the stream, then one 63-bit draw must equal high shifted by 32 XOR low. For version 0 low
    // has only 31 bits, so bit 31 of the result stays zero.
    for (int version : {0, 1}) {
        registerGen(1, argv, version);
        long long high = test_access::nextBits(31);
        long long low = test_access::nextBits(version == 0 ? 31 : 32);
        registerGen(1, argv, version);
        EXPECT_EQ(test_access::nextBits(63), (high << 32) ^ low) << "version " << version;
    }
}

// A 64-bit range far wider than int comes back whole.
TEST(RandomSource, WideLongLongRangeIsNotCutToInt) {
    long long widest = 0;
    // Twenty draws from [0, 2^40]. If the range were cut to int the maximum could not pass
    // INT_MAX, while with the full range the odds of all twenty falling below 2^31 are near
    // (2^-9)^20 = 2^-180.
    for (int i = 0; i < 20; ++i) widest = std::max(widest, rnd.next(0LL, 1LL << 40));
    EXPECT_GT(widest, static_cast<long long>(INT_MAX));
}

}  // namespace
