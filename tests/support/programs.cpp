/*
 * Implements the shared test helpers. Paths come from build-time directory macros. runProgram
 * turns a program name into an argv and passes it, with run options, to procrun::run.
 * expectRefusal checks a refused run's exit code and both streams. ScratchDir makes and later
 * removes a temporary directory. The remaining helpers read, write and probe files and split
 * output into lines.
 */
#include "programs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

std::string bin(const std::string& program) { return std::string(CONTEST_BIN_DIR) + "/" + program; }

std::string tool(const std::string& name) { return std::string(CONTEST_TOOLS_DIR) + "/" + name; }

std::string sourcePath(const std::string& relative) {
    return std::string(CONTEST_SOURCE_DIR) + "/" + relative;
}

procrun::RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::string& input, double timeoutSeconds) {
    // This overload sets only the input and the timeout and leaves every other run option at its
    // default.
    procrun::RunOptions options;
    options.input = input;
    options.timeoutSeconds = timeoutSeconds;
    return runProgram(program, args, options);
}

procrun::RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                              const procrun::RunOptions& options) {
    // The full path comes first, followed by the given arguments in their order.
    std::vector<std::string> argv{bin(program)};
    argv.insert(argv.end(), args.begin(), args.end());
    return procrun::run(argv, options);
}

void expectRefusal(const procrun::RunResult& r, int exitCode, const std::string& err) {
    EXPECT_TRUE(r.status.exited) << r.status.describe();
    EXPECT_EQ(r.status.exitCode, exitCode);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, err);
}

ScratchDir::ScratchDir() {
    std::string base = std::filesystem::temp_directory_path().string() + "/contest-test-XXXXXX";
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable, NUL-terminated copy
    // instead of the string's own buffer.
    std::vector<char> buf(base.begin(), base.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = buf.data();
}

ScratchDir::~ScratchDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    out << content;
}

bool fileExists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

std::string describeArgs(const std::vector<std::string>& args) {
    std::string s;
    for (const auto& a : args) s += "[" + a + "]";
    return s;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Empty text gives no lines, and "a\n\n" gives "a" and then "".
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            // The unterminated rest still becomes the last line; start then passes the end and the
            // loop stops.
            ADD_FAILURE() << "last line lacks its line end: " << text.substr(start, 80);
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace testing_support
