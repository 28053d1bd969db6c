// Test driver for testlib.h: runs a script of calls given on its command line, so that the
// tests can watch real endings (standard error, exit code, files) of a generator or an
// interactor.
//
//   testlib_driver gen <version> <op>... -- <generator args>...
//     ops: bits:B  int:N  ll:N  range:A:B  rangell:A:B  any:K  pattern:P  print:TEXT
//   testlib_driver interact <op>... -- <interactor args>...
//     ops on ouf, or on inf with the prefix "inf.": integer  int  range:MIN:MAX[:NAME]
//     char  eoln; and tout:TEXT  quit:R:MSG  quitchar:R (reads a byte, quitf "got '%c'")
// Every value read or drawn is printed on its own flushed line of standard output; an
// interactor script that runs to its end finishes with quit(_ok, "done").
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

#include "test_access.h"

namespace {

// "name:a:b" -> {"name", "a", "b"}, at most `parts` pieces (the last keeps its colons).
std::vector<std::string> split(const std::string& op, size_t parts) {
    std::vector<std::string> out;
    size_t start = 0;
    while (out.size() + 1 < parts) {
        size_t colon = op.find(':', start);
        if (colon == std::string::npos) break;
        out.push_back(op.substr(start, colon - start));
        start = colon + 1;
    }
    out.push_back(op.substr(start));
    return out;
}

long long number(const std::string& s) { return std::strtoll(s.c_str(), nullptr, 10); }

void runGenerator(const std::vector<std::string>& ops) {
    for (const auto& op : ops) {
        auto p = split(op, 3);
        const std::string& name = p[0];
        if (name == "print") std::cout << p[1];  // left unflushed: exit() must flush it
        else if (name == "bits") std::cout << test_access::nextBits(static_cast<int>(number(p[1]))) << '\n';
        else if (name == "int") std::cout << rnd.next(static_cast<int>(number(p[1]))) << '\n';
        else if (name == "ll") std::cout << rnd.next(number(p[1])) << '\n';
        else if (name == "range")
            std::cout << rnd.next(static_cast<int>(number(p[1])), static_cast<int>(number(p[2])))
                      << '\n';
        else if (name == "rangell") std::cout << rnd.next(number(p[1]), number(p[2])) << '\n';
        else if (name == "pattern") std::cout << rnd.next(op.substr(8)) << '\n';
        else if (name == "any") {
            std::vector<int> v(static_cast<size_t>(number(p[1])));
            std::iota(v.begin(), v.end(), 0);
            std::cout << rnd.any(v.begin(), v.end()) << '\n';
        } else {
            std::cerr << "driver: unknown op " << op << '\n';
            std::exit(100);
        }
    }
}

void runInteractor(const std::vector<std::string>& ops) {
    for (const auto& op : ops) {
        InStream& in = op.rfind("inf.", 0) == 0 ? inf : ouf;
        auto p = split(op.rfind("inf.", 0) == 0 ? op.substr(4) : op, 4);
        const std::string& name = p[0];
        if (name == "integer") std::cout << in.readInteger() << std::endl;
        else if (name == "int") std::cout << in.readInt() << std::endl;
        else if (name == "range") {
            const int low = static_cast<int>(number(p[1])), high = static_cast<int>(number(p[2]));
            // Without a name the two-bound read is used, as a program would call it.
            std::cout << (p.size() == 3 ? in.readInt(low, high) : in.readInt(low, high, p[3]))
                      << std::endl;
        } else if (name == "char")
            std::cout << static_cast<int>(static_cast<unsigned char>(in.readChar())) << std::endl;
        else if (name == "eoln") {
            in.readEoln();
            std::cout << "eoln" << std::endl;
        } else if (name == "tout") tout << op.substr(5);
        else if (name == "quit") quit(static_cast<TResult>(number(p[1])), op.substr(7));
        else if (name == "quitchar") {
            char ch = in.readChar();
            quitf(static_cast<TResult>(number(p[1])), "got '%c'", ch);
        } else {
            std::cerr << "driver: unknown op " << op << '\n';
            std::exit(100);
        }
    }
    quit(_ok, "done");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return 100;
    const std::string mode = argv[1];
    int first = mode == "gen" ? 3 : 2;
    std::vector<std::string> ops;
    int i = first;
    for (; i < argc && std::string(argv[i]) != "--"; ++i) ops.push_back(argv[i]);
    // The program under test sees argv[0] followed by everything after "--".
    std::vector<char*> args{argv[0]};
    for (++i; i < argc; ++i) args.push_back(argv[i]);
    const int count = static_cast<int>(args.size());
    args.push_back(nullptr);

    if (mode == "gen") {
        registerGen(count, args.data(), static_cast<int>(number(argv[2])));
        runGenerator(ops);
    } else {
        registerInteraction(count, args.data());
        runInteractor(ops);
    }
    return 0;
}
