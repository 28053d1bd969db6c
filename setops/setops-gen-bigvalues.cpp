// Random add, remove and query operations over the hundred multiples of 10^16 up to 10^18.
// An add names a value not in the set, a remove one that is in it; a query names any value.
#include "testlib.h"

#include <iostream>
#include <set>

using namespace std;

long long mx = 1000000000000000000LL;

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);

    const long long value_step = 10000000000000000LL;
    const int add_attempts = 92;
    set<long long> members;
    // Membership flags of the 100 values, by value / value_step, kept in step with members:
    // the draw loops test membership millions of times, and a tree lookup dominates there.
    bool is_member[101] = {};
    int written = 0;

    cout << "200000" << "\n";
    do {
        int kind = rnd.next(1, 10);
        if (kind <= 4) {
            // Add: a few tries for a value not yet in the set; when all miss, no line.
            for (int attempt = 0; attempt < add_attempts; attempt++) {
                long long value = rnd.next(1LL, mx / value_step) * value_step;
                if (!is_member[value / value_step]) {
                    members.insert(value);
                    is_member[value / value_step] = true;
                    written++;
                    cout << "+ " << value << "\n";
                    break;
                }
            }
        } else if (kind <= 8) {
            cout << "? ";
            long long value = rnd.next(1LL, mx / value_step) * value_step;
            cout << value << "\n";
            written++;
        } else if (!members.empty()) {
            // Remove: draw until a member comes up.
            long long value;
            do {
                value = rnd.next(1LL, mx / value_step) * value_step;
            } while (!is_member[value / value_step]);
            members.erase(value);
            is_member[value / value_step] = false;
            written++;
            cout << "- " << value << "\n";
        }
    } while (written != 200000);
    return 0;
}
