// Calls that the original library does not accept must not compile against this header
// either. Built with -fsyntax-only, one case per run, chosen by a macro:
//   PROGRAM_FORMS    every form the generators and the interactor use: must compile
//   any other case   one call that must be rejected (see tests/testlib/CMakeLists.txt)
#include <string>
#include <vector>

#include "testlib.h"

#if defined(TEST_ACCESS_WITHOUT_MACRO)
// Without CONTEST_TESTLIB_TEST_ACCESS the header declares no friend: this cannot reach in.
namespace testlib_detail {
struct TestAccess {
    static long long bits() { return rnd.nextBits(31); }
};
}  // namespace testlib_detail
#endif

int main(int argc, char* argv[]) {
#if defined(PROGRAM_FORMS)
    registerGen(argc, argv, 1);
    int a = rnd.next(1, 10);
    long long b = rnd.next(1LL, 10LL);
    int c = rnd.next(10);
    long long d = rnd.next(10LL);
    std::string e = rnd.next("[A-Za-z0-9]{2}");
    std::string f = rnd.next(std::string("[a-z]{1,3}"));
    std::vector<std::string> codes = {"aa", "bb"};
    std::string g = rnd.any(codes.begin(), codes.end());
    std::vector<int> v = {a, c};
    shuffle(v.begin(), v.end());

    registerInteraction(argc, argv);
    int n = inf.readInteger();
    int x = ouf.readInt(0, 1000000000, "x");
    int y = ouf.readInt(1, n);
    int z = ouf.readInt();
    char ch = ouf.readChar();
    ouf.readEoln();
    tout << x << ' ';
    if (b + d + y + z + ch == 0 || e == f || g.empty()) quit(_wa, "x " + g);
    quitf(_ok, "%d %s", n, e.c_str());
#elif defined(MIXED_INT_LONG_LONG)
    registerGen(argc, argv, 1);
    return static_cast<int>(rnd.next(1, 10LL));
#elif defined(MIXED_LONG_LONG_INT)
    registerGen(argc, argv, 1);
    return static_cast<int>(rnd.next(1LL, 10));
#elif defined(NEXT_BITS)
    registerGen(argc, argv, 1);
    return static_cast<int>(rnd.nextBits(31));
#elif defined(STATE)
    registerGen(argc, argv, 1);
    return static_cast<int>(rnd.state());
#elif defined(SET_SEED_WITH_VERSION)
    rnd.setSeed(argc, argv, 1);
#elif defined(OPEN_TEST_FILE)
    inf.openTestFile(argv[1]);
#elif defined(OPEN_STANDARD_INPUT)
    ouf.openStandardInput();
#elif defined(TEST_ACCESS_WITHOUT_MACRO)
    return static_cast<int>(testlib_detail::TestAccess::bits());
#else
#error "no case chosen"
#endif
    return 0;
}
