// Adds 1..55440, queries the 120 divisors of 55440, then removes and re-adds 55440 over
// and over, with a query in between now and then, until 200000 operations are written.
#include "testlib.h"

#include <iostream>
#include <vector>

using namespace std;

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);

    const int toggle_value = 55440;

    cout << "200000" << "\n";
    for (int v = 1; v <= toggle_value; v++) cout << "+ " << v << "\n";

    vector<int> divisors;
    for (int d = 1; d <= toggle_value; d++)
        if (toggle_value % d == 0) divisors.push_back(d);

    int lines_left = 200000 - toggle_value;
    for (int d : divisors) {
        cout << "? " << d << "\n";
        lines_left--;
    }

    while (lines_left != 0) {
        cout << "- " << toggle_value << "\n";
        lines_left--;
        // The 1-in-19 draw is made even when the removal was the last line.
        if (rnd.next(0, 18) == 0 && lines_left != 0) {
            int coin = rnd.next(0, 1);
            int value;
            if (coin == 1)
                value = divisors[rnd.next(0, (int)divisors.size() - 1)];
            else
                value = rnd.next(1, toggle_value);
            cout << "? " << value << "\n";
            lines_left--;
        }
        if (lines_left != 0) {
            cout << "+ " << toggle_value << "\n";
            lines_left--;
        }
    }
    return 0;
}
