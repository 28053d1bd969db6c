// shares-gen, followed by one more draw from its random source, written to standard error:
// the tests compare it with the predicted stream to count the generator's draws.
#include "testlib.h"

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#define main shares_gen_main
#include "../../shares/shares-gen.cpp"
#undef main

int main(int argc, char* argv[]) {
    int code = shares_gen_main(argc, argv);
    std::cout.flush();
    std::cerr << rnd.next(1, 1000000000) << "\n";
    return code;
}
