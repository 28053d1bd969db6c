// Multi-test file of arrays whose values are 0 or one of the case's group masks: group_count
// disjoint masks, each at most 10^9, that together hold bits 0 to 29.
//   maskarrays-gen min_length max_length group_count
#include "testlib.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

using namespace std;

const int total_length_cap = 200000;
const int case_count_cap = 10000;
const int mask_value_cap = 1000000000;

vector<vector<int>> tests;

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

    if (argc < 4)
        quitf(_fail, "Expected three arguments: min_length max_length group_count");
    int min_length = intArgument(argv, 1, "min_length");
    int max_length = intArgument(argv, 2, "max_length");
    int group_count = intArgument(argv, 3, "group_count");
    // Lengths size the cases and group_count sizes the masks; values outside these ranges
    // cannot make a test (a count below 2 never finishes the partition).
    if (min_length < 0 || max_length < 0)
        quitf(_fail, "min_length and max_length must not be negative, found %d and %d",
              min_length, max_length);
    if (group_count < 2 || group_count > 30)
        quitf(_fail, "group_count must lie between 2 and 30, found %d", group_count);

    int total_length = 0;
    while ((int)tests.size() < case_count_cap && total_length < total_length_cap) {
        int remaining_length = total_length_cap - total_length;
        int case_length = rnd.next(min(min_length, remaining_length),
                                   min(max_length, remaining_length));
        total_length += case_length;

        vector<int> values(case_length, 0);
        vector<int> group_masks(group_count, 0);
        vector<int> bit_powers;
        for (int i = 0; i < 30; i++) bit_powers.push_back(1 << i);

        // Share the 30 powers out: one to each group, then each further power to a random
        // group that stays within mask_value_cap. With no such group, start over from the
        // current order of the powers.
        bool placed = false;
        while (!placed) {
            shuffle(bit_powers.begin(), bit_powers.end());
            fill(group_masks.begin(), group_masks.end(), 0);
            for (int i = 0; i < group_count; i++) group_masks[i] += bit_powers[i];
            placed = true;
            for (int j = group_count; j < 30; j++) {
                int p = bit_powers[j];
                vector<int> candidate_groups;
                for (int i = 0; i < group_count; i++)
                    if (group_masks[i] + p <= mask_value_cap) candidate_groups.push_back(i);
                if (candidate_groups.empty()) {
                    placed = false;
                    break;
                }
                int k = (int)candidate_groups.size();
                group_masks[candidate_groups[rnd.next(0, k - 1)]] += p;
            }
        }

        for (int k = 0; k < case_length; k++) {
            if (rnd.next(0, group_count - 1) == 0) continue;
            values[k] = group_masks[rnd.next(0, group_count - 1)];
        }
        tests.push_back(std::move(values));
    }

    shuffle(tests.begin(), tests.end());

    cout << tests.size() << "\n";
    for (const vector<int>& values : tests) {
        cout << values.size() << "\n";
        for (size_t k = 0; k < values.size(); k++) {
            if (k > 0) cout << " ";
            cout << values[k];
        }
        cout << "\n";
    }
    return 0;
}
