// Binary string run count: for each string, the number of adjacent unequal pairs, one fewer
// (never below 0) when the string starts with '0'. Each answer is written as its string is
// read.
#include <algorithm>
#include <iostream>
#include <string>

using namespace std;

int main() {
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);
    cout.tie(nullptr);

    int t = 0;
    if (!(cin >> t) || t < 0) {
        cerr << "runs-solution: expected a non-negative number of strings\n";
        return 1;
    }
    while (t--) {
        int n = 0;
        string s;
        // A length that is there but cannot be read (letters, a value beyond int) is told
        // apart from the end of the input, where no length is read and reading the string
        // fails.
        if ((cin >> ws).peek() != char_traits<char>::eof() && !(cin >> n)) {
            cerr << "runs-solution: a string's length cannot be read as an int\n";
            return 1;
        }
        if (!(cin >> s)) {
            cerr << "runs-solution: input ended before every string was read\n";
            return 1;
        }
        if ((long long)n > (long long)s.size()) {
            cerr << "runs-solution: a string is shorter than its length\n";
            return 1;
        }
        int runs = 1;
        if (n > 1)
            for (int p = 0; p < n - 1; p++)
                if (s[p] != s[p + 1]) runs++;
        if (s[0] == '0')
            cout << max(runs - 2, 0) << "\n";
        else
            cout << runs - 1 << "\n";
    }
    return 0;
}
