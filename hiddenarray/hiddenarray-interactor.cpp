// Judge side of the hidden-array dialogue: sends n, answers at most n XOR queries over
// three positions, and copies the contestant's final guess into the output file.
// It checks the form of the dialogue only; a checker compares the guess with the test.
#include <csignal>
#include <iostream>

#include "testlib.h"

const int MAX_N = 100004;

int a[MAX_N + 1];

int main(int argc, char* argv[]) {
    registerInteraction(argc, argv);
    // A contestant that has already ended must not take the judge down with it: a write to
    // its closed pipe fails quietly instead of killing the process, and the next read from
    // the contestant meets the end of its output and gives the verdict for that.
    std::signal(SIGPIPE, SIG_IGN);

    int n = inf.readInteger();
    // A count the array cannot hold (or a negative one) is a broken test: fail before
    // anything is sent, instead of answering nothing and reporting success.
    if (n < 0 || n > MAX_N)
        quitf(_fail, "Invalid array length in the test: n = %d, expected 0 <= n <= %d", n, MAX_N);
    for (int p = 1; p <= n; p++) a[p] = inf.readInteger();

    std::cout << n << std::endl;

    for (int c = 1; c <= n + 1; c++) {
        char ch = ouf.readChar();
        if (ch != '?' && ch != '!')
            quitf(_wa, "Incorrect query type, got '%c' symbol at the beginning, instead of '?' or '!'",
                  ch);

        if (ch == '!') {
            for (int t = 1; t <= n; t++) {
                int x = ouf.readInt(0, 1000000000, "x");
                tout << x << ' ';
            }
            quitf(_ok, "Array was guessed correctly");
        }

        if (c == n + 1) quitf(_wa, "Too many queries");

        int i = ouf.readInt(1, n, "i");
        int j = ouf.readInt(1, n, "j");
        int k = ouf.readInt(1, n, "k");
        if (i >= j || j >= k)
            quitf(_wa,
                  "Invalid query, indices i = %d, j = %d, k = %d are violating the constraint 1 <= "
                  "i < j < k <= n",
                  i, j, k);

        std::cout << (a[i] ^ a[j] ^ a[k]) << '\n' << std::flush;
        ouf.readEoln();
    }
    return 0;
}
