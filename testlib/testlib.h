// testlib.h: the part of the testlib test-preparation library (0.9.34) that this project's
// generators and interactor use, with the same names, random stream, texts and exit codes.
//
//   Generators:  registerGen(argc, argv, 1); rnd.next(from, to); rnd.next("[a-z]{2}");
//                rnd.any(begin, end); shuffle(begin, end)
//   Interactor:  registerInteraction(argc, argv); inf / ouf (InStream); tout (std::ofstream);
//                quitf(result, format, ...); quit(result, message)
//
// It declares nothing public that the original lacks, in no other form: whatever builds
// against it builds against the original too. Helpers live in namespace testlib_detail.
//
// Single header, C++17 or later, POSIX (the input streams read file descriptors directly).
#ifndef CONTEST_TESTLIB_H
#define CONTEST_TESTLIB_H

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------------------
// Verdicts and the one routine that ends every run
// ---------------------------------------------------------------------------------------

enum TResult { _ok = 0, _wa = 1, _pe = 2, _fail = 3 };

// The interactor's output file; closed (and so flushed) by every ending.
inline std::ofstream tout;

namespace testlib_detail {

// Where the ending goes: standard error, or the report file named on the command line.
struct EndingTarget {
    bool toReportFile = false;
    std::string reportPath;
    bool appes = false;  // the report file holds an XML line instead of the bare message
};
inline EndingTarget endingTarget;

inline bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

inline std::string trimBlanks(const std::string& s) {
    size_t begin = 0, end = s.size();
    while (begin < end && isBlank(static_cast<unsigned char>(s[begin]))) ++begin;
    while (end > begin && isBlank(static_cast<unsigned char>(s[end - 1]))) --end;
    return s.substr(begin, end - begin);
}

inline const char* prefixOf(TResult r) {
    switch (r) {
        case _ok: return "ok ";
        case _wa: return "wrong answer ";
        case _pe: return "wrong output format ";
        default: return "FAIL ";
    }
}

inline const char* outcomeOf(TResult r) {
    switch (r) {
        case _ok: return "accepted";
        case _wa: return "wrong-answer";
        case _pe: return "presentation-error";
        default: return "fail";
    }
}

inline int exitCodeOf(TResult r) {
    switch (r) {
        case _ok: return 0;
        case _wa: return 1;
        case _pe: return 2;
        default: return 3;
    }
}

inline std::string appesReport(TResult r, const std::string& message) {
    std::string text = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"";
    text += outcomeOf(r);
    text += "\">";
    for (char c : message) {
        switch (c) {
            case '&': text += "&amp;"; break;
            case '<': text += "&lt;"; break;
            case '>': text += "&gt;"; break;
            case '"': text += "&quot;"; break;
            default: text += (static_cast<unsigned char>(c) < 32) ? '.' : c;
        }
    }
    return text + "</result>\n";
}

// Writes every byte (NUL included) and reports whether all of it reached the file.
inline bool writeWholeFile(const std::string& path, const std::string& content) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    bool written = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    return std::fclose(f) == 0 && written;
}

inline void writeStderr(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

// Every ending: the trimmed message to standard error (or the report file), tout closed,
// exit with the verdict's code. Standard output is flushed by exit() itself.
[[noreturn]] inline void finish(TResult result, const std::string& rawMessage) {
    const std::string message = trimBlanks(rawMessage);
    if (endingTarget.toReportFile) {
        endingTarget.toReportFile = false;  // a failure to write it is reported on stderr
        const std::string content = endingTarget.appes ? appesReport(result, message) : message;
        if (!writeWholeFile(endingTarget.reportPath, content))
            finish(_fail, "Can not write to the result file");
        writeStderr("\nSee file to check exit message\n");
    } else {
        writeStderr(prefixOf(result) + message + "\n");
    }
    tout.close();
    std::exit(exitCodeOf(result));
}

inline std::string vformat(const char* format, std::va_list args) {
    std::va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0) return format;  // an invalid format: keep the raw text
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));  // keeps '%c' NULs
}

}  // namespace testlib_detail

[[noreturn]] inline void quit(TResult result, const std::string& message) {
    testlib_detail::finish(result, message);
}

[[noreturn]] inline void quitf(TResult result, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

inline void quitf(TResult result, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string message = testlib_detail::vformat(format, args);
    va_end(args);
    testlib_detail::finish(result, message);
}

// ---------------------------------------------------------------------------------------
// Random source
// ---------------------------------------------------------------------------------------

namespace testlib_detail {

// Same as quitf(_fail, "%s", text), but keeps any NUL byte of the text.
[[noreturn]] inline void randomFailure(const std::string& text) { finish(_fail, text); }

inline constexpr const char* kNextIntText = "random_t::next(int n): n must be positive";
inline constexpr const char* kNextLongText = "random_t::next(long long n): n must be positive";

// One atom of a pattern: a set of characters and how many of them to write.
struct PatternAtom {
    std::string chars;  // sorted by byte value, no repeats
    int minCount = 1;
    int maxCount = 1;  // -1: unbounded ("+" or "*"), which cannot be generated
};

// Parses "a[b-d0-9]{2,5}x?" into atoms; anything else fails as an illegal pattern.
// Groups and alternation are not supported and fail the same way.
inline std::vector<PatternAtom> parsePattern(const std::string& p) {
    auto illegal = [&p]() { randomFailure("pattern: Illegal pattern (or part) \"" + p + "\""); };
    // A count bound: decimal digits, small enough that max - min + 1 fits an int.
    auto readNumber = [&](size_t& i) {
        long long value = 0;
        size_t start = i;
        while (i < p.size() && p[i] >= '0' && p[i] <= '9') {
            value = value * 10 + (p[i] - '0');
            if (value >= INT_MAX) illegal();
            ++i;
        }
        if (i == start) illegal();
        return static_cast<int>(value);
    };

    std::vector<PatternAtom> atoms;
    size_t i = 0;
    while (i < p.size()) {
        const char c = p[i];
        PatternAtom atom;
        if (c == '[') {
            bool present[256] = {};
            ++i;
            size_t start = i;
            while (i < p.size() && p[i] != ']') {
                unsigned char from = static_cast<unsigned char>(p[i]);
                unsigned char to = from;
                // "x-y" is a range; a '-' first or last in the class is itself.
                if (i + 2 < p.size() && p[i + 1] == '-' && p[i + 2] != ']') {
                    to = static_cast<unsigned char>(p[i + 2]);
                    if (to < from) illegal();
                    i += 2;
                }
                for (int b = from; b <= to; ++b) present[b] = true;
                ++i;
            }
            if (i == p.size() || i == start) illegal();  // unclosed or empty class
            ++i;
            for (int b = 0; b < 256; ++b)
                if (present[b]) atom.chars += static_cast<char>(b);
        } else if (std::strchr("]{}?+*()|", c) != nullptr) {
            illegal();  // a count without an atom, or an unsupported construct
        } else {
            atom.chars = std::string(1, c);
            ++i;
        }
        if (i < p.size()) {
            const char q = p[i];
            if (q == '?') {
                atom.minCount = 0;
                ++i;
            } else if (q == '+' || q == '*') {
                atom.minCount = q == '+' ? 1 : 0;
                atom.maxCount = -1;
                ++i;
            } else if (q == '{') {
                ++i;
                atom.minCount = atom.maxCount = readNumber(i);
                if (i < p.size() && p[i] == ',') {
                    ++i;
                    atom.maxCount = readNumber(i);
                }
                if (i == p.size() || p[i] != '}' || atom.maxCount < atom.minCount) illegal();
                ++i;
            }
        }
        atoms.push_back(atom);
    }
    return atoms;
}

}  // namespace testlib_detail

inline void registerGen(int argc, char* argv[], int version);

#ifdef CONTEST_TESTLIB_TEST_ACCESS
namespace testlib_detail {
// Defined by this header's own tests, the only code built with CONTEST_TESTLIB_TEST_ACCESS:
// it reaches the raw bits and the state of the random source. Programs never see it.
struct TestAccess;
}  // namespace testlib_detail
#endif

// A 48-bit linear congruential generator; the stream is a pure function of the seed.
// Its public members are exactly the calls a generator makes, in the forms the original
// library declares too, so that a generator that builds here builds there.
class random_t {
public:
    // Uniform in [0, n - 1]. Note: a two-bound draw over the same values uses another method.
    int next(int n) {
        if (n <= 0) testlib_detail::randomFailure(testlib_detail::kNextIntText);
        if ((n & -n) == n) return static_cast<int>((n * nextBits(31)) >> 31);
        const long long limit = INT_MAX / n * n;
        long long bits;
        do bits = nextBits(31);
        while (bits >= limit);
        return static_cast<int>(bits % n);
    }

    long long next(long long n) {
        if (n <= 0) testlib_detail::randomFailure(testlib_detail::kNextLongText);
        const long long limit = LLONG_MAX / n * n;
        long long bits;
        do bits = nextBits(63);
        while (bits >= limit);
        return bits % n;
    }

    // Uniform in [from, to]; both forms draw through next(long long). Bounds of mixed
    // widths (next(1, 10LL)) are ambiguous, as they are in the original.
    int next(int from, int to) {
        return static_cast<int>(next(static_cast<long long>(to) - from + 1) + from);
    }

    long long next(long long from, long long to) {
        if (to < from) testlib_detail::randomFailure(testlib_detail::kNextLongText);
        // A range wider than LLONG_MAX wraps to a non-positive count and fails there.
        const long long count = static_cast<long long>(static_cast<unsigned long long>(to) -
                                                       static_cast<unsigned long long>(from) + 1);
        return next(count) + from;
    }

    // A random string matching a pattern of characters and classes with counts. A string
    // literal binds here too.
    std::string next(const std::string& pattern) {
        std::string result;
        for (const auto& atom : testlib_detail::parsePattern(pattern)) {
            if (atom.maxCount < 0)
                testlib_detail::randomFailure(
                    "pattern::next(random_t& rnd): can't process character '*' for generation");
            const int count = next(atom.maxCount - atom.minCount + 1) + atom.minCount;
            const int size = static_cast<int>(atom.chars.size());
            for (int k = 0; k < count; ++k) result += atom.chars[static_cast<size_t>(next(size))];
        }
        return result;
    }

    // A copy of a uniformly chosen element of [begin, end).
    template <typename Iter>
    typename Iter::value_type any(const Iter& begin, const Iter& end) {
        int size = static_cast<int>(end - begin);
        if (size <= 0)
            testlib_detail::randomFailure(
                "random_t::any(const Iter& begin, const Iter& end): "
                "range must have positive length");
        return *(begin + next(size));
    }

private:
    friend void registerGen(int argc, char* argv[], int version);
#ifdef CONTEST_TESTLIB_TEST_ACCESS
    friend struct testlib_detail::TestAccess;
#endif

    // Seeds from the arguments after the program name, byte by byte.
    void setSeed(int argc, char* argv[], int version) {
        unsigned long long s = 3905348978240129619ULL;
        for (int i = 1; i < argc; ++i) {
            for (const char* p = argv[i]; *p != '\0'; ++p) {
                // A byte enters as a char converted to unsigned int: bytes from 0x80 up
                // count as 2^32 - 256 + b (written out so that it holds for unsigned char too).
                unsigned int b = static_cast<unsigned char>(*p);
                unsigned int u = b < 0x80 ? b : b + 0xFFFFFF00u;
                s = s * kMultiplier + u + kAddend;
            }
            s += kMultiplier / kAddend;
        }
        state_ = s & kMask;
        version_ = version;
    }

    // The 48-bit state, as left by seeding and the draws since.
    unsigned long long state() const { return state_; }

    // The next `bits` random bits (0 <= bits <= 63).
    long long nextBits(int bits) {
        if (bits < 0 || bits > 63)
            testlib_detail::randomFailure("random_t::nextBits(int bits): bits must be in [0, 63]");
        if (bits <= 48) {
            state_ = (state_ * kMultiplier + kAddend) & kMask;
            return static_cast<long long>(state_ >> (48 - bits));
        }
        unsigned long long left = static_cast<unsigned long long>(nextBits(31)) << 32;
        unsigned long long right =
            static_cast<unsigned long long>(nextBits(version_ == 0 ? 31 : 32));
        return static_cast<long long>(left ^ right);
    }

    static constexpr unsigned long long kMultiplier = 0x5DEECE66DULL;
    static constexpr unsigned long long kAddend = 0xBULL;
    static constexpr unsigned long long kMask = (1ULL << 48) - 1;

    unsigned long long state_ = 3905348978240129619ULL & kMask;  // as seeded with no arguments
    int version_ = 1;
};

inline random_t rnd;

inline void registerGen(int argc, char* argv[], int version) {
    if (version != 0 && version != 1)
        testlib_detail::randomFailure("Random generator version is expected to be 0 or 1.");
    rnd.setSeed(argc, argv, version);
}

// Uniform permutation of [begin, end): position i swaps with a random one of [begin, i].
template <typename Iter>
void shuffle(Iter begin, Iter end) {
    if (begin == end) return;
    for (Iter i = begin + 1; i != end; ++i)
        std::iter_swap(i, begin + rnd.next(static_cast<int>(i - begin + 1)));
}

// ---------------------------------------------------------------------------------------
// Input streams of the interactor
// ---------------------------------------------------------------------------------------

namespace testlib_detail {

inline constexpr size_t kMaxTokenLength = 33554432;

// Tokens of more than 64 bytes appear in messages as their first 30, "..." and last 31.
inline std::string shortenToken(const std::string& token) {
    if (token.size() <= 64) return token;
    return token.substr(0, 30) + "..." + token.substr(token.size() - 31);
}

// Range bounds ending in seven or more zeros are written as "10^9", "2*10^7", "-10^9".
inline std::string boundText(long long v) {
    if (v == 0) return "0";
    const unsigned long long u = static_cast<unsigned long long>(v);
    unsigned long long m = v < 0 ? 0ULL - u : u;
    int zeros = 0;
    while (m % 10 == 0) {
        m /= 10;
        ++zeros;
    }
    if (zeros < 7) return std::to_string(v);
    std::string text = v < 0 ? "-" : "";
    if (m != 1) text += std::to_string(m) + "*";
    return text + "10^" + std::to_string(zeros);
}

// How converting a token ended; the message for a failure is built only when it is due.
enum class Conversion { Ok, NotInteger, NotInt64, NotInt32 };

// Converts a token to an integer, 64-bit or (int32) 32-bit. Accumulation wraps in unsigned
// arithmetic on purpose.
inline Conversion parseInteger(const std::string& token, bool int32, long long& value) {
    if (token.size() == 20 && token == "-9223372036854775808") {
        value = LLONG_MIN;
    } else {
        const bool minus = token.size() > 1 && token[0] == '-';
        const size_t first = minus ? 1 : 0;
        if (token.size() > 20) return Conversion::NotInteger;
        unsigned long long acc = 0;
        for (size_t i = first; i < token.size(); ++i) {
            if (token[i] < '0' || token[i] > '9') return Conversion::NotInteger;
            acc = acc * 10 + static_cast<unsigned>(token[i] - '0');
        }
        if (acc > static_cast<unsigned long long>(LLONG_MAX)) return Conversion::NotInteger;
        if (token[first] == '0' && token.size() != 1) return Conversion::NotInteger;  // "00", "-0"
        value = minus ? -static_cast<long long>(acc) : static_cast<long long>(acc);
        // Only a token this long can have wrapped around to a positive value.
        if (token.size() >= 19 && std::to_string(value) != token) return Conversion::NotInt64;
    }
    if (int32 && (value < INT_MIN || value > INT_MAX)) return Conversion::NotInt32;
    return Conversion::Ok;
}

// The message of a failed conversion.
inline std::string conversionMessage(Conversion result, const std::string& token) {
    const char* expected = result == Conversion::NotInt64   ? "int64"
                           : result == Conversion::NotInt32 ? "int32"
                                                            : "integer";
    return std::string("Expected ") + expected + ", but \"" + shortenToken(token) + "\" found";
}

}  // namespace testlib_detail

inline void registerInteraction(int argc, char* argv[]);

// A buffered byte stream: the test file (inf) or the contestant's output (ouf).
// A refill takes whatever read() returns, so a dialogue never waits for more bytes than
// the current token needs. Every byte, 0xFF and NUL included, is ordinary data; only the
// real end of the stream is the end.
class InStream {
public:
    // The next raw byte; the byte 255 at the end of the stream.
    char readChar() {
        int c = peek();
        if (c < 0) return static_cast<char>(-1);
        ++pos_;
        return static_cast<char>(c);
    }

    // Both integer reads are 32-bit: a value outside int ends the read with "Expected int32".
    int readInteger() { return readInt(); }
    int readInt() {
        int c;
        while ((c = peek()) >= 0 && testlib_detail::isBlank(c)) ++pos_;
        if (c < 0) fail(_pe, "Unexpected end of file - int32 expected");
        const std::string token = readToken();
        long long value = 0;
        const testlib_detail::Conversion result = testlib_detail::parseInteger(token, true, value);
        if (result != testlib_detail::Conversion::Ok)
            fail(_pe, testlib_detail::conversionMessage(result, token));
        return static_cast<int>(value);
    }

    int readInt(int minValue, int maxValue, const std::string& variableName = "") {
        const int value = readInt();
        if (value < minValue || value > maxValue) {
            const std::string range = "[" + testlib_detail::boundText(minValue) + ", " +
                                      testlib_detail::boundText(maxValue) + "]";
            if (variableName.empty())
                fail(_wa, "Integer " + std::to_string(value) + " violates the range " + range);
            fail(_wa, "Integer parameter [name=" + variableName + "] equals to " +
                          std::to_string(value) + ", violates the range " + range);
        }
        return value;
    }

    // A line end: LF, CR LF, or the end of the stream.
    void readEoln() {
        int c = peek();
        if (c < 0) return;
        ++pos_;
        if (c == '\n') return;
        if (c == '\r' && peek() == '\n') {
            ++pos_;
            return;
        }
        fail(_pe, "Expected EOLN");
    }

private:
    friend void registerInteraction(int argc, char* argv[]);

    // Reads the named file; a file that cannot be opened reads as an empty stream. Endings
    // caused by a test file become _fail and name the file.
    void openTestFile(const std::string& path) {
        open(::open(path.c_str(), O_RDONLY), path, true);
    }
    void openStandardInput() { open(STDIN_FILENO, "stdin", false); }

    void open(int fd, const std::string& name, bool testFile) {
        fd_ = fd;
        name_ = name;
        testFile_ = testFile;
        atEnd_ = fd < 0;
        pos_ = len_ = 0;
        buffer_.resize(1 << 16);
    }

    // The next byte without taking it, or -1 at the end of the stream.
    int peek() {
        if (pos_ == len_ && !refill()) return -1;
        return static_cast<unsigned char>(buffer_[pos_]);
    }

    bool refill() {
        while (!atEnd_) {
            ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
            if (n > 0) {
                pos_ = 0;
                len_ = static_cast<size_t>(n);
                return true;
            }
            if (n < 0 && errno == EINTR) continue;
            atEnd_ = true;  // end of stream; a read error counts as the end too
        }
        return false;
    }

    // Bytes up to the next blank or the end; the blank stays unread.
    std::string readToken() {
        std::string token;
        while (peek() >= 0) {
            const char* const start = buffer_.data() + pos_;
            const char* const stop = buffer_.data() + len_;
            const char* p = start;
            while (p != stop && !testlib_detail::isBlank(static_cast<unsigned char>(*p))) ++p;
            token.append(start, static_cast<size_t>(p - start));
            pos_ += static_cast<size_t>(p - start);
            // The message shows the token up to the byte that passes the limit.
            if (token.size() > testlib_detail::kMaxTokenLength) {
                token.resize(testlib_detail::kMaxTokenLength + 1);
                fail(_pe, "Length of token exceeds 33554432, token is '" +
                              testlib_detail::shortenToken(token) + "...'");
            }
            if (pos_ < len_) break;  // stopped at a blank
        }
        return token;
    }

    [[noreturn]] void fail(TResult result, const std::string& message) {
        if (testFile_) quit(_fail, message + " (" + name_ + ")");
        quit(result, message);
    }

    int fd_ = -1;
    bool atEnd_ = true;
    bool testFile_ = false;
    std::string name_;
    std::vector<char> buffer_;
    size_t pos_ = 0, len_ = 0;
};

inline InStream inf;  // the test file
inline InStream ouf;  // the contestant's output, on standard input

// Command line: <input-file> <output-file> [<answer-file> [<report-file> [<-appes>]]].
inline void registerInteraction(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        testlib_detail::writeStderr(
            "Interactor built on the project's testlib.h.\n"
            "Usage: " + std::string(argv[0]) +
            " <input-file> <output-file> [<answer-file> [<report-file> [<-appes>]]]\n"
            "The verdict is the exit code: 0 ok, 1 wrong answer, 2 wrong output format, 3 fail.\n");
        std::exit(3);
    }
    if (argc < 3 || argc > 6)
        quit(_fail,
             "Program must be run with the following arguments: <input-file> <output-file> "
             "[<answer-file> [<report-file> [<-appes>]]]\nUse \"--help\" to get help information");
    if (argc == 6 && std::strcmp(argv[5], "-appes") != 0 && std::strcmp(argv[5], "-APPES") != 0)
        quit(_fail,
             "Program must be run with the following arguments: <input-file> <output-file> "
             "<answer-file> [<report-file> [<-appes>]]");
    // An empty report-file argument names no report file: endings go to standard error,
    // in plain text even with -appes.
    if (argc >= 5 && argv[4][0] != '\0') {
        testlib_detail::endingTarget.toReportFile = true;
        testlib_detail::endingTarget.reportPath = argv[4];
        testlib_detail::endingTarget.appes = argc == 6;
    }

    inf.openTestFile(argv[1]);
    tout.open(argv[2], std::ios::out | std::ios::trunc | std::ios::binary);
    if (!tout.is_open())
        quit(_fail, "Can not write to the test-output-file '" + std::string(argv[2]) + "'");
    ouf.openStandardInput();
    if (argc >= 4) {
        std::FILE* answer = std::fopen(argv[3], "rb");
        if (answer == nullptr)
            quit(_fail, "Answer file not found: \"" + std::string(argv[3]) + "\"");
        std::fclose(answer);
    }
}

#endif  // CONTEST_TESTLIB_H
