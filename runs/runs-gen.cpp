// Writes a runs test of at most seven binary strings. String after string the length halves
// (while it is even) and the longest allowed run doubles, starting from a strictly
// alternating string of 100000 characters; the strings are written in shuffled order.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "testlib.h"

using namespace std;

// atoi of argv[index]; a value beyond the int range, where atoi is undefined, ends the run.
int intArgument(char* argv[], int index, const char* name) {
    errno = 0;
    long value = strtol(argv[index], nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        quitf(_fail, "%s \"%s\" lies outside the int range", name, argv[index]);
    return (int)value;
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    if (argc < 2)
        quitf(_fail, "%s", "expected the most strings to write, maxTests, as the first argument");
    int maxTests = intArgument(argv, 1, "maxTests");
    vector<string> tests;

    if (maxTests > 0) {
        int rest = 200000;
        int curLen = 100000;
        int cap = 1;
        while (true) {
            char c = (char)('0' + rnd.next(0, 1));
            curLen = min(curLen, rest);
            string s;
            while ((int)s.size() < curLen) {
                int k = rnd.next(1, min(curLen - (int)s.size(), cap));
                s.append(k, c);
                c = c == '0' ? '1' : '0';
            }
            tests.push_back(s);
            rest -= curLen;
            if (curLen % 2 == 0) curLen /= 2;
            cap *= 2;
            if ((int)tests.size() >= maxTests || rest <= 0) break;
        }
    }

    shuffle(tests.begin(), tests.end());
    cout << tests.size() << "\n";
    for (const string& s : tests) cout << s.size() << "\n" << s << "\n";
    return 0;
}
