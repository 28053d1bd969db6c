// The test suite's way to the random source's raw bits and state, which the header keeps
// private as the original library does. Only targets built with CONTEST_TESTLIB_TEST_ACCESS
// (this directory's) see the friend declaration that makes this work.
#pragma once

#ifndef CONTEST_TESTLIB_TEST_ACCESS
#error "test_access.h needs CONTEST_TESTLIB_TEST_ACCESS, set by tests/testlib/CMakeLists.txt"
#endif

#include "testlib.h"

struct testlib_detail::TestAccess {
    // The next `bits` bits of rnd (its failure for bits outside [0, 63] included).
    static long long nextBits(int bits) { return rnd.nextBits(bits); }
    // rnd's 48-bit state.
    static unsigned long long state() { return rnd.state(); }
};

namespace test_access {
inline long long nextBits(int bits) { return testlib_detail::TestAccess::nextBits(bits); }
inline unsigned long long state() { return testlib_detail::TestAccess::state(); }
}  // namespace test_access
