// The fixed sweep test: 20 times, add 1..3333, remove them again, then query 1..3334.
// Draws nothing, so every command line gives the same bytes.
#include "testlib.h"

#include <iostream>

using namespace std;

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);

    cout << "200000" << "\n";
    for (int pass = 0; pass < 20; pass++) {
        for (int v = 1; v <= 3333; v++) cout << "+ " << v << "\n";
        for (int v = 1; v <= 3333; v++) cout << "- " << v << "\n";
        for (int v = 1; v <= 3334; v++) cout << "? " << v << "\n";
    }
    return 0;
}
